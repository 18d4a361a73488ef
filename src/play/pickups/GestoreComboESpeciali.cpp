/*
 * Rewards quick runs of equal pick-ups and watches the points earned, two paths that share only
 * the scene references found at start. Pick-ups enter through registraRaccolta and gather in
 * `sequenza` until a timer calls controllaCombo, which shows, pays and closes the burst.
 * Separately, update polls two counters of Score and clears them itself, switching on the hearts
 * shooter or dropping a special fruit.
 */
#include "play/pickups/GestoreComboESpeciali.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "fx/RisorseFx.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Text.hpp"
#include "play/hud/Score.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"
#include "play/weapons/ModuloSparo.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

namespace {

constexpr int layerCollezionabili = 19;
constexpr float altezzaSpeciale = 1.6f;  // above the screen's top edge
constexpr int dimensioneTestoSpeciale = 16;
constexpr float latoFruttone = 100;

bool contiene(std::string_view testo, std::string_view parte) {
    return testo.find(parte) != std::string_view::npos;
}

// A null parent gives null, so a failed find can be passed straight in.
GameObject* figlioDi(GameObject* padre, std::string_view nome) {
    Transform* t = padre ? padre->transform().find(nome) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

GestoreComboESpeciali* GestoreComboESpeciali::diScena() {
    GameObject* gc = GameObject::find("GameController");
    return gc ? gc->getComponent<GestoreComboESpeciali>() : nullptr;
}

void GestoreComboESpeciali::start() {
    // Has to come first: the lines below read `score` and `gestore`, which it fills.
    trovaOggetti();
    sequenza = SequenzaCombo{};
    // Points counted before this moment do not weigh on the first hearts check.
    if (Score* s = score.get()) s->azzeraPuntiSpeciali();
    raccogliSpeciali();
    lanciaCuori = figlioDi(GameObject::find("Main Camera"), "MandaCuoricini");
}

void GestoreComboESpeciali::trovaOggetti() {
    gestore = Gestore::diScena();
    fruttoneCombo = figlioDi(GameObject::find("CanvasScreen"), "FruttoneCombo");
    if (!fruttoneCombo) Log::error("GestoreComboESpeciali: no \"FruttoneCombo\" under \"CanvasScreen\"");
    tabellone = UsaTabellone::diScena();
    score = Score::diScena();
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    canvasMondo = GameObject::findWithTag("CanvasWorld");
}

// The special big fruits are the level's pre-loaded objects whose names end in "Big".
void GestoreComboESpeciali::raccogliSpeciali() {
    const Gestore* g = gestore.get();
    if (!g) return;
    // Names are appended to whatever the settings already put in the list.
    for (const PrecaricoPool& p : g->precarichiOggetti)
        if (p.nome.ends_with("Big")) specialiDisponibili.push_back(p.nome);
}

// ---- bursts ----

void GestoreComboESpeciali::registraRaccolta(GameObject* oggetto) {
    if (!oggetto || oggetto->layer() != layerCollezionabili) return;
    if (const auto* c = oggetto->getComponent<GestoreDannoCollez>()) aggiungiAllaCombo(oggetto->name(), c->punti);
}

std::string GestoreComboESpeciali::tipoDi(std::string_view nome) {
    std::string tipo(nome);
    // Repeated suffixes are all removed, 7 characters each: "Mela_2(Clone)(Clone)" becomes
    // "Mela_2", then "Mela".
    for (auto at = tipo.find("(Clone)"); at != std::string::npos; at = tipo.find("(Clone)")) tipo.erase(at, 7);
    if (auto at = tipo.find('_'); at != std::string::npos) tipo.erase(at);
    return tipo;
}

void GestoreComboESpeciali::aggiungiAllaCombo(std::string_view nome, std::int32_t punti) {
    // These return before the timer is armed, so they neither open a burst nor start an
    // evaluation.
    for (std::string_view escluso : {"MissiliARicerca", "Potenziamento", "Energia"})
        if (contiene(nome, escluso)) return;
    const std::string tipo = tipoDi(nome);
    if (sequenza.nome.empty()) sequenza.nome = tipo;
    // Another kind is ignored without closing the burst: Mela, Pera, Mela, Mela inside the window
    // still counts three Mela.
    if (tipo == sequenza.nome) {
        sequenza.tempi.push_back(Time::time());
        sequenza.punti.push_back(punti);
    }
    // Armed only when none is pending, so later pick-ups do not extend the window.
    if (!isInvoking("controllaCombo")) invoke("controllaCombo", ritardoValutazione);
}

void GestoreComboESpeciali::controllaCombo() {
    const int n = static_cast<int>(sequenza.tempi.size());
    // Both limits are included; 2 or 11 pick-ups pay nothing and show nothing.
    if (n >= minimoCombo && n <= massimoCombo) {
        mostraFruttoneCombo(sequenza.nome);
        paga(n);
    }
    // Closed last because the picture and the payment read `sequenza`, and closed whatever the
    // count, so that the next pick-up can open a burst of another kind.
    chiudiSequenza();
}

void GestoreComboESpeciali::chiudiSequenza() {
    sequenza.nome.clear();
    sequenza.tempi.clear();
    sequenza.punti.clear();
}

void GestoreComboESpeciali::paga(int n) {
    std::int32_t somma = 0;
    for (std::int32_t p : sequenza.punti) somma += p;
    // Three pick-ups of 50 points sum to 150 and pay 450.
    const std::int32_t bonus = 3 * somma;
    // The number passed with the message is the count capped at 5, so 7 pick-ups pass 5 while the
    // text still says X7.
    if (UsaTabellone* t = tabellone.get())
        t->mostraMessaggio(testoCombo(sequenza.nome, n, bonus), n < 5 ? n : 5, false, false);
    if (Score* s = score.get()) s->aggiungiPunti(bonus);
    if (salvataggi) salvataggi->record.aggiungiCombo(n);
    riportaObiettivo(n);
}

std::string GestoreComboESpeciali::testoCombo(const std::string& tipo, int n, std::int32_t bonus) {
    return "COMBO!<br>" + nomeLocalizzato(tipo) + " X" + std::to_string(n) + "<br>" + std::to_string(bonus) + " " +
           Localization::instance().get("Vari.Punti");
}

// Counts 7 and 10 have their own achievement, 3 and 4 are only logged, and 5, 6, 8 and 9 fall
// through to `obiettivoCombo5`. An empty id or a player not logged in means no report.
void GestoreComboESpeciali::riportaObiettivo(int n) {
    const std::string* id = nullptr;
    if (n == 3 || n == 4)
        Log::info("Combo " + std::to_string(n));
    else if (n == 7)
        id = &obiettivoCombo7;
    else if (n == 10)
        id = &obiettivoCombo10;
    else
        id = &obiettivoCombo5;
    if (id && !id->empty() && salvataggi && salvataggi->record.LoggatoGplay)
        Services::playGames().reportProgress(*id, 100, [](bool) {});
    if (n == massimoCombo) cancelInvoke("controllaCombo");
}

void GestoreComboESpeciali::mostraFruttoneCombo(const std::string& tipo) {
    // A won level suppresses only the picture; controllaCombo goes on to pay the combo.
    if (const Gestore* g = gestore.get(); g && g->livelloVinto) return;
    GameObject* frutto = fruttoneCombo.get();
    if (!frutto) return;
    // A kind with no big picture goes without it; the combo itself is paid all the same.
    GameObject* templ = Resources::load<GameObject>(std::string(Gestore::cartellaOggetti) + tipo + "Big");
    const auto* sr = templ ? templ->getComponent<SpriteRenderer>() : nullptr;
    std::shared_ptr<Sprite> sprite = sr ? sr->sprite : nullptr;
    auto* immagine = frutto->getComponent<Image>();
    if (!sprite || !immagine) return;
    immagine->sprite = sprite;
    const float w = sprite->rect.width, h = sprite->rect.height;
    // The longer side becomes 100 and the other keeps the proportion: 200 x 50 gives 100 x 25, and
    // 50 x 200 gives 25 x 100. The size test prevents a division by zero.
    if (auto* rt = frutto->getComponent<RectTransform>(); rt && w > 0 && h > 0)
        rt->sizeDelta = w > h ? Vec2{latoFruttone, h * latoFruttone / w} : Vec2{w * latoFruttone / h, latoFruttone};
    if (auto* anim = frutto->getComponent<ApplicaAnimazione>()) {
        anim->MostraOggetto();
        anim->Riproduci("", true, false);
    }
}

std::string GestoreComboESpeciali::nomeLocalizzato(const std::string& tipo) {
    static const std::array<std::pair<const char*, const char*>, 11> chiavi{{
        {"Banana", "Prendi.Banana"},
        {"Mela", "Prendi.Mela"},
        {"Pera", "Prendi.Pera"},
        {"Fragola", "Prendi.Fragola"},
        {"Ciliegie", "Prendi.Ciliegie"},
        {"Limone", "Prendi.Limone"},
        {"Caramella", "Prendi.Caramella"},
        {"Moneta", "Prendi.Moneta"},
        {"Diamante", "Prendi.Diamante"},
        {"Pietra Verde", "Prendi.PietraVerde"},
        {"Pietra Gialla", "Prendi.PietraGialla"},
    }};
    // Stands unless a kind matches exactly; tipoDi leaves spaces alone, so "Pietra Verde" can
    // match its entry.
    const char* chiave = "Prendi.Banana";
    for (const auto& [t, k] : chiavi)
        if (tipo == t) chiave = k;
    return Localization::instance().get(chiave);
}

// ---- points watch ----

void GestoreComboESpeciali::update() {
    controllaCuoricini();
    controllaSpeciale();
}

void GestoreComboESpeciali::controllaCuoricini() {
    // Zero or less turns the check off and keeps fmod from a zero divisor. The period may be
    // fractional: 2.5 matches on frames 5, 10, 15.
    if (periodoCuoricini <= 0 || std::fmod(static_cast<double>(Time::frameCount()), periodoCuoricini) != 0) return;
    Score* s = score.get();
    if (!s) return;
    if (GameObject* cuori = lanciaCuori.get(); cuori && s->puntiSpeciali >= sogliaCuoricini)
        if (auto* gun = cuori->getComponent<ModuloSparo>()) gun->setEnabled(true);
    // Cleared at every check, reached or not, so points do not add up across checks: 60 in one and
    // 60 in the next never make 100.
    s->azzeraPuntiSpeciali();
}

void GestoreComboESpeciali::controllaSpeciale() {
    if (periodoSpeciale <= 0 || Time::frameCount() % periodoSpeciale != 0) return;
    Score* s = score.get();
    // Unlike the hearts counter, this one is left to grow until it passes the threshold; exactly
    // 10000 is not enough.
    if (!s || s->puntiCombo <= sogliaSpeciale) return;
    // Cleared before the draw, so an unlucky draw or an empty list uses up the points too.
    s->azzeraPuntiCombo();
    riseminaDaOrologio();
    const int a = Random::range(0, 100);
    // An empty list draws nothing; with one entry it is always that one, with more the last is
    // never drawn.
    if (specialiDisponibili.empty()) return;
    const int n = static_cast<int>(specialiDisponibili.size());
    const std::string nome = specialiDisponibili[static_cast<std::size_t>(Random::range(0, n - 1))];
    // The comparison includes equality: at 25, the draws 0 to 25 pass, 26 values out of 100.
    if (probabilitaSpeciale >= static_cast<float>(a)) lanciaSpeciale(nome);
}

void GestoreComboESpeciali::lanciaSpeciale(const std::string& nome) {
    GameObject* templ = Resources::load<GameObject>(std::string(Gestore::cartellaOggetti) + nome);
    if (!templ) return;
    const float alto = GeneratoreElementi::limitiSchermo().alto;
    // Centred at x 0 and above the view: with the top edge at 5 it starts at 6.6.
    GameObject* frutto = ObjectPoolSystem::Spawn(templ, {0, alto + altezzaSpeciale, 0}, Quat{});
    if (!frutto) return;
    if (GameObject* c = canvasMondo.get()) frutto->transform().setParent(&c->transform(), true);
    GameObject* testo = figlioDi(frutto, "Testo");
    // A fruit without this child still drops; only the text styling is left out.
    if (!testo) return;
    if (auto* t = testo->getComponent<Text>()) t->fontSize = dimensioneTestoSpeciale;
    if (auto* ombra = testo->getComponent<Shadow>()) ombra->effectDistance = {0.09f, -1.99f};
}

}  // namespace zv
