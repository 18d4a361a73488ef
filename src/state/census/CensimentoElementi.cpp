/*
 * Counts how often each element occurs on the listed maps and writes the result as a CSV table,
 * all within start. raccogliVoci creates one entry per file in the element folder, contaMappa
 * instantiates a map and appends its name and count to every entry's text, and scriviTabella
 * splits those texts into rows. The text is the only link between counting and writing, as
 * "map|count|" pairs in map order, so every entry must receive exactly one pair per map.
 */
#include "state/census/CensimentoElementi.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Template.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/services/Services.hpp"
#include "platform/tilemap/MapTemplate.hpp"
#include "state/census/ScrittoreCsv.hpp"
#include "state/level/DatiPersonalizzatiTile.hpp"

namespace zv {

namespace {

void rimuoviTutti(std::string& s, std::string_view cosa) {
    for (auto p = s.find(cosa); p != std::string::npos; p = s.find(cosa, p)) s.erase(p, cosa.size());
}

// "a|b|c|" -> a, b, c (the empty part after the last "|" left out).
std::vector<std::string> parti(const std::string& testo) {
    // Empty parts between two separators are kept, so positions stay meaningful: "a||b" gives
    // three parts.
    std::vector<std::string> out;
    std::size_t inizio = 0;
    for (std::size_t p = testo.find('|'); p != std::string::npos; p = testo.find('|', inizio)) {
        out.push_back(testo.substr(inizio, p - inizio));
        inizio = p + 1;
    }
    if (inizio < testo.size()) out.push_back(testo.substr(inizio));
    return out;
}

}  // namespace

std::optional<std::filesystem::path> CensimentoElementi::fileUscita() const {
    const std::filesystem::path nome(percorsoCsv);
    const std::filesystem::path cartella = Services::device().dataFolder();
    const std::filesystem::path nomeFile = nome.lexically_normal().filename();
    std::error_code ec;
    // is_absolute is tested because joining an absolute path with "/" would discard the data
    // folder. The file name comes from the normalised path, so "out/" yields an empty name and
    // "a/.." yields ".", and both are refused.
    if (nome.empty() || nome.is_absolute() || !fs::isInside(cartella, cartella / nome) || nomeFile.empty() ||
        nomeFile == "." || nomeFile == ".." || std::filesystem::is_directory(cartella / nome, ec)) {
        Log::error("CensimentoElementi: output path \"" + percorsoCsv + "\" refused: it must name a file inside " +
                   cartella.string());
        return std::nullopt;
    }
    return cartella / nome;
}

void CensimentoElementi::start() {
    if (percorsoCsv.empty()) return;
    const auto file = fileUscita();
    if (!file) return;
    voci.clear();
    if (!raccogliVoci()) return;
    for (const std::string& mappa : mappe) {
        // One map that cannot be counted abandons the whole census before anything is written, so
        // no table with missing columns appears.
        if (!contaMappa(mappa)) {
            voci.clear();
            return;
        }
    }
    // The order matters: scriviTabella needs at least one entry, and the file is opened only after
    // it was written successfully.
    if (!voci.empty() && scriviTabella(*file) && apriFile) {
        if (!Services::links().openFile(Services::device().dataFolder(), percorsoCsv))
            Log::warning("CensimentoElementi: " + file->string() + " written but not opened");
    }
    voci.clear();
}

bool CensimentoElementi::raccogliVoci() {
    Engine* engine = Engine::instance();
    if (!engine) return false;
    const std::filesystem::path assets = engine->options().assets;
    std::string relativa = cartellaElementi;
    std::replace(relativa.begin(), relativa.end(), '\\', '/');
    // Joined as text and not with the path operator, under which a folder starting with "/" would
    // replace the assets folder. Normalising resolves any ".." before the check below.
    const std::filesystem::path cartella = std::filesystem::path(assets.string() + "/" + relativa).lexically_normal();
    if (!fs::isInside(assets, cartella)) {
        Log::error("CensimentoElementi: element folder \"" + cartellaElementi + "\" leaves the assets folder");
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(cartella, ec)) {
        Log::error("CensimentoElementi: element folder not found: " + cartella.string());
        return false;
    }
    for (const std::string& nome : fs::listFolder(cartella)) {
        if (nome.find(".meta") != std::string::npos) continue;
        // "Alieno.prefab" becomes the entry "Alieno", with count 0 and no text yet.
        voci.push_back({std::filesystem::path(nome).stem().string(), 0, {}});
    }
    return true;
}

bool CensimentoElementi::contaMappa(const std::string& percorso) {
    const GameObject* modello = loadMapTemplate(percorso);
    if (!modello) {
        Log::error("CensimentoElementi: map \"" + percorso + "\" not loaded");
        return false;
    }
    GameObject* istanza = instantiate(modello);
    mappaCorrente = istanza;
    if (!istanza) {
        Log::error("CensimentoElementi: map \"" + percorso + "\" not instantiated");
        return false;
    }
    std::string nomeMappa = istanza->name();
    rimuoviTutti(nomeMappa, "(Clone)");
    // Opens the pair for this map in every entry, including those whose count will stay 0. A "|"
    // inside a map name would shift all later parts.
    for (VoceCensimento& v : voci) v.testo += nomeMappa + "|";

    // The instance itself, not the first object of its name: the same map may be listed twice.
    Transform* nemici = istanza->transform().find("Nemici");
    if (!nemici) {
        Log::error("CensimentoElementi: map \"" + nomeMappa + "\" has no layer \"Nemici\"");
        return false;
    }
    for (Transform* figlio : nemici->children()) {
        GameObject& elemento = figlio->gameObject();
        // Switched off before the checks below, so elements that are not counted lose their
        // collider too.
        if (auto* box = elemento.getComponent<BoxCollider2D>()) box->setEnabled(false);
        const auto* dati = elemento.getComponent<DatiPersonalizzatiTile>();
        if (!dati) {
            Log::warning("CensimentoElementi: \"" + elemento.name() + "\" on map \"" + nomeMappa +
                         "\" has no DatiPersonalizzatiTile; not counted");
            continue;
        }
        if (dati->attivo != "si") continue;
        // Cuts off a copy suffix: "Alieno (3)" counts as "Alieno". Without a space, find returns
        // npos and substr keeps the whole name.
        const std::string nome = elemento.name().substr(0, elemento.name().find(' '));
        auto it = std::find_if(voci.begin(), voci.end(), [&](const VoceCensimento& v) { return v.nome == nome; });
        // An element whose name matches no file in the folder adds to no count and leaves no
        // message.
        if (it != voci.end()) ++it->conteggio;
    }
    for (VoceCensimento& v : voci) {
        v.testo += std::to_string(v.conteggio) + "|";
        // The counter holds a single map at a time and must start the next one at 0.
        v.conteggio = 0;
    }
    return true;
}

bool CensimentoElementi::scriviTabella(const std::filesystem::path& file) {
    std::vector<std::string> riga{""};
    // Needs a non-empty voci. Any entry would do for the header, since all carry the same map
    // names.
    const std::vector<std::string> primi = parti(voci.front().testo);
    // Even positions hold map names and odd ones counts: "Luna|3|Marte|0|" gives the header cells
    // Luna and Marte.
    for (std::size_t i = 0; i < primi.size(); i += 2) riga.push_back(primi[i]);
    riga.push_back("Totale");

    std::string errore;
    if (!fs::createFolders(file.parent_path(), &errore)) {
        Log::error("ERROR: " + errore);
        return false;
    }
    ScrittoreCsv scrittore(file);
    scrittore.ScriviRiga(riga);
    for (const VoceCensimento& v : voci) {
        // Replaces the previous row's cells with just the name, so the vector is reused without
        // leftovers.
        riga.assign(1, v.nome);
        trovato = false;
        totale = 0;
        const std::vector<std::string> p = parti(v.testo);
        for (std::size_t i = 1; i < p.size(); i += 2) {
            riga.push_back(p[i]);
            if (p[i] != "0") trovato = true;
            totale += text::parseInt(p[i]).value_or(0);
        }
        // With the counts 3 and 0 the row ends in 3; when each count is "0" it ends in
        // "(nessuno)".
        riga.push_back(trovato ? std::to_string(totale) : "(nessuno)");
        scrittore.ScriviRiga(riga);
    }
    return scrittore.Chiudi();
}

}  // namespace zv
