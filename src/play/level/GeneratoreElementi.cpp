/*
 * Turns map records and drop requests into pooled objects set up for play. generaElementiMappa
 * runs passes over a record list, and each examined record is either handled and erased or left
 * pending for a later pass. The drop helpers, such as lanciaDallAlto and spargiCollezionabili,
 * choose a name and a position and go through istanziaElemento, which spawns the object and
 * dresses it. Both paths share the single Stato returned by stato(), whose scene references
 * inizializza must fill first and reimposta discards.
 */
#include "play/level/GeneratoreElementi.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "fx/RisorseFx.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/enemies/CambiaSprite.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/GuardaPlayer.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/enemies/SeguiPath.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/level/AggiungiScia.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/QuantiOggettiIstanzEffettivi.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/minigames/Mattoncini.hpp"
#include "play/pickups/ComportamentoCollez.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/pickups/Potenzia.hpp"
#include "play/player/GestoreDanno.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

namespace {

// Distances above the top of the view at which a record falls due. With the top at y 5, a template
// with a sprite is due below 6.5, one without below 6, a camera stop below 5.63 and the brick wall
// below 5.5.
constexpr float finestraConSprite = 1.5f;
constexpr float finestraSenzaSprite = 1.0f;
constexpr float finestraFerma = 0.63f;
constexpr float finestraMuro = 0.5f;
// The grid has 7 x 12 = 84 cells; its columns run from x -2.6 to -2.6 + 6 x 0.86 = 2.56.
constexpr int colonneGriglia = 7, righeGriglia = 12;
constexpr float passoGriglia = 0.86f, sinistraGriglia = -2.6f;
constexpr float sopraLancio = 0.86f, sopraLancioGrande = 5, sottoTopSchermo = 4;

bool contiene(std::string_view testo, std::string_view parte) {
    return testo.find(parte) != std::string_view::npos;
}

// "random01".."random06" (or "randomColzz01".."03") give entry 1..n of the level's list; any other
// name of the family gives the empty name, which loads nothing and so fails like a missing entry.
std::string nomeCasuale(const std::string& nome, std::string_view prefisso, int massimo,
                        const std::vector<std::string>& lista) {
    // The length must be exactly the prefix plus two characters, so "random010" and "random1" both
    // fall through to the empty name.
    if (nome.size() == prefisso.size() + 2 && nome.compare(0, prefisso.size(), prefisso) == 0 &&
        nome[prefisso.size()] == '0') {
        const int i = nome.back() - '0';
        if (i >= 1 && i <= massimo) {
            // The digit is used directly as the index, so entry 0 of the list is never picked here
            // and a list serving "random06" needs at least seven entries. A shorter list throws,
            // which elaboraRecord catches, leaving the record pending.
            if (static_cast<std::size_t>(i) < lista.size()) return lista[static_cast<std::size_t>(i)];
            throw std::runtime_error("no entry " + std::to_string(i) + " for \"" + nome + "\" in the level's list");
        }
    }
    return {};
}

// A "Potenziamento_" power-up whose part the inventory already owns is not spawned again.
bool potenziamentoPosseduto(const GameObject* tavola, const std::string& modello) {
    // Without an inventory object nothing counts as owned, so the power-up spawns.
    if (!contiene(modello, "Potenziamento_") || !tavola) return false;
    const auto* inv = tavola->getComponent<Inventario>();
    // The inventory is searched by the name without underscores: "Potenziamento_5" is looked up as
    // "Potenziamento5".
    return inv && inv->cercaElemento(text::replaceAll(modello, "_", "")).has_value();
}

void mostraDidascalia(GameObject& istanza, const std::string& testo) {
    if (auto* cc = istanza.getComponent<ComportamentoCollez>()) cc->MostraTestoSotto(testo);
}

// 1 to 3 balls for the paddle power-up, with their caption.
void preparaPalline(GameObject& istanza, Potenzia& p) {
    // The cast drops the fraction, so a draw of 3.7 gives 3 balls and the three counts are equally
    // likely.
    p.numeroPalline = static_cast<std::int32_t>(Random::range(1.0f, 4.0f));
    mostraDidascalia(istanza, std::to_string(p.numeroPalline) + " " + Localization::instance().get("Livello.Palline"));
}

// `quantita` homing missiles, with their caption and the energy the pick-up also gives.
void preparaMissili(GameObject& istanza, Potenzia& p, std::int32_t quantita, bool conEnergia) {
    p.missiliPerRaccolta = quantita;
    std::string testo = "+" + std::to_string(quantita) + " " + Localization::instance().get("Livello.Razzi");
    const auto* d = istanza.getComponent<GestoreDannoCollez>();
    // The energy line needs both the caller's consent and a damage component to read the amount
    // from.
    if (d && conEnergia)
        testo += "<br>+" + std::to_string(d->energia) + " " + Localization::instance().get("Livello.Energia");
    mostraDidascalia(istanza, testo);
}

// A map record's power-up: the paddle's balls, or the record's count of homing missiles.
void preparaPotenziamento(GameObject& istanza, const ElementoMappa& e) {
    auto* p = istanza.getComponent<Potenzia>();
    if (!p) return;
    // The whole instance name is compared, including the "(Clone)" suffix, so a renamed instance
    // would get no balls here.
    if (istanza.name() == "Potenziamento_5(Clone)") preparaPalline(istanza, *p);
    // A count below 1 leaves the missiles per pick-up and the caption as the template has them.
    if (p->enabled() && e.quantita >= 1 && p->nomeComponente == "MissiliARicerca1") {
        const auto* d = istanza.getComponent<GestoreDannoCollez>();
        preparaMissili(istanza, *p, e.quantita, d && d->energia > 0);
    }
}

// While the camera stands, a paddle power-up comes to the visible ship and takes itself half a second
// later; with the ship hidden the bricks fade, the camera starts again and it spawns where the map
// puts it. Every other record spawns where the map puts it.
GameObject* generaRecord(const GameObject& templ, const std::string& modello, const ElementoMappa& e,
                         CameraMovement* camera, GameObject* nave) {
    // The wall minigame is the special case; with no camera, a moving camera or another model the
    // record takes the plain route.
    if (!camera || !camera->InArresto() || !contiene(modello, "Potenziamento_5"))
        return ObjectPoolSystem::Spawn(&templ, e.posizione, e.rotazione);
    const auto* sr = nave ? nave->getComponent<SpriteRenderer>() : nullptr;
    if (sr && sr->enabled()) {
        GameObject* istanza = ObjectPoolSystem::Spawn(&templ, nave->transform().position(), e.rotazione);
        // Spawn may give null, so the delayed pick-up is armed only on a real instance; the caller
        // gets the null and keeps the record pending.
        if (auto* d = istanza ? istanza->getComponent<GestoreDannoCollez>() : nullptr) d->AttivaRaccoltaRitardata();
        return istanza;
    }
    UtilitaOggetti::SfumaODistruggiPerTag("Nemici", "Mattoncino", true);
    camera->Riparti(0.2f, false);
    return ObjectPoolSystem::Spawn(&templ, e.posizione, e.rotazione);
}

// An unturned instance of the template at `percorso`, from the pool and counted in the live-object
// census; null (logged) when none.
GameObject* generaDa(const std::string& percorso, Vec3 posizione) {
    GameObject* templ = Resources::load<GameObject>(percorso);
    GameObject* istanza = templ ? ObjectPoolSystem::Spawn(templ, posizione, Quat{}) : nullptr;
    if (!istanza) {
        Log::error("GeneratoreElementi: cannot spawn \"" + percorso + "\"");
        return nullptr;
    }
    // Counted only after a successful spawn, so failed requests do not enter the census.
    QuantiOggettiIstanzEffettivi::censisci(templ, GeneratoreElementi::stato().gestore.get());
    return istanza;
}

}  // namespace

GeneratoreElementi::Stato& GeneratoreElementi::stato() {
    // Built on first use and then shared by every static method of the class, so a change made in
    // one call is seen by the next.
    static Stato s;
    return s;
}

void GeneratoreElementi::reimposta() {
    // Assigning a fresh Stato drops the scene references, the pending removals, the clock and the
    // wall flags together; inizializza has to run again before records are processed.
    stato() = Stato{};
}

// Looks up once the scene objects that the passes and drops use. A missing camera is logged but
// does not stop the set-up, since later uses check their references for null.
void GeneratoreElementi::inizializza() {
    Stato& s = stato();
    s.salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    s.gestore = Gestore::diScena();
    GameObject* cam = GameObject::find("Main Camera");
    s.camera = cam ? cam->getComponent<CameraMovement>() : nullptr;
    if (!s.camera) Log::error("GeneratoreElementi: \"Main Camera\" has no CameraMovement");
    s.spriteLivello = Resources::loadAll<Sprite>("sprites");
    s.astronave = GameObject::find("Pollice/PlayerShip");
    s.tavolaElementi = GameObject::find("TavolaElementiPosseduti");
    if (GameObject* canvas = GameObject::find("CanvasScreen"))
        if (Transform* vita = canvas->transform().find("VitaBonus")) vita->gameObject().setActive(false);
    // These two lists are appended to, not cleared, so reimposta belongs before a second call or
    // their entries repeat.
    for (float x : {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f}) s.colonneX.push_back(x);
    // Repeated values act as weights: 10 comes up three times in six, 7 twice and 8 once.
    for (int q : {7, 7, 8, 10, 10, 10}) s.quantitaEnergia.push_back(q);
    Gestore* g = s.gestore.get();
    GameObject* nave = g ? g->astronave.get() : nullptr;
    s.danno = nave ? nave->getComponent<GestoreDanno>() : nullptr;
    s.muro = Mattoncini::diScena();
    // Clearing the missing templates gives each path a new chance to load, and clearing the
    // reported messages lets them be logged again.
    s.daRimuovere.clear();
    s.modelliMancanti.clear();
    s.segnalati.clear();
}

// Call it every frame: it gathers frame time itself and runs a pass only when the interval is
// reached. The first call after a reset need not wait, as long as primaEsecuzione is set.
void GeneratoreElementi::generaElementiMappa(std::string_view cartella, std::vector<ElementoMappa>& lista,
                                             std::string_view tipo) {
    Stato& s = stato();
    // The window tests of the pass read this copy, so it has to be refreshed before passata runs.
    s.limiti = limitiSchermo();
    s.ultimaIstanza.reset();
    s.tempoTrascorso += Time::deltaTime();
    if (!s.primaEsecuzione && s.tempoTrascorso < intervalloPassate) return;
    // The remainder of the cycle is carried over instead of being thrown away, so a long frame
    // does not shift the rhythm of the passes.
    s.tempoTrascorso = std::fmod(s.tempoTrascorso, cicloPassate);
    s.primaEsecuzione = false;
    passata(cartella, lista, tipo);
}

void GeneratoreElementi::passata(std::string_view cartella, std::vector<ElementoMappa>& lista, std::string_view tipo) {
    Stato& s = stato();
    const Gestore* g = s.gestore.get();
    // A start height above 0 makes the pass examine the whole list; otherwise only the first
    // recordPerPassata records are seen, and those behind them wait until some in front are
    // erased. The order of the list therefore matters.
    const bool tutti = g && g->altezzaPartenza > 0;
    const std::size_t n = tutti ? lista.size() : std::min<std::size_t>(recordPerPassata, lista.size());
    for (std::size_t i = 0; i < n; ++i) {
        const ElementoMappa& e = lista[i];
        // A copy is queued and nothing is erased yet, because erasing here would shift the indexes
        // and invalidate the reference to the current record.
        if (elaboraRecord(cartella, e, tipo)) s.daRimuovere.push_back(e);
    }
    rimuoviGestiti(lista);
}

void GeneratoreElementi::rimuoviGestiti(std::vector<ElementoMappa>& lista) {
    for (const ElementoMappa& e : stato().daRimuovere) {
        // Records are matched by value and one is erased per queued copy, so two identical records
        // that were both handled are both removed. A record no longer in the list is skipped.
        auto it = std::find(lista.begin(), lista.end(), e);
        if (it != lista.end()) lista.erase(it);
    }
    stato().daRimuovere.clear();
}

// The result is the record's fate: true means handled, so passata erases it, even when nothing was
// spawned; false means it stays and is tried again on a later pass.
bool GeneratoreElementi::elaboraRecord(std::string_view cartella, const ElementoMappa& e, std::string_view tipo) {
    Stato& s = stato();
    // Only this record's own instance may be given back if its set-up fails.
    s.ultimaIstanza.reset();
    if (!e.attivo || soloPerBoss(e)) return false;
    if (e.nome == "mattoncini") return muroDiMattoni(e);
    if (e.nome == "ferma") return fermaCamera(e);
    try {
        const std::string modello = nomeModello(e, tipo);
        GameObject* templ = caricaModello(std::string(cartella) + modello);
        if (!templ) return false;
        // After the first wall starts, palleSubito flips the window test for the paddle power-up:
        // its record goes ahead while it is still above the window. For any other record the test
        // is the plain one, and it waits until it is inside.
        const bool attesa = contiene(modello, "Potenziamento_5") && s.palleSubito;
        if (nellaFinestra(*templ, e) == attesa) return false;
        // An owned power-up counts as handled, otherwise its record would be examined again on
        // every pass.
        if (potenziamentoPosseduto(s.tavolaElementi.get(), modello)) return true;
        GameObject* istanza = generaRecord(*templ, modello, e, s.camera.get(), s.astronave.get());
        if (!istanza) return false;
        // Remembered before the set-up starts, so that the catch block can give back a
        // half-prepared instance.
        s.ultimaIstanza = istanza;
        // Any successful spawn from a record uses up the flag, not just that of the paddle
        // power-up.
        s.palleSubito = false;
        preparaIstanza(*istanza, *templ, modello, e);
        return true;
    } catch (const std::exception& ex) {
        // The record stays in the list and may fail again on each pass, hence the message that is
        // logged once.
        segnalaUnaVolta("record \"" + e.nome + "\": " + ex.what());
        UtilitaOggetti::DistruggiOggetto(s.ultimaIstanza.get(), false, false);
        s.ultimaIstanza.reset();
        return false;
    }
}

// With the developer's start at the boss, only the records that lead there ever spawn.
bool GeneratoreElementi::soloPerBoss(const ElementoMappa& e) {
    const Stato& s = stato();
    if (!s.salvataggi || !s.salvataggi->record.sviluppo().vaiAlBoss) return false;
    const Gestore* g = s.gestore.get();
    if (g && g->modalitaInfinita) return false;
    for (std::string_view parola : {"boss", "ferma", "mattoncini", "Potenziamento"})
        if (contiene(e.nome, parola)) return false;
    return true;
}

bool GeneratoreElementi::fermaCamera(const ElementoMappa& e) {
    Stato& s = stato();
    // Still too high: with the top of the view at 5, a record at 5.7 waits and one at 5.6 stops
    // the camera.
    if (e.posizione.y >= s.limiti.alto + finestraFerma) return false;
    if (CameraMovement* c = s.camera.get()) c->Ferma(0, 0.2f, false);
    return true;
}

// The wall is built as soon as its record is examined; the minigame starts once the record comes
// within half a unit of the view's top with the ship below it. A hidden ship (after a death) lets
// the wall fade instead.
bool GeneratoreElementi::muroDiMattoni(const ElementoMappa& e) {
    Stato& s = stato();
    // Runs on every pass that examines the record until it is handled, so avviaMuro has to bear
    // repeated calls with the same height.
    if (Mattoncini* m = s.muro.get()) m->avviaMuro(e.posizione.y);
    GameObject* nave = s.astronave.get();
    // The ship's height is part of the condition: a ship level with the record or above it keeps
    // the record pending.
    if (e.posizione.y >= s.limiti.alto + finestraMuro || !nave || nave->transform().position().y >= e.posizione.y)
        return false;
    // Shown before the test for a hidden ship, so the message appears in both outcomes.
    if (GameObject* t = GameObject::find("Tabellone"))
        if (auto* board = t->getComponent<UsaTabellone>())
            board->mostraMessaggio(Localization::instance().get("Tabellone.muro"), 0, false, false);
    const auto* sr = nave->getComponent<SpriteRenderer>();
    if (!sr || !sr->enabled()) {
        UtilitaOggetti::SfumaODistruggiPerTag("Nemici", "Mattoncino", true);
        // Handled without stopping the camera or suspending damage, since no minigame starts.
        return true;
    }
    if (CameraMovement* c = s.camera.get()) c->Ferma(0, 0.4f, false);
    // Only the first wall since the last reset asks for early balls; later walls leave the flag
    // alone.
    if (!s.muroAvviato) {
        s.palleSubito = true;
        s.muroAvviato = true;
    }
    if (Gestore* g = s.gestore.get()) g->dannoSospeso = true;
    UtilitaOggetti::UccidiNemiciPerTag("Nemici", "Mattoncino");
    return true;
}

// Resolves random names through the manager's lists. Without a manager, or with the matching list
// empty, the record's name is used literally. The kind passed in tipo decides which list applies,
// so "randomColzz02" is resolved only in a pass over "oggetti".
std::string GeneratoreElementi::nomeModello(const ElementoMappa& e, std::string_view tipo) {
    const Gestore* g = stato().gestore.get();
    if (!g) return e.nome;
    if (tipo == "nemici" && !g->nemiciCasuali.empty() && contiene(e.nome, "random"))
        return nomeCasuale(e.nome, "random", 6, g->nemiciCasuali);
    if (tipo == "oggetti" && !g->collezionabiliCasuali.empty() && contiene(e.nome, "randomColzz"))
        return nomeCasuale(e.nome, "randomColzz", 3, g->collezionabiliCasuali);
    return e.nome;
}

GameObject* GeneratoreElementi::caricaModello(const std::string& percorso) {
    Stato& s = stato();
    // A path that failed once is not loaded again until the set is cleared, which spares a load
    // attempt on each pass for records that stay pending.
    if (s.modelliMancanti.contains(percorso)) return nullptr;
    GameObject* templ = Resources::load<GameObject>(percorso);
    if (!templ) {
        s.modelliMancanti.insert(percorso);
        segnalaUnaVolta("no template \"" + percorso + "\"; its records stay pending");
    }
    return templ;
}

void GeneratoreElementi::segnalaUnaVolta(const std::string& messaggio) {
    // insert reports whether the text is new, so each distinct message is logged once. Keep
    // messages free of values that change from pass to pass, or they would all count as new.
    if (stato().segnalati.insert(messaggio).second) Log::error("GeneratoreElementi: " + messaggio);
}

// The margin depends on the template, not on an instance, because the test runs before anything is
// spawned.
bool GeneratoreElementi::nellaFinestra(const GameObject& modello, const ElementoMappa& e) {
    const float margine = modello.getComponent<SpriteRenderer>() ? finestraConSprite : finestraSenzaSprite;
    return e.posizione.y < stato().limiti.alto + margine;
}

// Fits a freshly spawned instance to its record. Disabled components are mostly passed over, so a
// template can opt out of a map value by keeping the component off.
void GeneratoreElementi::preparaIstanza(GameObject& istanza, const GameObject& templ, const std::string& modello,
                                        const ElementoMappa& e) {
    Stato& s = stato();
    Gestore* g = s.gestore.get();
    // With a list of random enemies in force, the templates keep their own speed, life, damage and
    // drops, and the record's numbers are ignored.
    const bool valoriDaMappa = !g || g->nemiciCasuali.empty();
    if (g && contiene(modello, "boss")) g->bossApparso = true;
    auto* mira = istanza.getComponent<GuardaPlayer>();
    // The target is set before mira is reset further down; keep that order. Only objects on the
    // enemy layer aim at the ship.
    if (mira && mira->enabled() && g && istanza.layer() == UtilitaOggetti::layerNemico)
        mira->impostaBersaglio(g->astronave.get());
    preparaPotenziamento(istanza, e);
    preparaCollezionabile(istanza);
    QuantiOggettiIstanzEffettivi::censisci(&templ, g);
    if (auto* percorso = istanza.getComponent<SeguiPath>(); percorso && percorso->enabled()) {
        percorso->Reset();
        // A speed of 0 in the record means keep the path's own speed, whereas MoveForward below
        // takes both its limits as written, 0 included.
        if (valoriDaMappa && e.velocita != 0) percorso->velocita = e.velocita;
    }
    if (auto* mf = istanza.getComponent<MoveForward>(); mf && mf->enabled() && valoriDaMappa) {
        mf->velocitaMin = e.velocita;
        mf->velocitaMax = e.velocitaMassima;
    }
    if (mira && mira->enabled()) mira->Reset();
    if (!e.sprite.empty())
        if (auto* sr = istanza.getComponent<SpriteRenderer>(); sr && sr->enabled()) sr->sprite = trovaSprite(e.sprite);
    if (auto* d = istanza.getComponent<GestoreDannoNemici>(); d && d->enabled() && valoriDaMappa) {
        d->vita = e.vita;
        d->danno = static_cast<float>(e.danno);
        d->puntiMorte = e.puntiMorte;
        d->puntiColpo = e.puntiColpo;
        d->dropMin = e.dropMin;
        d->dropMax = e.dropMax;
    }
    if (auto* box = istanza.getComponent<GestoreDannoInanimato>(); box && box->enabled() && valoriDaMappa) {
        // Both counts get the same number, so the box starts with its full supply of gifts.
        box->regali = box->regaliIniziali = e.quantita;
        box->danno = e.danno;
    }
    if (auto* cs = istanza.getComponent<CambiaSprite>(); cs && cs->enabled() && !e.sprite.empty())
        cs->ImpostaSprite(e.sprite);
    // A trail is spawned only when the component asks for one and holds none yet. Its template
    // goes through caricaModello, so a missing one is logged once and the object simply has no
    // trail.
    if (auto* scia = istanza.getComponent<AggiungiScia>(); scia && !scia->scia && scia->creaScia) {
        GameObject* modelloScia = caricaModello(std::string(CaricamentoLivello::cartellaParticellari) + "Scia");
        if (modelloScia) scia->scia = ObjectPoolSystem::Spawn(modelloScia, e.posizione, e.rotazione);
    }
}

// Fruits and gems on the map never time out and pop in; a template's caption key is shown.
void GeneratoreElementi::preparaCollezionabile(GameObject& istanza) {
    auto* cc = istanza.getComponent<ComportamentoCollez>();
    if (!cc) return;
    if (const auto* d = istanza.getComponent<GestoreDannoCollez>(); d && (d->frutto || d->gemma)) {
        cc->durataVita = 0;
        if (auto* anim = istanza.getComponent<ApplicaAnimazione>()) anim->Riproduci("Pop", false, false);
    }
    if (!cc->chiaveTesto.empty()) cc->MostraTestoSotto(Localization::instance().get(cc->chiaveTesto));
}

// Common end of the drop helpers; null when the spawn fails, which generaDa has already logged. A
// size of 0 means the object's own size, and an empty animation name plays nothing.
GameObject* GeneratoreElementi::istanziaElemento(std::string_view nome, Vec3 posizione, float dimensione,
                                                 std::string_view animazione, std::string_view cartella, bool cadente) {
    GameObject* istanza = generaDa(std::string(cartella) + std::string(nome), posizione);
    if (!istanza) return nullptr;
    didascaliaElemento(*istanza);
    dimensioneElemento(*istanza, nome, dimensione);
    cadutaElemento(*istanza, cadente);
    if (!animazione.empty())
        if (auto* anim = istanza->getComponent<ApplicaAnimazione>()) anim->Riproduci(animazione, false, false);
    if (auto* segui = istanza->getComponent<SeguiPath>()) segui->Reset();
    // Comes after the general caption, so the amount drawn here is the last text given to the
    // object.
    if (nome == "Energia") energiaElemento(*istanza);
    moltiplicatoreElemento(*istanza, nome);
    return istanza;
}

// Homing missiles come four at a time and the paddle with 1 to 3 balls, each with its caption; any
// other collectible shows its template's caption key.
void GeneratoreElementi::didascaliaElemento(GameObject& istanza) {
    auto* p = istanza.getComponent<Potenzia>();
    if (contiene(istanza.name(), "MissiliARicerca_1")) {
        const auto* d = istanza.getComponent<GestoreDannoCollez>();
        // The caption mentions energy only from 1 upwards, and the count of four is fixed here,
        // unlike on the map, where the record sets it.
        if (p) preparaMissili(istanza, *p, 4, d && d->energia >= 1);
        return;
    }
    if (contiene(istanza.name(), "Potenziamento_5")) {
        riseminaDaOrologio();
        if (p) preparaPalline(istanza, *p);
        return;
    }
    if (auto* cc = istanza.getComponent<ComportamentoCollez>(); cc && !cc->chiaveTesto.empty())
        cc->MostraTestoSotto(Localization::instance().get(cc->chiaveTesto));
}

void GeneratoreElementi::dimensioneElemento(GameObject& istanza, std::string_view nome, float dimensione) {
    const auto* d = istanza.getComponent<GestoreDannoCollez>();
    if (!d) return;
    Transform& t = istanza.transform();
    // The recorded starting scale is preferred to the current one, which may stem from earlier use
    // of a pooled object; an x of 0 is taken as not recorded.
    const float base = d->scalaIniziale.x != 0 ? d->scalaIniziale.x : t.localScale().x;
    const float lato = dimensione != 0 ? dimensione : base;
    // With a starting scale of 0.8, a size of 0 gives 0.8 and changes nothing, while 1.5 sets x
    // and y to 1.5. The depth scale is kept, and a "Pianetone" is always set.
    if (lato != base || contiene(nome, "Pianetone")) t.setLocalScale({lato, lato, t.localScale().z});
}

void GeneratoreElementi::cadutaElemento(GameObject& istanza, bool cadente) {
    auto* mf = istanza.getComponent<MoveForward>();
    if (!mf) return;
    // Set in both directions, so a pooled object whose movement was on does not keep falling when
    // a still one is wanted.
    mf->setEnabled(cadente);
    if (!cadente) return;
    if (auto* d = istanza.getComponent<GestoreDannoCollez>()) d->cadente = true;
    Transform& t = istanza.transform();
    Vec3 e = t.localEulerAngles();
    // Half a turn about z points the object's own up axis downwards; flipY below then puts the
    // picture upright again.
    e.z += 180;
    t.setLocalEulerAngles(e);
    if (auto* sr = istanza.getComponent<SpriteRenderer>()) sr->flipY = true;
    if (auto* anim = istanza.getComponent<Animator>()) anim->setEnabled(false);
}

void GeneratoreElementi::energiaElemento(GameObject& istanza) {
    auto* d = istanza.getComponent<GestoreDannoCollez>();
    const auto& quantita = stato().quantitaEnergia;
    if (!d || quantita.empty()) return;
    // The draw is used as an index, so it relies on an integer range whose upper bound is
    // excluded.
    d->energia = quantita[static_cast<std::size_t>(Random::range(0, static_cast<int>(quantita.size())))];
    if (auto* cc = istanza.getComponent<ComportamentoCollez>())
        cc->MostraTestoSotto("+" + std::to_string(d->energia) + " \u2764");
}

// Gives some collectibles a bonus on their points. Missiles, planets, power-ups, balls and energy
// are left out.
void GeneratoreElementi::moltiplicatoreElemento(GameObject& istanza, std::string_view nome) {
    if (contiene(istanza.name(), "Pianetone") || contiene(istanza.name(), "MissiliARicerca_1") ||
        contiene(nome, "Potenziamento") || contiene(nome, "Pallina") || nome == "Energia")
        return;
    const int r = Random::range(1, 10);
    const int p = Random::range(1, 100);
    // r runs from 1 to 9, so about two collectibles in nine get a bonus. With r 2 and p 35 the
    // multiplier is 3, and 50 points become 150.
    if (r >= 3) return;
    const int m = p <= 20 ? 4 : p <= 40 ? 3 : 2;
    if (auto* cc = istanza.getComponent<ComportamentoCollez>()) cc->MostraTestoSotto("X" + std::to_string(m) + "!");
    if (auto* d = istanza.getComponent<GestoreDannoCollez>()) d->punti *= m;
}

// Reseeds first, as every drop helper does.
float GeneratoreElementi::colonnaCasuale() {
    const auto& colonne = stato().colonneX;
    riseminaDaOrologio();
    // The centre column stands in when the list has not been filled.
    if (colonne.empty()) return 0;
    return colonne[static_cast<std::size_t>(Random::range(0, static_cast<int>(colonne.size())))];
}

void GeneratoreElementi::lanciaDallAlto(std::string_view nome, bool cartellaNemici, bool grande) {
    // Read from the camera now, because the copy in stato() is refreshed only by
    // generaElementiMappa.
    const float alto = limitiSchermo().alto;
    const float x = colonnaCasuale();
    const int a = Random::range(0, 2);
    if (grande) {
        riseminaDaOrologio();
        // Large objects start 5 units above the view, take a random size from 1.5 to 2.5 and come
        // from the objects folder whatever cartellaNemici says.
        istanziaElemento(nome, {x, alto + sopraLancioGrande, 1}, Random::range(1.5f, 2.5f), "",
                         Gestore::cartellaOggetti, false);
        return;
    }
    // The draw of 0 or 1 staggers the start: with the top at 5, the object appears at y 5.86 or
    // 6.86.
    istanziaElemento(nome, {x, alto + sopraLancio + static_cast<float>(a), 1}, 1, "",
                     cartellaNemici ? Gestore::cartellaNemici : Gestore::cartellaOggetti, false);
}

void GeneratoreElementi::lanciaNelloSchermo(std::string_view nome) {
    const float alto = limitiSchermo().alto;
    istanziaElemento(nome, {colonnaCasuale(), alto - sottoTopSchermo, 1}, 1, "", Gestore::cartellaOggetti, false);
}

std::vector<Vec3> GeneratoreElementi::grigliaPosizioni(float alto) {
    std::vector<Vec3> celle;
    for (int c = 0; c < colonneGriglia; ++c)
        for (int r = 0; r < righeGriglia; ++r)
            celle.push_back({static_cast<float>(c) * passoGriglia + sinistraGriglia,
                             alto - static_cast<float>(r) * passoGriglia, 0});
    return celle;
}

void GeneratoreElementi::spargiCollezionabili(GameObject* /*origine*/, int minimo, int massimo,
                                              const std::vector<std::string>& nomi, std::string_view animazione,
                                              float percentuale) {
    Stato& s = stato();
    if (const Gestore* g = s.gestore.get(); g && g->livelloVinto) return;
    riseminaDaOrologio();
    // massimo is excluded: 2 and 5 give 2 to 4 drops, then capped by maxCollezionabili.
    const int n = std::min(Random::range(minimo, massimo), s.maxCollezionabili);
    const int presenti = static_cast<int>(GameObject::findGameObjectsWithTag("Collezionabile").size());
    // All or nothing: with a cap of 10 and 8 already present, a draw of 3 drops nothing instead of
    // 2.
    if (n <= 0 || nomi.empty() || s.maxCollezionabili - presenti < n) return;
    const std::vector<Vec3> griglia = grigliaPosizioni(limitiSchermo().alto);
    std::vector<int> celle;
    std::set<int> prese;
    // Draws until n different cells are found, so no two drops share a place. This needs n to be
    // no more than the 84 cells of the grid.
    while (static_cast<int>(celle.size()) < n) {
        const int c = Random::range(0, static_cast<int>(griglia.size()));
        if (prese.insert(c).second) celle.push_back(c);
    }
    const int quanti = static_cast<int>(nomi.size());
    // Chosen once per call, so the drops that use it are all alike, while altro is drawn anew for
    // each cell.
    const std::string& comune = nomi[static_cast<std::size_t>(Random::range(0, quanti))];
    for (int c : celle) {
        const std::string& altro = nomi[static_cast<std::size_t>(Random::range(0, quanti))];
        // No drops for a player with no energy left (a missing handler does not hold them back).
        if (const GestoreDanno* d = s.danno.get(); d && d->energia <= 0) continue;
        // A percentage of 0 always takes altro; with 30, a draw of 30 or less takes the common
        // name.
        const bool usaComune = percentuale > 0 && static_cast<float>(Random::range(1, 100)) <= percentuale;
        istanziaElemento(usaComune ? comune : altro, griglia[static_cast<std::size_t>(c)], 0, animazione,
                         Gestore::cartellaOggetti, false);
    }
}

void GeneratoreElementi::collezionabileCasualeCadente(Vec3 posizione, const std::vector<std::string>& nomi) {
    riseminaDaOrologio();
    if (nomi.empty()) return;
    const std::string& nome = nomi[static_cast<std::size_t>(Random::range(0, static_cast<int>(nomi.size())))];
    istanziaElemento(nome, posizione, 1, "", Gestore::cartellaOggetti, true);
}

// A missing template gives null without a log entry, unlike generaDa, so the caller has to check
// the result.
GameObject* GeneratoreElementi::istanziaParticellare(std::string_view nome, Vec3 posizione, float /*dimensione*/) {
    GameObject* templ =
        Resources::load<GameObject>(std::string(CaricamentoLivello::cartellaParticellari) + std::string(nome));
    if (!templ) return nullptr;
    GameObject* istanza = ObjectPoolSystem::Spawn(templ, posizione, Quat{});
    if (istanza) QuantiOggettiIstanzEffettivi::censisci(templ, stato().gestore.get());
    return istanza;
}

GameObject* GeneratoreElementi::istanziaRegalino(std::string_view nome, Vec3 posizione, float /*dimensione*/,
                                                 std::string_view animazione) {
    GameObject* istanza = generaDa(std::string(CaricamentoLivello::cartellaRegalini) + std::string(nome), posizione);
    if (!istanza) return nullptr;
    // Without a canvas carrying this tag, the gift stays where Spawn put it in the hierarchy.
    if (GameObject* tela = GameObject::findWithTag("CanvasWorld"))
        istanza->transform().setParent(&tela->transform(), true);
    if (auto* anim = istanza->getComponent<ApplicaAnimazione>()) anim->Riproduci(animazione, false, false);
    return istanza;
}

bool GeneratoreElementi::esisteAttivo(std::string_view testo, std::string_view tag) {
    return contaAttivi(testo, tag) > 0;
}

int GeneratoreElementi::contaAttivi(std::string_view testo, std::string_view tag) {
    int n = 0;
    for (const GameObject* go : GameObject::findGameObjectsWithTag(tag))
        if (go->activeSelf() && contiene(go->name(), testo)) ++n;
    return n;
}

LimitiSchermo GeneratoreElementi::limitiSchermo() {
    // Without a main camera the default limits are returned, so callers need no check of their
    // own.
    return LimitiSchermo::dellaCameraPrincipale().value_or(LimitiSchermo{});
}

std::shared_ptr<Sprite> GeneratoreElementi::trovaSprite(std::string_view nome) {
    for (const auto& sp : stato().spriteLivello)
        if (sp && sp->name == nome) return sp;
    return nullptr;
}

}  // namespace zv
