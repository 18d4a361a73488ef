/*
 * Records what the ship has picked up in two places: the list `elementi` and the icons, which are
 * child objects of the bar. `Potenzia::Applica` calls `registraElemento` and then
 * `aggiungiElemento`, which counts on the new entry being in the list when it checks the limit.
 * `rimuoviElemento` takes an entry out again, along with its icon and the active ship part of that
 * name. No index of icons is kept: each lookup walks the bar's children, so their order decides
 * which one is found.
 */
#include "play/pickups/Inventario.hpp"

#include <algorithm>

#include "fx/Gestione.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/pickups/CountdownPotenz.hpp"
#include "play/pickups/Potenzia.hpp"
#include "play/weapons/MissiliARicerca.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {
namespace {

constexpr float scalaIcona = 0.7f;
// Compared with names as `elementi` holds them, so it is spelt without "_".
constexpr const char* kParteMissili = "MissiliARicerca1";

std::string senzaTrattini(std::string_view nome) {
    return text::replaceAll(std::string(nome), "_", "");
}

std::string senzaClone(std::string_view nome) {
    return text::replaceAll(std::string(nome), "(Clone)", "");
}

// 0 covers both a pick-up without `Potenzia` and one that brings no missiles; in either case the
// icon shows no number.
std::int32_t missiliDi(const GameObject& raccolto) {
    const auto* p = raccolto.getComponent<Potenzia>();
    return p ? p->missiliPerRaccolta : 0;
}

}  // namespace

Inventario* Inventario::diScena() {
    GameObject* tavola = GameObject::find("TavolaElementiPosseduti");
    Inventario* inv = tavola ? tavola->getComponent<Inventario>() : nullptr;
    if (!inv) Log::error("Inventario: no \"TavolaElementiPosseduti\" with an inventory in the scene");
    return inv;
}

// "Scudo_1(Clone)" becomes "Scudo1".
std::string Inventario::nomePulito(std::string_view nome) {
    return senzaTrattini(senzaClone(nome));
}

void Inventario::start() {
    gestore = Gestore::diScena();
    missili = MissiliARicerca::diScena();
}

// The stock leaves with the launcher's part, and with an emptied inventory.
void Inventario::azzeraMissili() {
    // Tried again here because the launcher may not have been found at start; with none at all
    // there is no stock to clear.
    if (!missili) missili = MissiliARicerca::diScena();
    if (MissiliARicerca* m = missili.get()) m->missiliDisponibili = 0;
}

// Neither duplicates nor the limit are checked here; `aggiungiElemento` applies the limit when it
// adds a new icon.
void Inventario::registraElemento(std::string_view nome) {
    elementi.push_back(nomePulito(nome));
}

void Inventario::aggiungiElemento(GameObject* raccolto, std::string_view nomeParte, float secondi) {
    if (!raccolto) return;
    // The "_" stays in this name: `trovaIcona` compares it unchanged with the one `creaIcona`
    // stores in the icon.
    const std::string nome = senzaClone(raccolto->name());
    if (GameObject* icona = trovaIcona(gameObject(), nome)) {
        // A kind already shown only counts its missiles up; its countdown runs on.
        if (missiliDi(*raccolto) > 0)
            if (auto* g = icona->getComponent<Gestione>()) mostraConteggio(*icona, g->quantita + missiliDi(*raccolto));
        return;
    }
    // The new pick-up is already in the list, hence `>`: with a limit of 9 the tenth entry pushes
    // out the oldest and nine remain.
    if (static_cast<std::int32_t>(elementi.size()) > maxElementi) rimuoviElemento(elementi.front());
    GameObject* icona = creaIcona(*raccolto, nome);
    if (!icona) return;
    if (missiliDi(*raccolto) > 0) mostraConteggio(*icona, missiliDi(*raccolto));
    if (auto* cd = icona->getComponent<CountdownPotenz>()) cd->avviaCountdown(nomeParte, secondi);
}

GameObject* Inventario::creaIcona(GameObject& raccolto, const std::string& nome) {
    GameObject* templ = Resources::load<GameObject>(modelloIcona);
    GameObject* icona = templ ? ObjectPoolSystem::Spawn(templ, Vec3{0, 0, 0}, Quat{0, 0, 0, 0}) : nullptr;
    if (!icona) {
        Log::error(std::string("Inventario: cannot spawn \"") + modelloIcona + "\"");
        return nullptr;
    }
    // A pooled icon can still carry the name and count of its last use, so both are overwritten
    // before anything looks the icon up.
    if (auto* g = icona->getComponent<Gestione>()) {
        g->nomeElemento = nome;
        g->quantita = 0;
    }
    if (GameObject* immagine = trovaFiglio(*icona, "Icona"))
        if (auto* img = immagine->getComponent<Image>())
            if (const auto* sr = raccolto.getComponent<SpriteRenderer>()) img->sprite = sr->sprite;
    // Hidden until `mostraConteggio` turns it on, so a pick-up without missiles shows no leftover
    // "+N".
    if (GameObject* testo = trovaFiglio(*icona, "Testo")) testo->setActive(false);
    icona->transform().setParent(&transform(), true);
    // Set after the parenting, so the local scale ends at 0.7 whatever the change of parent did to
    // it.
    icona->transform().setLocalScale({scalaIcona, scalaIcona, scalaIcona});
    icona->setActive(true);
    return icona;
}

// `quantita` is the new total, not an increment: an icon at 3 that gains 2 is passed 5 and reads
// "+5".
void Inventario::mostraConteggio(GameObject& icona, std::int32_t quantita) {
    if (auto* g = icona.getComponent<Gestione>()) g->quantita = quantita;
    GameObject* testo = trovaFiglio(icona, "Testo");
    if (!testo) return;
    if (auto* t = testo->getComponent<Text>()) t->text = "+" + std::to_string(quantita);
    testo->setActive(true);
}

void Inventario::rimuoviElemento(std::string_view nomeRichiesto) {
    const std::string nome(nomeRichiesto);  // may point into `elementi`, which is erased from below
    // With duplicates only the oldest entry goes. A name that is not in the list still has its
    // icon destroyed and its part switched off below.
    auto it = std::find(elementi.begin(), elementi.end(), nome);
    if (it != elementi.end()) elementi.erase(it);
    distruggiIcona(gameObject(), nome);
    if (nome == kParteMissili) azzeraMissili();
    // The cleaned pick-up name must equal the part's own name for this to find it:
    // "MissiliARicerca_1" is listed as "MissiliARicerca1" and switches off the part of that name.
    if (GameObject* parte = parteAttiva(nome))
        parte->setActive(false);
    else
        Log::info("Inventario: no active ship part \"" + nome + "\" to switch off");
}

// Inactive parts are passed over, so null means no manager, no such part, or a part that is
// switched off.
GameObject* Inventario::parteAttiva(std::string_view nome) const {
    const Gestore* g = gestore.get();
    if (!g) return nullptr;
    for (const Ref<GameObject>& parte : g->componentiNave)
        if (GameObject* go = parte.get(); go && go->activeSelf() && go->name() == nome) return go;
    return nullptr;
}

// Asks the ship, not `elementi`: a listed part that has been switched off counts as not owned. "_"
// is dropped from the name, "(Clone)" is not.
bool Inventario::possiedeElemento(std::string_view nome) const {
    if (!gestore) {
        Log::info("Inventario: no level manager to ask for \"" + std::string(nome) + "\"");
        return false;
    }
    return parteAttiva(senzaTrattini(nome)) != nullptr;
}

std::optional<std::string> Inventario::cercaElemento(std::string_view testo) const {
    for (const std::string& e : elementi)
        if (text::contains(e, testo)) return e;
    return std::nullopt;
}

// `nome` must keep its "_", since `trovaIcona` compares it unchanged.
void Inventario::aggiornaContatoreIcona(std::string_view nome) {
    GameObject* icona = trovaIcona(gameObject(), nome);
    if (!icona) return;
    const auto* g = icona->getComponent<Gestione>();
    GameObject* testo = trovaFiglio(*icona, "Testo");
    // `g` needs no check: `trovaIcona` returns only children that have a `Gestione`.
    if (g->quantita <= 0) {
        if (testo) testo->setActive(false);
        UtilitaOggetti::DistruggiOggetto(icona, false, false);
        return;
    }
    if (testo)
        if (auto* t = testo->getComponent<Text>()) t->text = "+" + std::to_string(g->quantita);
}

// The ship parts stay as they are; only the missile stock, the entries and the icons are cleared.
void Inventario::svuota() {
    azzeraMissili();
    elementi.clear();
    distruggiTutteIcone(gameObject());
}

GameObject* Inventario::trovaIcona(GameObject& tavola, std::string_view nome) {
    for (Transform* t : tavola.transform().children()) {
        GameObject& figlio = t->gameObject();
        // An inactive icon is not on show, so it must not be counted up in place of a new one.
        if (!figlio.activeSelf() || figlio.name() == tavola.name()) continue;
        const auto* g = figlio.getComponent<Gestione>();
        if (!g) return nullptr;
        if (g->nomeElemento == nome) return &figlio;
    }
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. `oggetto` itself is not tested.
GameObject* Inventario::trovaFiglio(GameObject& oggetto, std::string_view nome) {
    for (Transform* t : oggetto.transform().children()) {
        if (t->gameObject().name() == nome) return &t->gameObject();
        if (GameObject* sotto = trovaFiglio(t->gameObject(), nome)) return sotto;
    }
    return nullptr;
}

void Inventario::distruggiIcona(GameObject& tavola, std::string_view nome) {
    for (Transform* t : tavola.transform().children()) {
        GameObject& figlio = t->gameObject();
        // Passing over icons already marked for destruction lets two removals of the same name in
        // a row reach two different icons. Unlike `trovaIcona`, inactive icons are considered.
        if (figlio.name() == tavola.name() || figlio.destroyRequested()) continue;
        const auto* g = figlio.getComponent<Gestione>();
        if (!g) return;
        // The icon's name keeps its "_" while `nome` comes without, so "Scudo_1" has to be
        // stripped to match "Scudo1".
        if (senzaTrattini(g->nomeElemento) == nome) {
            destroy(&figlio);
            return;
        }
    }
}

// Takes every child of the bar, with or without a `Gestione`.
void Inventario::distruggiTutteIcone(GameObject& tavola) {
    for (Transform* t : tavola.transform().children()) {
        if (GameObject* testo = trovaFiglio(t->gameObject(), "Testo")) testo->setActive(false);
        destroy(&t->gameObject());
    }
}

}  // namespace zv
