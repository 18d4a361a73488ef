/*
 * Judges a finished level and shows its result: start loads the record, works out stars and bonus,
 * fills the labels and stores a better score; update then counts the figures up, and the stars
 * follow on timers. Everything reads `salvataggi->record`, so caricaSalvataggi has to run first,
 * as it leaves the pointer non-null. With `RiproponiRisultati` set, the stored result is shown at
 * once, with no judging, storing or counting. The replay and next buttons pass the level's scene
 * name on through `CaricamentoLivello::scenaDaCaricare`.
 */
#include "screens/GestisciRisultati.hpp"

#include <algorithm>

#include "fx/SorgenteSuoni.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

namespace {

constexpr std::int64_t kBonusTutteStelle = 10000;
constexpr std::int64_t kFasciaStelle = 20;  // per cent below the reference that still gives 2 stars
constexpr std::int64_t kPassoPunti = 700;
// Shorter than a frame: at 60 frames per second a frame lasts about 0.017 s, so a score gains its
// 700 on every frame.
constexpr float kAttesaPunti = 0.005f;
constexpr std::int64_t kPassoRaccolti = 4;
constexpr float kAttesaRaccolti = 0.05f;
constexpr float kAttesaTick = 0.07f;
constexpr float kVolumeTick = 0.3f;
constexpr float kVolumeStella = 1.0f;
const Color kStellaSpenta{0.3f, 0.3f, 0.3f, 1};

const char* const kStelle[3] = {"Stella1", "Stella2", "Stella3"};

std::string testoDi(const char* chiave) {
    return Localization::instance().get(chiave);
}

std::string punti(std::int64_t valore) {
    // Pads to nine digits, so the width holds while the score counts up: 12345 becomes 000012345.
    return text::format("{0:000000000}", valore);
}

std::string riga(const char* chiave, const std::string& valore) {
    return testoDi(chiave) + "  " + valore;
}

// A child of "Canvas" by path, inactive ones too.
GameObject* sottoCanvas(std::string_view percorso) {
    GameObject* canvas = GameObject::find("Canvas");
    Transform* t = canvas ? canvas->transform().find(percorso) : nullptr;
    if (!t) Log::error("GestisciRisultati: \"Canvas/" + std::string(percorso) + "\" is missing");
    return t ? &t->gameObject() : nullptr;
}

Text* testoSottoCanvas(const char* nome) {
    GameObject* go = sottoCanvas(nome);
    Text* t = go ? go->getComponent<Text>() : nullptr;
    // Logged only when the object exists, because sottoCanvas has already reported a missing one.
    if (go && !t) Log::error(std::string("GestisciRisultati: \"") + nome + "\" has no Text");
    return t;
}

void mostra(const Ref<GameObject>& go, bool visibile) {
    if (go) go->setActive(visibile);
}

}  // namespace

bool GestisciRisultati::riproponi() const {
    return salvataggi && salvataggi->record.RiproponiRisultati;
}

void GestisciRisultati::start() {
    Time::setTargetFrameRate(60);
    caricaSalvataggi();
    Services::playGames().configure();
    Services::playGames().activate();
    trovaOggetti();
    // The flag picks the set of figures asked of the record from here on: true for the stored
    // result, false for the one just played.
    const bool salvato = riproponi();
    if (salvato) {
        scrivi(scritta, testoDi("Start.ScrittaPunteggi2"));
    } else {
        // The stars have to be settled before spegniStelleMancanti reads the medals, and the malus
        // and bonus applied before scriviCifre copies the scores.
        calcolaStelle();
        bonusTutteStelle();
    }
    spegniStelleMancanti(salvato);
    if (salvato) mostraSubitoStelle();
    scriviCifre(salvato);
    livelloSuccessivo = salvataggi->record.Livellooo + 1;
    if (!salvato) chiediClassifica();
    mostraBottoni();
    // Comes after mostraBottoni, which takes a stored score of 1 or more as "already played".
    // Storing first would make a first win look like a replay and hide the next-planet button.
    if (!salvato) memorizzaRisultato();
    avviaConteggio();
}

void GestisciRisultati::caricaSalvataggi() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi) {
        // Without the record there is nothing to judge; a fresh one keeps the screen usable.
        Log::error("GestisciRisultati: no save manager in the scene; the result cannot be read or stored");
        salvataggi = std::make_shared<GestoreSalvataggi>();
    } else {
        salvataggi->carica();
    }
}

void GestisciRisultati::bonusTutteStelle() {
    Persistenti& p = salvataggi->record;
    if (p.TutteStelleGiaMostrato || !p.tutteStelle()) return;
    // Added after calcolaStelle has judged the level, so the bonus does not raise the star count.
    // It goes to both the level score and the running total, which keeps the two in step.
    p.pianetaTemporaneo.UltimoPunteggioMaturato += kBonusTutteStelle;
    p.PunteggioMasterTemporaneo += kBonusTutteStelle;
}

// Stars not earned are shown too, dimmed and without their light.
void GestisciRisultati::spegniStelleMancanti(bool salvato) {
    stelleOttenute = salvataggi->record.medaglie(salvato);
    if (stelleOttenute != 1 && stelleOttenute != 2) return;
    // `i` starts at the first star not earned: with 1 star, indices 1 and 2 are dimmed; with 2
    // stars, only index 2.
    for (int i = stelleOttenute; i < 3; ++i) {
        if (Image* img = stelle[i] ? stelle[i]->getComponent<Image>() : nullptr) img->color = kStellaSpenta;
        mostra(luciStelle[i], false);
    }
}

// Runs the steps of the timed sequence in one go, except mostraTutteStelle. It needs
// `stelleOttenute`, which mostraGiudizio reads, so it comes after spegniStelleMancanti.
void GestisciRisultati::mostraSubitoStelle() {
    for (auto& s : stelle)
        if (s) s->transform().setLocalScale({1, 1, 0});
    mostraRaggi();
    mostraPrimaStella();
    mostraSecondaStella();
    mostraTerzaStella();
    mostraGiudizio();
}

void GestisciRisultati::scriviCifre(bool salvato) {
    const Persistenti& p = salvataggi->record;
    // A tie goes to the even second: 62.5 is shown as 62 and 63.5 as 64.
    const double secondi = text::roundHalfEven(p.tempoConclusione(salvato));
    scrivi(durataLivello, riga("Start.DurataLivello", std::to_string(static_cast<std::int64_t>(secondi))));
    // These four finals are kept as members because update counts towards them and compares
    // against them to know when it is done.
    totaleFinale = salvato ? p.PunteggioMaster : p.PunteggioMasterTemporaneo;
    livelloFinale = p.punteggio(salvato);
    fruttiFinali = p.frutti(salvato);
    preziosiFinali = p.diamanti(salvato);
    scrivi(punteggioTotale, riga("Start.PunteggioTot", punti(totaleFinale)));
    scrivi(punteggioLivello, riga("Start.PunteggioLiv", punti(livelloFinale)));
    scrivi(fruttiGustati, riga("Start.FruttiGustati", std::to_string(fruttiFinali)));
    scrivi(preziosiRaccolti, riga("Start.PreziosiRaccolti", std::to_string(preziosiFinali)));
    scrivi(combos, riga("Start.Combos", rigaCombo(p, salvato)));
    const std::int32_t perse = p.vitePerse(salvato);
    scrivi(vitePerse, riga("Start.VitePerse", std::to_string(perse)));
    // The malus label is switched on only for a new result with at least one life lost.
    if (!salvato && perse >= 1 && malus) {
        // The figure is the malus per life, as the rule reads, not the total taken.
        malus->text = testoDi("Start.Malus") + " " + std::to_string(malusPerVita);
        malus->setEnabled(true);
    }
}

void GestisciRisultati::chiediClassifica() {
    if (!salvataggi->record.LoggatoGplay || DeviceInfo::isEditor()) return;
    Services::playGames().authenticate(guardato(*this, &GestisciRisultati::inviaPunteggioClassifica));
}

// Replay only on the last planet or one already played; otherwise the next planet too.
void GestisciRisultati::mostraBottoni() {
    const Persistenti& p = salvataggi->record;
    // Levels are numbered from 0, so with 20 planets level 19 is the last: its successor, 20,
    // equals the size.
    const bool ultimo = livelloSuccessivo == static_cast<std::int32_t>(p.PianetaDiGioco.size());
    const bool giaGiocato = p.punteggioPianeta(true, p.Livellooo) >= 1;
    const bool prossimo = !ultimo && !giaGiocato;
    mostra(bottoneRigioca, true);
    mostra(bottoneProssimo, prossimo);
    mostra(luceBottone1, prossimo);
    mostra(luceBottone2, prossimo);
    // With the next-planet button hidden, the replay button moves to x 0 and keeps its height.
    if (!prossimo && bottoneRigioca) {
        Vec3 pos = bottoneRigioca->transform().localPosition();
        pos.x = 0;
        bottoneRigioca->transform().setLocalPosition(pos);
    }
}

// The result replaces the stored one only when it beats it.
void GestisciRisultati::memorizzaRisultato() {
    Persistenti& p = salvataggi->record;
    const std::int64_t nuovo = p.punteggio(false);
    const std::int64_t vecchio = p.punteggio(true);
    // An equal score does not replace the old one. A stored score below 1 means there was no
    // earlier result, which selects the first text instead of the one for a beaten record.
    if (nuovo > vecchio) {
        scrivi(scritta, testoDi(vecchio < 1 ? "Start.ScrittaPunteggi2" : "Start.ScrittaPunteggi"));
        p.salvaRisultatoPianeta();
        p.PunteggioMaster = p.PunteggioMasterTemporaneo;
        p.impostaDifficoltaUsata(p.difficolta);
        salvataggi->salva();
    } else {
        scrivi(scritta, testoDi("Start.ScrittaPunteggi3"));
    }
}

void GestisciRisultati::trovaOggetti() {
    auto oggetto = [](const char* nome) -> Ref<GameObject> { return sottoCanvas(nome); };
    pannelloInfinito = oggetto("LivInfinitoAttivato");

    // Accepts a null object, so a missing button ends in a log line and the rest of the screen is
    // still set up.
    auto collegaBottone = [this](GameObject* go, const char* nome, void (GestisciRisultati::*azione)()) {
        Button* b = go ? go->getComponent<Button>() : nullptr;
        if (b)
            collega(b->onClick, *this, azione);
        else
            Log::error(std::string("GestisciRisultati: \"") + nome + "\" is missing or has no Button");
    };
    // Looked up by name in the whole scene, while the other two buttons are looked up under
    // "Canvas".
    collegaBottone(GameObject::find("ButtonEsci"), "ButtonEsci", &GestisciRisultati::tornaAiLivelli);
    bottoneRigioca = oggetto("ButtonRigioca");
    collegaBottone(bottoneRigioca.get(), "ButtonRigioca", &GestisciRisultati::rigioca);
    bottoneProssimo = oggetto("ButtonProxPianeta");
    collegaBottone(bottoneProssimo.get(), "ButtonProxPianeta", &GestisciRisultati::prossimoPianeta);

    durataLivello = testoSottoCanvas("DurataLivello");
    punteggioTotale = testoSottoCanvas("PunteggioTotale");
    punteggioLivello = testoSottoCanvas("PunteggioLivello");
    fruttiGustati = testoSottoCanvas("FruttiGustati");
    preziosiRaccolti = testoSottoCanvas("PreziosiRaccolti");
    combos = testoSottoCanvas("Combos");
    giudizio = testoSottoCanvas("Giudizio");
    scritta = testoSottoCanvas("Scritta");
    vitePerse = testoSottoCanvas("VitePerse");
    malus = testoSottoCanvas("Malus");

    tutteStelle = oggetto("AllStars");
    mostra(tutteStelle, false);
    for (int i = 0; i < 3; ++i) {
        stelle[i] = sottoCanvas(std::string("Stelle/") + kStelle[i]);
        // The light is a child of its star, so it is searched for only when the star was found;
        // otherwise its slot becomes null, which mostra accepts.
        Transform* luce = stelle[i] ? stelle[i]->transform().find("Luce") : nullptr;
        if (stelle[i] && !luce) Log::error(std::string("GestisciRisultati: \"") + kStelle[i] + "/Luce\" is missing");
        luciStelle[i] = luce ? &luce->gameObject() : nullptr;
    }
    raggi = oggetto("Raggi");
    luceBottone1 = oggetto("LuceButton1");
    luceBottone2 = oggetto("LuceButton2");

    scrivi(giudizio, "");
    // The `zv::` is needed: inside the class the plain name means the member, which hides the
    // function.
    sorgenteSuoni = zv::sorgenteSuoni();
    if (!sorgenteSuoni) Log::warning("GestisciRisultati: no \"OrigineAudioSuoni\" source; the screen is silent");
}

void GestisciRisultati::scrivi(const Ref<Text>& testo, const std::string& valore) {
    // Labels that trovaOggetti did not find stay null and are skipped here, so callers need no
    // check of their own.
    if (testo) testo->text = valore;
}

// Takes the malus for lost lives from the score, writes it back and judges the stars on the
// reduced value. If the malus were 500 per life, two lost lives would turn 3000 into 2000, while a
// score of 800 would fall to -200 and so stay 800.
void GestisciRisultati::calcolaStelle() {
    Persistenti& p = salvataggi->record;
    const std::int64_t riferimento = p.punteggioMaster(false);
    const std::int64_t punteggio = p.punteggio(false);
    const std::int64_t perse = p.vitePerse(false);

    // A malus bigger than the score is dropped whole, not clamped.
    std::int64_t s = punteggio - malusPerVita * perse;
    if (s < 0) s = punteggio;
    p.impostaPunteggio(s);

    // The running total pays for three lives at most, and never goes to zero or below.
    const std::int64_t t = p.PunteggioMasterTemporaneo - malusPerVita * std::min<std::int64_t>(perse, 3);
    if (t > 0) p.PunteggioMasterTemporaneo = t;

    p.impostaMedaglie(stellePer(s, riferimento));
}

// With a reference of 10000, a score of 10000 or more gives 3 stars, 8000 to 9999 gives 2 and
// anything lower gives 1; the result is never 0. The product is taken before the division because
// 20 / 100 alone would be 0 in integers.
std::int32_t GestisciRisultati::stellePer(std::int64_t punteggio, std::int64_t riferimento) {
    if (punteggio >= riferimento) return 3;
    if (punteggio >= riferimento - riferimento * kFasciaStelle / 100) return 2;
    return 1;
}

// Lists the combos that occurred, from 3 to 10, with `n - 3` as the index into the prefixes. Two
// combos of 3 and one of 5 give "X3: 2 X5: 1 ", and none at all gives "0".
std::string GestisciRisultati::rigaCombo(const Persistenti& p, bool salvato) {
    static const char* const prefissi[] = {"X3: ", "X4: ", "X5: ", "X6: ", "X7: ", "X8: ", "X9 ", "X10: "};
    std::string riga;
    for (std::int32_t n = 3; n <= 10; ++n) {
        const std::int32_t quante = p.comboX(salvato, n);
        if (quante >= 1) riga += prefissi[n - 3] + std::to_string(quante) + " ";
    }
    return riga.empty() ? "0" : riga;
}

void GestisciRisultati::avviaConteggio() {
    if (riproponi()) return;
    for (const Ref<Text>* t : {&punteggioTotale, &punteggioLivello, &fruttiGustati, &preziosiRaccolti}) scrivi(*t, "0");
    conteggioAttivo = true;
    // The total starts from its value before this level: with a total of 50000 and a level score
    // of 8000 it counts from 42000, covering the same distance as the level's own counter.
    totaleMostrato = totaleFinale - livelloFinale;
}

// Moves one counter by at most one step per call and returns true once it rests on its final
// value. A step may pass the target, and the next call brings it back: for 1000 in steps of 700 it
// goes 700, 1400, then 1000. That exact landing is what lets update compare with equality.
bool GestisciRisultati::avanza(std::int64_t& mostrato, std::int64_t finale, float& attesa, float passo,
                               std::int64_t quanto, const Ref<Text>& testo, const char* chiave, bool punteggio) {
    auto valore = [punteggio](std::int64_t v) { return punteggio ? punti(v) : std::to_string(v); };
    if (mostrato < finale) {
        attesa += Time::deltaTime();
        if (attesa >= passo) {
            mostrato += quanto;
            scrivi(testo, riga(chiave, valore(mostrato)));
            attesa = 0;
        }
        return false;
    }
    mostrato = finale;
    scrivi(testo, riga(chiave, valore(finale)));
    return true;
}

void GestisciRisultati::update() {
    if (!conteggioAttivo) return;
    // Tested before the counters move, so the stars are scheduled on the update after the last
    // counter has landed.
    if (totaleMostrato == totaleFinale && livelloMostrato == livelloFinale && fruttiMostrati == fruttiFinali &&
        preziosiMostrati == preziosiFinali) {
        programmaStelle();
        // Lowered at once so the star sequence is scheduled a single time. The rest of this pass
        // only writes the final figures again.
        conteggioAttivo = false;
    }
    // One timer serves all four counters, so the tick sounds at most every 0.07 s however many are
    // still running.
    attesaTick += Time::deltaTime();
    if (attesaTick >= kAttesaTick) {
        suonaClip(suonoConteggio, kVolumeTick);
        attesaTick = 0;
    }
    avanza(totaleMostrato, totaleFinale, attesaTotale, kAttesaPunti, kPassoPunti, punteggioTotale, "Start.PunteggioTot",
           true);
    avanza(livelloMostrato, livelloFinale, attesaLivello, kAttesaPunti, kPassoPunti, punteggioLivello,
           "Start.PunteggioLiv", true);
    avanza(fruttiMostrati, fruttiFinali, attesaFrutti, kAttesaRaccolti, kPassoRaccolti, fruttiGustati,
           "Start.FruttiGustati", false);
    avanza(preziosiMostrati, preziosiFinali, attesaPreziosi, kAttesaRaccolti, kPassoRaccolti, preziosiRaccolti,
           "Start.PreziosiRaccolti", false);
}

// The delays all run from this call, not from one another, so changing one leaves the others in
// place. The strings name methods of this class and have to follow any renaming.
void GestisciRisultati::programmaStelle() {
    invoke("mostraPrimaStella", 0.3f);
    invoke("mostraSecondaStella", 0.6f);
    invoke("mostraTerzaStella", 0.9f);
    invoke("mostraRaggi", 1.2f);
    invoke("mostraGiudizio", 1.9f);
    invoke("mostraTutteStelle", 2.3f);
}

void GestisciRisultati::mostraStella(int i) {
    mostra(stelle[i], true);
    suonaClip(suonoStella, kVolumeStella);
}

void GestisciRisultati::mostraPrimaStella() {
    mostraStella(0);
}
void GestisciRisultati::mostraSecondaStella() {
    mostraStella(1);
}
void GestisciRisultati::mostraTerzaStella() {
    mostraStella(2);
}
void GestisciRisultati::mostraRaggi() {
    mostra(raggi, true);
}

void GestisciRisultati::mostraGiudizio() {
    // Any other count leaves the verdict empty, as trovaOggetti set it.
    switch (stelleOttenute) {
        case 3:
            scrivi(giudizio, testoDi("Start.Giudizio1"));
            break;
        case 2:
            scrivi(giudizio, testoDi("Start.Giudizio2"));
            break;
        case 1:
            scrivi(giudizio, testoDi("Start.Giudizio3"));
            break;
        default:
            break;
    }
}

// Makes the same test as bonusTutteStelle, then sets the flag and saves it, so later results bring
// neither the message nor the bonus again.
void GestisciRisultati::mostraTutteStelle() {
    Persistenti& p = salvataggi->record;
    if (p.TutteStelleGiaMostrato || !p.tutteStelle()) return;
    mostra(tutteStelle, true);
    p.TutteStelleGiaMostrato = true;
    salvataggi->salva();
}

void GestisciRisultati::suonaClip(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (sorgenteSuoni && sorgenteSuoni->enabled() && clip) sorgenteSuoni->playOneShot(clip, volume);
}

void GestisciRisultati::inviaPunteggioClassifica(bool) {
    // The order follows the stored difficulty: 0 is medium, 1 easy and 2 hard. Reordering the list
    // would send scores to the wrong board.
    static const char* const chiavi[] = {"medium", "easy", "hard"};
    const std::int32_t d = salvataggi->record.difficolta;
    // Keeps the index inside the three keys; with any other difficulty nothing is sent.
    if (d < 0 || d > 2) return;
    const auto id = Services::settings().playGames.leaderboardId(chiavi[d]);
    if (!id) {
        Log::warning(std::string("GestisciRisultati: no leaderboard \"") + chiavi[d] + "\" in the settings");
        return;
    }
    // The total is read when the sign-in answers, not when it was asked for.
    Services::playGames().reportScore(*id, salvataggi->record.PunteggioMaster, {});
}

// Pads single digits with a zero to match the scene names: 3 gives "03-Liv" and 12 gives "12-Liv".
std::string GestisciRisultati::scenaLivello(std::int32_t n) {
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n) + "-Liv";
}

void GestisciRisultati::rigioca() {
    // Set before the load, because the name travels in a static string and not as an argument of
    // loadScene.
    CaricamentoLivello::scenaDaCaricare = scenaLivello(salvataggi->record.Livellooo);
    SceneManager::loadScene("Caricamento");
}

void GestisciRisultati::prossimoPianeta() {
    const std::int32_t n = livelloSuccessivo;
    if (n >= 10) {
        CaricamentoLivello::scenaDaCaricare = scenaLivello(n);
    } else if (CaricamentoLivello::scenaEsiste(scenaLivello(n))) {
        CaricamentoLivello::scenaDaCaricare = scenaLivello(n);
    }
    // EsciCover starts this level directly when `TipoAvvio` is 1, so it is saved before the scene
    // changes.
    salvataggi->record.UltimoLivelloGiocato = CaricamentoLivello::scenaDaCaricare;
    salvataggi->salva();
    SceneManager::loadScene("Caricamento");
}

// While the endless-level panel is open, the first press only closes it and starts the count; the
// next press leaves for the level list.
void GestisciRisultati::tornaAiLivelli() {
    if (pannelloInfinito && pannelloInfinito->activeSelf()) {
        pannelloInfinito->setActive(false);
        avviaConteggio();
        return;
    }
    SceneManager::loadScene("Livelli");
}

}  // namespace zv
