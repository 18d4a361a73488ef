/*
 * Turns map layers into spawn records and fills the object pool ahead of play. For a map,
 * leggiOggettiMappa walks the layer's children, leggiFiglio checks each one and parses its texts
 * through LettoreProprieta, and the caller's lists grow only once the whole layer has passed. For
 * the pool, template lists first become name and quantity pairs, which the precarica functions
 * later resolve to templates by folder and hand to ObjectPoolSystem. The remaining functions are
 * independent helpers for scenes, component fields, colours and memory.
 */
#include "state/level/CaricamentoLivello.hpp"

#include <cmath>
#include <filesystem>
#include <typeinfo>

#include "fx/Buffer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/tilemap/TileMapInfo.hpp"
#include "state/level/DatiPersonalizzatiTile.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

namespace {

// Parses the map's numeric texts ("" counts as 0, "." decimals whatever the locale) and names the
// object and property of the first one that is not a number.
class LettoreProprieta {
public:
    // Keeps a reference to `dati`, so the component must outlive this reader; the object name is
    // used only in the error message.
    LettoreProprieta(const DatiPersonalizzatiTile& dati, std::string oggetto)
        : dati_(dati), oggetto_(std::move(oggetto)) {}

    // Takes a pointer to member so that the same field can be both parsed and quoted in the error.
    // The range test runs on the double, before the cast: a value beyond what a float can hold is
    // refused like a text that is not a number.
    float decimale(const std::string DatiPersonalizzatiTile::*campo, std::string_view nome) {
        auto v = text::parseDouble(CaricamentoLivello::valoreOZero(dati_.*campo));
        if (!v || !std::isfinite(*v) || std::fabs(*v) > 3.4e38) return guasto(campo, nome), 0.f;
        return static_cast<float>(*v);
    }
    std::int32_t intero(const std::string DatiPersonalizzatiTile::*campo, std::string_view nome) {
        auto v = text::parseInt(CaricamentoLivello::valoreOZero(dati_.*campo));
        if (!v) return guasto(campo, nome), 0;
        return *v;
    }
    bool ok() const { return ok_; }

private:
    // Only the first bad property is logged. Parsing carries on with 0 in its place, and the
    // caller must check ok() before using any value.
    void guasto(const std::string DatiPersonalizzatiTile::*campo, std::string_view nome) {
        if (ok_)
            Log::error("Map object " + oggetto_ + ": property " + std::string(nome) + " is not a number: \"" +
                       dati_.*campo + "\"");
        ok_ = false;
    }
    const DatiPersonalizzatiTile& dati_;
    std::string oggetto_;
    bool ok_ = true;
};

std::optional<ElementoMappa> leggiFiglio(GameObject& figlio, const std::string& percorso) {
    auto* box = figlio.getComponent<BoxCollider2D>();
    if (!box) {
        Log::error("Map object " + percorso + " has no BoxCollider2D");
        return std::nullopt;
    }
    // Done before the remaining checks, so the collider stays off even when this child is then
    // rejected.
    box->setEnabled(false);  // the editor's marker must not collide in play
    auto* dati = figlio.getComponent<DatiPersonalizzatiTile>();
    if (!dati) {
        Log::error("Map object " + percorso + " has no DatiPersonalizzatiTile");
        return std::nullopt;
    }
    using D = DatiPersonalizzatiTile;
    LettoreProprieta p(*dati, percorso);
    ElementoMappa e;
    // An exact comparison: "Si", "true" or an empty text all leave the element inactive.
    e.attivo = dati->attivo == "si";
    e.velocita = p.decimale(&D::velocita, "velocita");
    e.velocitaMassima = p.decimale(&D::velocitaMassima, "velocitaMassima");
    e.vita = p.decimale(&D::vita, "vita");
    e.danno = p.intero(&D::danno, "danno");
    e.puntiMorte = p.intero(&D::puntiMorte, "puntiMorte");
    e.puntiColpo = p.intero(&D::puntiColpo, "puntiColpo");
    e.dropMin = p.intero(&D::dropMin, "dropMin");
    e.dropMax = p.intero(&D::dropMax, "dropMax");
    e.quantita = p.intero(&D::quantita, "quantita");
    e.sprite = dati->sprite;
    if (!p.ok()) return std::nullopt;
    return e;
}

// A template without a Buffer does not stop the loop: the ones after it are still added, and the
// list is emptied even when the result is false. Dead references are passed over without affecting
// the result.
bool leggiPrecarichi(std::vector<Ref<GameObject>>& modelli, std::vector<PrecaricoPool>& voci) {
    bool ok = true;
    for (const auto& m : modelli) {
        GameObject* g = m.get();
        if (!g) continue;
        auto* b = g->getComponent<Buffer>();
        if (!b) {
            Log::error("Template " + g->name() + " listed for pre-warming has no Buffer");
            ok = false;
            continue;
        }
        voci.push_back({g->name(), b->numeroPrecarica});
    }
    modelli.clear();
    return ok;
}

// A template of a list that cannot be loaded leaves an empty line in the log.
void precaricaDa(std::string_view cartella, const std::vector<PrecaricoPool>& voci) {
    // A template that fails to load costs only its own entry; the rest of the list is still
    // warmed.
    for (const auto& v : voci) {
        const GameObject* g = Resources::load<GameObject>(std::string(cartella) + v.nome);
        if (!g) {
            Log::info("");
            continue;
        }
        CaricamentoLivello::precarica(g, v.quantita);
    }
}

}  // namespace

void CaricamentoLivello::reimposta() {
    scenaDaCaricare = "01-Liv";
    energiaInScena = false;
    ritornoMenuCompleto = false;
}

const std::vector<std::string_view>& CaricamentoLivello::cartelleOggetti() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order decides which template wins when two folders hold the same name.
    static const std::vector<std::string_view> c = {"Prefabbricati/Collezionabili/Livello1/", "Prefabbricati/UIWorld/",
                                                    "Prefabbricati/Spari/", "Prefabbricati/Regalini/"};
    return c;
}

std::string CaricamentoLivello::valoreOZero(std::string_view testo) {
    return testo.empty() ? std::string("0") : std::string(testo);
}

bool CaricamentoLivello::leggiOggettiMappa(GameObject* mappa, std::string_view nomeStrato,
                                           std::vector<ElementoMappa>& elementi, std::vector<std::string>* nomi) {
    if (!mappa) {
        Log::error("No map to read the layer " + std::string(nomeStrato) + " from");
        return false;
    }
    Transform* strato = mappa->transform().find(nomeStrato);
    if (!strato) {
        Log::error("Map " + mappa->name() + " has no layer " + std::string(nomeStrato));
        return false;
    }
    auto* griglia = mappa->getComponent<TileMapInfo>();
    if (!griglia) {
        Log::error("Map " + mappa->name() + " has no TileMapInfo (tile width and height)");
        return false;
    }
    const Vec3 m = mappa->transform().localPosition(), s = mappa->transform().localScale();
    const double w = griglia->tileWidth, h = griglia->tileHeight;
    // Results gather in local lists, so an error on a late child cannot leave the caller with half
    // a layer. Colliders already switched off are not switched back on.
    std::vector<ElementoMappa> letti;
    std::vector<std::string> nomiLetti;
    for (int i = 0; i < strato->childCount(); ++i) {
        GameObject& figlio = strato->child(i)->gameObject();
        auto e = leggiFiglio(figlio, std::string(nomeStrato) + "/" + figlio.name());
        if (!e) return false;
        // Tested after leggiFiglio on purpose of order: a "RectangleObject" child also gets its
        // collider switched off, and bad data on it still fails the whole layer.
        if (figlio.name().find("RectangleObject") != std::string::npos) continue;
        const std::string& nome = figlio.name();
        // Cuts at the first space: "nemico 12" gives "nemico". With no space, find returns npos
        // and substr keeps the whole name.
        e->nome = nome.substr(0, nome.find(' '));
        nomiLetti.push_back(e->nome);
        // Objects hang from a tile corner: half a tile puts the record on the tile's centre.
        const Vec3 c = figlio.transform().localPosition();
        // With the map at the origin, scale 0.5 and 16-pixel tiles, a child at (32, 64) lands at x
        // = 0.5 * (8 + 32) = 20 and y = 0.5 * (64 - 8) = 28. The sums run in double and are
        // narrowed once at the end; z is taken from the child as it is.
        e->posizione = {static_cast<float>(m.x + double(s.x) * (w / 2 + c.x)),
                        static_cast<float>(m.y + double(s.y) * (c.y - h / 2)), c.z};
        e->rotazione = figlio.transform().localRotation();
        e->generato = 0;
        letti.push_back(std::move(*e));
    }
    // Reached only when every child was read; both lists are appended to, never cleared, so
    // several layers can be collected in turn.
    elementi.insert(elementi.end(), letti.begin(), letti.end());
    if (nomi) nomi->insert(nomi->end(), nomiLetti.begin(), nomiLetti.end());
    return true;
}

std::vector<std::string> CaricamentoLivello::nomiOggetti(std::vector<Ref<GameObject>>& modelli) {
    std::vector<std::string> out;
    for (const auto& m : modelli)
        if (GameObject* g = m.get()) out.push_back(g->name());
    modelli.clear();
    return out;
}

bool CaricamentoLivello::leggiPrecarichiParticellari(std::vector<Ref<GameObject>>& modelli,
                                                     std::vector<PrecaricoPool>& voci) {
    return leggiPrecarichi(modelli, voci);
}

bool CaricamentoLivello::leggiPrecarichiOggetti(std::vector<Ref<GameObject>>& modelli,
                                                std::vector<PrecaricoPool>& voci) {
    return leggiPrecarichi(modelli, voci);
}

void CaricamentoLivello::aggiungiPrecaricoRegalino(std::vector<PrecaricoPool>& voci) {
    voci.push_back({"Regalino", 7});
}

void CaricamentoLivello::precarica(const GameObject* modello, int quantita) {
    if (quantita != 0 && modello) ObjectPoolSystem::Prewarm(modello, quantita);
}

void CaricamentoLivello::precarica(std::string_view percorso, int quantita) {
    // Returning here also spares loading a template that would not be warmed.
    if (quantita == 0) return;
    precarica(Resources::load<GameObject>(percorso), quantita);
}

void CaricamentoLivello::precaricaNemici(const std::vector<std::string>& nomi, int quantita) {
    for (const auto& nome : nomi) {
        const GameObject* g = Resources::load<GameObject>(std::string(cartellaElementiMappa) + nome);
        if (!g) continue;
        // The test looks at the loaded template's own name, and "boss_" may stand anywhere in it.
        // Such a template gets one instance whatever `quantita` says, even 0.
        precarica(g, g->name().find("boss_") != std::string::npos ? 1 : quantita);
    }
}

void CaricamentoLivello::precaricaParticellari(const std::vector<PrecaricoPool>& voci) {
    precaricaDa(cartellaParticellari, voci);
}

void CaricamentoLivello::precaricaRegalini(const std::vector<PrecaricoPool>& voci) {
    precaricaDa(cartellaRegalini, voci);
}

void CaricamentoLivello::precaricaPuntiC64(int quantita) {
    const GameObject* g = Resources::load<GameObject>(modelloPuntoC64);
    if (!g) {
        Log::info("");
        return;
    }
    precarica(g, quantita);
}

void CaricamentoLivello::precaricaOggetti(const std::vector<PrecaricoPool>& voci) {
    for (const auto& v : voci)
        for (auto cartella : cartelleOggetti()) {
            const std::string percorso = std::string(cartella) + v.nome;
            // Checks that the folder has the file before loading it, since a name normally lives
            // in just one of the folders. If the load still gives nothing, the search moves on to
            // the next folder; a name found nowhere is skipped without a log line.
            if (!Resources::resolve(percorso, {".json"}, false)) continue;
            if (const GameObject* g = Resources::load<GameObject>(percorso)) {
                precarica(g, v.quantita);
                break;
            }
        }
}

bool CaricamentoLivello::scenaEsiste(std::string_view percorso) {
    const std::string nome(percorso);
    if (SceneManager::isInBuild(nome)) return true;
    // The stem drops folders and the last extension: "Scene/01-Liv.scene" is looked up as
    // "01-Liv".
    return SceneManager::isInBuild(std::filesystem::path(nome).stem().string());
}

Component* CaricamentoLivello::copiaCampi(Component& destinazione, const Component& sorgente) {
    // typeid compares the exact runtime types, so a base and a class derived from it count as
    // different and nothing is copied.
    if (typeid(destinazione) != typeid(sorgente)) return nullptr;
    TypeRegistry::instance().copyFields(sorgente, destinazione);
    return &destinazione;
}

std::optional<Color> CaricamentoLivello::coloreDaHex(std::string_view testo) {
    auto cifra = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float v[3];
    // The length is checked first, because the loop indexes six characters. "FF8000" gives 255/255
    // = 1, 128/255 = about 0.502 and 0. One bad digit ends the loop, and the partly filled array
    // is then never read.
    bool ok = testo.size() == 6;
    for (int i = 0; ok && i < 3; ++i) {
        const int a = cifra(testo[2 * i]), b = cifra(testo[2 * i + 1]);
        ok = a >= 0 && b >= 0;
        v[i] = float(a * 16 + b) / 255.f;
    }
    if (!ok) {
        Log::error("Colour \"" + std::string(testo) + "\" is not six hexadecimal digits (RRGGBB)");
        return std::nullopt;
    }
    return Color{v[0], v[1], v[2], 1};
}

bool CaricamentoLivello::memoriaAlmeno(int n) {
    // A negative n counts as 0 and so always passes. Widening to 64 bits before multiplying keeps
    // a large n from overflowing; n = 2 asks for 2048 MB.
    return DeviceInfo::systemMemoryMB() >= static_cast<std::uint64_t>(n < 0 ? 0 : n) * 1024u;
}

}  // namespace zv
