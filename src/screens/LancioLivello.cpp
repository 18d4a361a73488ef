/*
 * Shows the planet list and decides what a planet button opens. start loads the save record, finds
 * and connects the buttons, and draws each planet's lock, tint and stars from the record. A press
 * goes through selezionaPianeta, which leads to the results for a planet with a score and
 * otherwise to the loading scene. Scrolling reaches aggiornaFrecce, which switches the arrows, the
 * hangar button's animation and its particles. The planets and the debug toggles share the record,
 * so a toggle changes what a later press does.
 */
#include "screens/LancioLivello.hpp"

#include <algorithm>

#include "platform/anim/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"
#include "state/scenes/AvviaDissolvenza.hpp"

namespace zv {

namespace {

constexpr Color kNeroOpaco{0, 0, 0, 1};
// Used for both ways out, to "Hangar" and to "Start", so a change here affects the two alike.
constexpr float kEntrata = 4, kUscita = 0.5f;
constexpr Color kPianetaChiuso{0.3f, 0.3f, 0.3f, 1};
constexpr Color kStellaMancante{0.459f, 0.459f, 0.459f, 1};

GameObject* figlio(GameObject* padre, std::string_view percorso) {
    if (!padre) return nullptr;
    Transform* t = padre->transform().find(percorso);
    return t ? &t->gameObject() : nullptr;
}

GameObject* figlioDelPannello(std::string_view nome) {
    GameObject* go = figlio(GameObject::find("Panel"), nome);
    if (!go) Log::error("LancioLivello: \"Panel/" + std::string(nome) + "\" is missing");
    return go;
}

void mostra(GameObject* go, bool visibile) {
    if (go) go->setActive(visibile);
}

void tingi(GameObject* go, Color colore) {
    if (Image* im = go ? go->getComponent<Image>() : nullptr) im->color = colore;
}

void playAnimazione(Button* pulsante, const char* nome) {
    ApplicaAnimazione* a = pulsante ? pulsante->gameObject().getComponent<ApplicaAnimazione>() : nullptr;
    if (a) a->Riproduci(nome, true, false);
}

// The bare scene name of a build entry: what follows the last "/" and precedes the last ".".
std::string nomeSenzaPercorso(const std::string& voce) {
    // Without a "/" the search gives npos, and npos + 1 wraps to 0, so the whole entry is kept.
    // "Livelli/03-Liv.scene" becomes "03-Liv".
    std::string nome = voce.substr(voce.find_last_of('/') + 1);
    if (auto punto = nome.find_last_of('.'); punto != std::string::npos) nome.erase(punto);
    return nome;
}

}  // namespace

// Pads to two digits: 3 gives "03-Liv" and 12 gives "12-Liv". selezionaPianeta looks this name up
// among those from leggiSceneNelBuild, so both must keep the same form.
std::string LancioLivello::nomeScenaPianeta(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n) + "-Liv";
}

std::optional<int> LancioLivello::numeroPianeta(const std::string& nomePulsante) {
    if (!text::startsWith(nomePulsante, "Planet")) return std::nullopt;
    // The number starts after the six letters of "Planet": "Planet7" gives 7, while "Planet0"
    // falls outside the range and gives nothing.
    auto n = text::parseInt(std::string_view(nomePulsante).substr(6));
    if (!n || *n < 1 || *n > NumeroPianeti) return std::nullopt;
    return n;
}

// caricaSalvataggi comes early because later steps use the record without a null test. Objects are
// found before they are needed: the panel's toggles before their setup, the planet buttons before
// they are drawn, the hangar button before aggiornaFrecce animates it. The final 1 is the scroll
// position at the top of the list.
void LancioLivello::start() {
    Time::setTargetFrameRate(60);
    caricaSalvataggi();
    Time::setTimeScale(1);
    trovaPannello();
    collegaHangar();
    preparaInterruttori();
    collegaPianeti();
    preparaPianeti();
    collegaIndietro();
    leggiSceneNelBuild();
    aggiornaFrecce(1);
}

void LancioLivello::caricaSalvataggi() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi) {
        // Without the scene's holder the list still shows and plays from a fresh record.
        Log::error("LancioLivello: no save manager on \"GameController\"; using a new one");
        salvataggi = std::make_shared<GestoreSalvataggi>();
    }
    salvataggi->carica();
}

void LancioLivello::trovaPannello() {
    frecciaSu = figlioDelPannello("FrecciaUp");
    frecciaGiu = figlioDelPannello("FrecciaDown");
    toggleTuttiAttivi = figlioDelPannello("TuttiAttivi");
    toggleTestBoss = figlioDelPannello("TestBoss");
}

void LancioLivello::collegaHangar() {
    if (GameObject* h = GameObject::find("Hangar"); h && h->getComponent<Button>()) {
        pulsanteHangar = h->getComponent<Button>();
        collega(pulsanteHangar->onClick, *this, &LancioLivello::apriHangar);
    } else {
        Log::error("LancioLivello: the button \"Hangar\" is missing");
    }
}

void LancioLivello::preparaInterruttori() {
    const bool debug = salvataggi->record.ModalitaDebug;
    const auto sviluppo = salvataggi->record.sviluppo();
    auto preparaInterruttore = [&](GameObject* go, bool valore, void (LancioLivello::*azione)(bool)) {
        Toggle* t = go ? go->getComponent<Toggle>() : nullptr;
        if (!t) return;
        // The toggles are visible only in debug mode, but their value and handler are set either
        // way.
        go->setActive(debug);
        // Set without notifying and before the handler is added, so that the setup itself does not
        // cause a save.
        t->setIsOnWithoutNotify(valore);
        collega(t->onValueChanged, *this, azione);
    };
    preparaInterruttore(toggleTuttiAttivi.get(), sviluppo.mostraTuttiPianeti, &LancioLivello::cambiaTuttiAttivi);
    preparaInterruttore(toggleTestBoss.get(), sviluppo.vaiAlBoss, &LancioLivello::cambiaTestBoss);
}

void LancioLivello::collegaPianeti() {
    for (int n = 1; n <= NumeroPianeti; ++n) {
        const std::string nome = "Planet" + std::to_string(n);
        GameObject* go = GameObject::find(nome);
        Button* b = go ? go->getComponent<Button>() : nullptr;
        if (!b) {
            Log::error("LancioLivello: the planet button \"" + nome + "\" is missing");
            continue;
        }
        // Slot n - 1 holds planet n. A missing button leaves its slot empty, and preparaPianeti
        // passes over it.
        pulsantiPianeta[n - 1] = b;
        // The listener keeps a Ref and tests it at the click, so it does not use a button that has
        // since been destroyed.
        Ref<Button> rb(b);
        b->onClick.addListener(guardato(*this, [this, rb] {
            if (rb) selezionaPianeta(*rb);
        }));
    }
}

void LancioLivello::collegaIndietro() {
    if (GameObject* go = GameObject::find("Indietro"); go && go->getComponent<Button>()) {
        pulsanteIndietro = go->getComponent<Button>();
        collega(pulsanteIndietro->onClick, *this, &LancioLivello::indietro);
    } else {
        Log::error("LancioLivello: the button \"Indietro\" is missing");
    }
}

void LancioLivello::leggiSceneNelBuild() {
    sceneNelBuild.clear();
    const auto& build = SceneManager::buildScenes();
    // Entry 0 of the build is left out, so a level placed there would not be found by
    // selezionaPianeta.
    for (std::size_t i = 1; i < build.size(); ++i) sceneNelBuild.push_back(nomeSenzaPercorso(build[i]));
}

void LancioLivello::preparaPianeti() {
    for (int n = 1; n <= NumeroPianeti; ++n)
        if (Button* b = pulsantiPianeta[n - 1].get()) preparaPianeta(n, *b);
}

void LancioLivello::preparaPianeta(int n, Button& pulsante) {
    const Persistenti& r = salvataggi->record;
    GameObject& go = pulsante.gameObject();
    GameObject* lucchetto = figlio(&go, "Lucchetto");
    Animator* animatore = go.getComponent<Animator>();
    // The list is indexed by the planet number itself, so planet n needs at least n + 1 entries;
    // with a shorter list the planet counts as not active.
    const bool attivo = n < static_cast<int>(r.PianetaDiGioco.size()) && r.PianetaDiGioco[n].Attivo;
    auto apri = [&] {
        mostra(lucchetto, false);
        if (animatore) animatore->setEnabled(true);
    };

    // The record decides the look, except for a planet that is not active while all planets are to
    // be shown: the else branch opens that one.
    if (!r.sviluppo().mostraTuttiPianeti || attivo) {
        mostra(lucchetto, !attivo);
        if (animatore) animatore->setEnabled(attivo);
        // Planet 1 is open from the start, and a later one opens once the planet before it has a
        // score. With 500 points on planet 2, planet 3 loses its lock and is animated even if not
        // active; with 0 points it keeps the lock and turns dark.
        if (n == 1 || r.punteggioPianeta(true, n - 1) > 0)
            apri();
        else if (!attivo)
            tingi(&go, kPianetaChiuso);

        const std::int64_t punti = r.punteggioPianeta(true, n);
        if (punti > 0) {
            GameObject* stelle = figlio(&go, "Stelle");
            mostra(stelle, attivo);
            GameObject* testo = figlio(&go, "Stelle/Punti");
            if (Text* t = testo ? testo->getComponent<Text>() : nullptr) t->text = std::to_string(punti);
            // The first case falls through on purpose: one medal dims the second and third star,
            // two dim only the third, and other counts dim none.
            switch (r.medaglieDelPianeta(n)) {
                case 1:
                    tingi(figlio(&go, "Stelle/Star2"), kStellaMancante);
                    [[fallthrough]];
                case 2:
                    tingi(figlio(&go, "Stelle/Star3"), kStellaMancante);
                    break;
                default:
                    break;
            }
        }
    } else {
        apri();
        // Clears the dark tint that an earlier pass may have left, as when cambiaTuttiAttivi draws
        // the list again.
        tingi(&go, Color::white());
    }
}

void LancioLivello::selezionaPianeta(Button& pulsante) {
    Persistenti& r = salvataggi->record;
    r.RiproponiRisultati = true;
    const auto sviluppo = r.sviluppo();
    GameObject* lucchetto = figlio(&pulsante.gameObject(), "Lucchetto");
    // The lock object itself is the gate, so what preparaPianeta last showed decides whether the
    // press goes on.
    if (lucchetto && lucchetto->activeSelf() && !sviluppo.mostraTuttiPianeti) return;

    const auto n = numeroPianeta(pulsante.gameObject().name());
    if (!n) {
        Log::error("LancioLivello: \"" + pulsante.gameObject().name() + "\" is no planet button");
        return;
    }
    const std::string scena = nomeScenaPianeta(*n);
    const std::int64_t punti = r.punteggioPianeta(true, *n);

    // A planet with 800 points opens "Risultati"; with `vaiAlBoss` on, it goes on to the level
    // like a planet without a score.
    if (!sviluppo.vaiAlBoss && punti > 0) {
        r.Livellooo = *n;
        // Planet 1 is the first of the run: its score never raises the running total.
        if (*n >= 2 && r.PunteggioMaster < punti) r.PunteggioMaster = punti;
        CaricamentoLivello::scenaDaCaricare = scena;
        salvataggi->salva();
        SceneManager::loadScene("Risultati");
        return;
    }
    // Checked before the fields below are written, so a level absent from the build leaves the
    // scene to load and the last level played as they were.
    if (std::find(sceneNelBuild.begin(), sceneNelBuild.end(), scena) == sceneNelBuild.end()) {
        Log::warning("LancioLivello: the level \"" + scena + "\" is not in the build");
        return;
    }
    CaricamentoLivello::scenaDaCaricare = scena;
    r.UltimoLivelloGiocato = scena;
    salvataggi->salva();
    SceneManager::loadScene("Caricamento");
}

void LancioLivello::OnValueChanged() {
    if (!vistaPianeti) {
        Log::error("LancioLivello: OnValueChanged needs the scroll view in \"vistaPianeti\"");
        return;
    }
    aggiornaFrecce(vistaPianeti->normalizedPosition().y);
}

// The up arrow's image doubles as the memory of where the list was, so the animation and the
// particles change when the threshold is crossed and not at each scroll event.
void LancioLivello::aggiornaFrecce(float y) {
    if (y < SogliaCima) {
        if (!immagineAccesa(frecciaSu.get())) {
            mostraImmagine(frecciaSu.get(), true);
            playAnimazione(pulsanteHangar.get(), "FadeHangar");
            accendiParticelle(false);
        }
    } else if (immagineAccesa(frecciaSu.get()) || !hangarMostrato) {
        // Lets the first call at the top play the entrance even when the arrow is already off;
        // later calls there find this set and change nothing.
        hangarMostrato = true;
        mostraImmagine(frecciaSu.get(), false);
        playAnimazione(pulsanteHangar.get(), "FadeHangarIn");
        accendiParticelle(true);
    }
    mostraFrecciaGiu(y);
}

void LancioLivello::mostraFrecciaGiu(float y) {
    // The down arrow goes out only when y is no longer above 0, at the bottom of the list.
    mostraImmagine(frecciaGiu.get(), y > 0);
}

void LancioLivello::accendiParticelle(bool accese) {
    GameObject* p = particelleHangar.get();
    if (!p) return;
    if (auto* ps = p->getComponent<ParticleSystem>()) ps->emissionEnabled = accese;
    for (Transform* ch : p->transform().children())
        if (auto* ps = ch->gameObject().getComponent<ParticleSystem>()) ps->emissionEnabled = accese;
}

// Switches the image component and not its object; immagineAccesa reads the same state back for
// aggiornaFrecce.
void LancioLivello::mostraImmagine(GameObject* oggetto, bool visibile) {
    if (Image* im = oggetto ? oggetto->getComponent<Image>() : nullptr) im->setEnabled(visibile);
}

bool LancioLivello::immagineAccesa(GameObject* oggetto) {
    Image* im = oggetto ? oggetto->getComponent<Image>() : nullptr;
    // A missing object or image counts as off.
    return im && im->enabled();
}

void LancioLivello::apriHangar() {
    AvviaDissolvenza::Dissolvi("Hangar", kNeroOpaco, kEntrata, kUscita);
}

void LancioLivello::indietro() {
    AvviaDissolvenza::Dissolvi("Start", kNeroOpaco, kEntrata, kUscita);
}

// The list is drawn again at once because locks and tints depend on this value: when it is
// switched off, planets not yet open get their lock and dark tint back.
void LancioLivello::cambiaTuttiAttivi(bool attivi) {
    salvataggi->record.mostraTuttiPianeti = attivi;
    salvataggi->salva();
    preparaPianeti();
}

// No redraw is needed, since selezionaPianeta reads the value at the next press.
void LancioLivello::cambiaTestBoss(bool attivo) {
    salvataggi->record.vaiAlBoss = attivo;
    salvataggi->salva();
}

}  // namespace zv
