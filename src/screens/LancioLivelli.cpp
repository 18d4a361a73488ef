/*
 * Runs the main menu: start finds the objects by name, fills in the labels, connects the buttons
 * and then leaves the choice to the player. The timed choices go through scegli, which highlights
 * a caption, stores the scene name and starts a timer that ends in caricaScenaScelta. The version,
 * difficulty, language and menu handling share one save record, and a change made to it here is
 * saved at once. `pronto` separates the setup of the language dropdown from a later change of its
 * value. The lookup helpers return null for a missing object, and that part is then skipped.
 */
#include "screens/LancioLivelli.hpp"

#include <array>
#include <chrono>
#include <ctime>
#include <functional>

#include "platform/anim/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {
namespace {

// A null parent gives null, so a missing menu needs no test of its own before a lookup in it. The
// path may go down several levels, as in "Menu/Linguaggio/Dropdown".
GameObject* figlio(GameObject* padre, std::string_view percorso) {
    Transform* t = padre ? padre->transform().find(percorso) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

Text* testoDi(GameObject* go) {
    return go ? go->getComponent<Text>() : nullptr;
}

// Colour cycling of a caption, by the cycler's registered name: a caption without a cycler
// simply does not cycle.
void ruotaColori(GameObject* go, bool avvia) {
    if (!go) return;
    if (Component* c = go->getComponent("RuotaColoriTesto"))
        TypeRegistry::instance().callMethod(*c, avvia ? "avviaRotazione" : "fermaRotazione");
}

std::string annoCorrente() {
    std::time_t ora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm locale{};
    localtime_r(&ora, &locale);
    // tm_year counts from 1900, so 125 gives "2025"; localtime_r takes the date in the local time
    // zone.
    return std::to_string(1900 + locale.tm_year);
}

}  // namespace

// The order matters. trovaMenu must succeed first, since later steps use `canvas` and `salvataggi`
// without a test. The news check reads the stored version before memorizzaVersione overwrites it;
// the other way round the comparison would find no difference. The dropdown is set while `pronto`
// is still false.
void LancioLivelli::start() {
    Time::setTargetFrameRate(60);
    if (!trovaMenu()) return;
    if (Text* v = testoDi(GameObject::find("Versione"))) v->text = "V. " + DeviceInfo::appVersion();
    trovaOggetti();
    if (mostraNews) controllaNews();
    memorizzaVersione();
    sorgenteMusica = GameObject::find("OrigineAudioMusica");
    aggiornaEtichettaDifficolta();
    if (Text* a = testoDi(anno_.get())) a->text = annoCorrente() + " - Tarnix";
    collegaPulsanti();
    mostraLinguaMemorizzata();
    avviaAnimazioneMenu();
    pronto = true;
    // Replaces a delay set on the object, so a value given before start has no effect.
    ritardoCarica = 0.5f;
    // Ends the request that menuCompleto makes when it loads this scene again.
    CaricamentoLivello::ritornoMenuCompleto = false;
    creaBandierine();
}

bool LancioLivelli::trovaMenu() {
    canvas = GameObject::find("Canvas");
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!canvas || !salvataggi) {
        Log::error("LancioLivelli: the menu needs \"Canvas\" and \"GameController\" with its holder");
        return false;
    }
    menu_ = figlio(canvas.get(), "Menu");
    menuSlim_ = figlio(canvas.get(), "MenuSlim");
    // Both sets are active while the next steps of start run; avviaAnimazioneMenu switches the
    // slim one off again.
    if (menu_) menu_->setActive(true);
    if (menuSlim_) menuSlim_->setActive(true);
    return true;
}

// Needs a `canvas` that is not null, which start ensures by stopping when trovaMenu fails. A child
// that is not found leaves its reference empty.
void LancioLivelli::trovaOggetti() {
    animatoreMenu = canvas->getComponent<Animator>();
    anno_ = figlio(canvas.get(), "Anno");
    tendinaLingua = figlio(canvas.get(), "Menu/Linguaggio/Dropdown");
    bandierine = figlio(canvas.get(), "Bandierine");
    testoDifficolta = figlio(canvas.get(), "ButtonDifficolta/Difficolta");
    etichettaDifficolta = figlio(canvas.get(), "ButtonDifficolta/EtichettaDifficolta");
}

void LancioLivelli::memorizzaVersione() {
    salvataggi->record.versione = DeviceInfo::appVersion();
    salvataggi->salva();
}

// Each button of either set, with its handler.
void LancioLivelli::collegaPulsanti() {
    // Both sets share handlers, and a button absent from its set is passed over without a log.
    // This should run once per start, since a second run would connect the same handlers again.
    auto collegaFiglio = [this](GameObject* insieme, std::string_view nome, void (LancioLivelli::*gestore)()) {
        GameObject* go = figlio(insieme, nome);
        if (Button* b = go ? go->getComponent<Button>() : nullptr) collega(b->onClick, *this, gestore);
    };
    collegaFiglio(menu_.get(), "ButtonStart", &LancioLivelli::avviaGioco);
    collegaFiglio(menuSlim_.get(), "Start", &LancioLivelli::avviaGioco);
    collegaFiglio(menu_.get(), "ButtonStartVeloce", &LancioLivelli::avviaInfinito);
    collegaFiglio(menuSlim_.get(), "Infinito", &LancioLivelli::avviaInfinito);
    collegaFiglio(menu_.get(), "ButtonSettaggi", &LancioLivelli::apriSettaggi);
    collegaFiglio(menuSlim_.get(), "Settaggi", &LancioLivelli::apriSettaggi);
    collegaFiglio(menu_.get(), "ButtonCrediti", &LancioLivelli::apriCrediti);
    collegaFiglio(menu_.get(), "Feedback", &LancioLivelli::apriFeedback);
    collegaFiglio(menu_.get(), "ButtonPunteggio", &LancioLivelli::apriPlayGames);
    collegaFiglio(canvas.get(), "ButtonDifficolta", &LancioLivelli::apriDifficolta);
    collegaFiglio(menu_.get(), "ButtonEsci", &LancioLivelli::esci);
    collegaFiglio(menuSlim_.get(), "Esc", &LancioLivelli::esci);
    collegaFiglio(menuSlim_.get(), "Lista", &LancioLivelli::menuCompleto);
}

// Showing the stored language may run LingueSelezionata at once; `pronto` keeps it quiet.
void LancioLivelli::mostraLinguaMemorizzata() {
    // Both captions are kept because evidenziaPulsante cycles them together for kLingua.
    etichettaLingua = figlio(menu_.get(), "Linguaggio/Lingua");
    etichettaTendina = figlio(menu_.get(), "Linguaggio/Dropdown/Label");
    if (Dropdown* d = tendinaLingua ? tendinaLingua->getComponent<Dropdown>() : nullptr)
        d->setValue(salvataggi->record.Lingua);
}

// The full menu, with the slim one put away.
void LancioLivelli::avviaAnimazioneMenu() {
    if (menuSlim_) menuSlim_->setActive(false);
    // Layers are counted from 0, so using layer 3 needs at least four; with fewer, no weight or
    // animation is touched.
    if (animatoreMenu && animatoreMenu->layerCount() > 3) {
        animatoreMenu->setLayerWeight(1, 1);
        animatoreMenu->setLayerWeight(2, 0);
        animatoreMenu->setLayerWeight(3, 1);
        animatoreMenu->play("MenuMulti", 1, 0);
        animatoreMenu->play("MenuCompleto", 3, 0);
    }
}

void LancioLivelli::controllaNews() {
    news = figlio(canvas.get(), "News");
    const auto& memorizzata = salvataggi->record.versione;
    // Without a stored version there is nothing to compare, and the panel keeps the state it has
    // in the scene.
    if (!news || !memorizzata) return;
    auto confronto = text::compareVersions(*memorizzata, DeviceInfo::appVersion());
    if (!confronto) {
        Log::warning("LancioLivelli: stored version \"" + *memorizzata + "\" is no version; the news stay as they are");
        return;
    }
    // A difference in either direction shows the panel, so a stored version newer than this build
    // counts as well.
    news->setActive(*confronto != 0);
}

void LancioLivelli::aggiornaEtichettaDifficolta() {
    // Without the save manager -1 falls outside the tables, and the difficulty text keeps its
    // words and colour. The number picks the same place in both tables, so they must stay in step:
    // 0 gives DifficoltaMedio in yellow, 1 DifficoltaBase in green, 2 DifficoltaDifficile in red.
    const std::int32_t d = salvataggi ? salvataggi->record.difficolta : -1;
    static constexpr std::array<std::string_view, 3> kChiavi = {"Settaggi.DifficoltaMedio", "Settaggi.DifficoltaBase",
                                                                "Settaggi.DifficoltaDifficile"};
    static constexpr std::array<Color, 3> kColori = {Color{1, 0.92156863f, 0.015686275f, 1}, Color{0, 1, 0, 1},
                                                     Color{1, 0, 0, 1}};
    Localization& loc = Localization::instance();
    if (d >= 0 && d < 3) {
        if (Text* t = testoDi(testoDifficolta.get())) {
            t->text = loc.get("Settaggi.Difficolta") + " " + loc.get(kChiavi[static_cast<std::size_t>(d)]);
            t->color = kColori[static_cast<std::size_t>(d)];
        }
    }
    if (Text* e = testoDi(etichettaDifficolta.get())) e->text = loc.get("Start.PremiXCambiare");
}

GameObject* LancioLivelli::testoPulsante(int indice) const {
    switch (indice) {
        case kStart:
            return figlio(menu_.get(), "ButtonStart/Text");
        case kInfinito:
            return figlio(menu_.get(), "ButtonStartVeloce/Text");
        case kSettaggi:
            return figlio(menu_.get(), "ButtonSettaggi/Text");
        case kCrediti:
            return figlio(menu_.get(), "ButtonCrediti/Text");
        case kFeedback:
            return figlio(menu_.get(), "Feedback/Text");
        case kPlayGames:
            return figlio(menu_.get(), "ButtonPunteggio/Text");
        case kLingua:
            return etichettaLingua.get();
        // The numbers 4 and 7 have no entry and end here; ruotaColori ignores the null.
        default:
            return nullptr;
    }
}

void LancioLivelli::evidenziaPulsante(int indice) {
    // While the full menu is hidden no caption is cycled and the timer is not touched.
    if (!menu_ || !menu_->activeInHierarchy()) return;
    // A new highlight ends a pending load, also when it comes from the language dropdown: a
    // language picked within half a second of "Crediti" keeps the player in the menu.
    cancelInvoke("caricaScenaScelta");
    // All entries are set, not just the chosen one, so that the caption highlighted before stops
    // cycling.
    for (int voce : {kStart, kInfinito, kSettaggi, kCrediti, kFeedback, kPlayGames, kLingua}) {
        const bool scelta = voce == indice;
        ruotaColori(testoPulsante(voce), scelta);
        if (voce == kLingua) ruotaColori(etichettaTendina.get(), scelta);
    }
}

// The highlight must come before invoke, because evidenziaPulsante cancels the timer of the same
// name and would otherwise end the new one. In the full menu, "Settaggi" followed 0.3 s later by
// "Crediti" drops the first timer, and "Crediti" loads 0.5 s after its own click.
void LancioLivelli::scegli(int evidenzia, std::string scena) {
    evidenziaPulsante(evidenzia);
    scenaScelta = std::move(scena);
    invoke("caricaScenaScelta", ritardoCarica);
}

void LancioLivelli::caricaScenaScelta() {
    SceneManager::loadScene(scenaScelta);
}

void LancioLivelli::sfumaMusica() {
    if (auto* m = sorgenteMusica ? sorgenteMusica->getComponent<PellowSequencerLoops>() : nullptr) m->sfuma();
}

void LancioLivelli::avviaGioco() {
    scegli(kStart, "Livelli");
    sfumaMusica();
    // The planet list, not a level, comes next.
    CaricamentoLivello::scenaDaCaricare.clear();
}

void LancioLivelli::avviaInfinito() {
    scegli(kInfinito, "Hangar");
    sfumaMusica();
    // The hangar shows its start button only for the endless mode.
    CaricamentoLivello::scenaDaCaricare = "inf-Liv";
}

void LancioLivelli::apriSettaggi() {
    scegli(kSettaggi, "Settaggi");
}
void LancioLivelli::apriCrediti() {
    scegli(kCrediti, "Crediti");
}
void LancioLivelli::apriFeedback() {
    scegli(kFeedback, "Feedback");
}
void LancioLivelli::apriPlayGames() {
    scegli(kPlayGames, "PlayGames");
}

// The posted call captures nothing, so it does not depend on this component still existing when it
// runs.
void LancioLivelli::apriDifficolta() {
    // Next frame, and without touching a pending menu choice.
    Engine::current().post([] { SceneManager::loadScene("Settaggi"); });
}

void LancioLivelli::esci() {
    Engine::current().requestQuit();
}

// The choice goes into the record and into a flag outside it. Both are set before the load, so the
// new "Start" scene finds them in place.
void LancioLivelli::menuCompleto() {
    if (salvataggi) {
        salvataggi->record.menuCompleto = true;
        salvataggi->salva();
    }
    CaricamentoLivello::ritornoMenuCompleto = true;
    SceneManager::loadScene("Start");
}

bool LancioLivelli::linguaSenzaFont(std::string_view nome) const {
    if (!salvataggi) return true;
    // This is a substring match: a font record whose language text contains the name counts, and
    // records without a language are skipped. One match is enough to return false.
    for (const Persistenti::Linguaggio& l : salvataggi->record.tabellaFont())
        if (l.lingua && l.lingua->find(nome) != std::string::npos) return false;
    return true;
}

void LancioLivelli::LingueSelezionata() {
    Dropdown* d = tendinaLingua ? tendinaLingua->getComponent<Dropdown>() : nullptr;
    if (!d) {
        Log::error("LancioLivelli: no language dropdown");
        return;
    }
    LingueSelezionata(d->value());
}

void LancioLivelli::LingueSelezionata(int indice) {
    if (!salvataggi) return;
    if (pronto) evidenziaPulsante(kLingua);
    // Read before cambiaLingua can change the current language, because ricaricaSeFontCambia needs
    // the old name at the end.
    const std::string vecchia = Localization::instance().currentLanguage();
    // Indices 0 to 4 have a name; with another index the name stays empty, but the index is still
    // stored in the record.
    const std::string nuova = indice >= 0 && indice <= 4 ? GestoreSalvataggi::nomeLingua(indice) : std::string();
    // The switch is made here only when neither language has a font record. If either has one,
    // cambiaLingua is not called and the pair is left to ricaricaSeFontCambia.
    if (linguaSenzaFont(vecchia) && linguaSenzaFont(nuova)) salvataggi->cambiaLingua(nuova);
    salvataggi->record.Lingua = indice;
    salvataggi->salva();
    // Comes after the switch, so that the label is read in the language now current. The save
    // above comes before ricaricaSeFontCambia, so the new index is stored whatever that call does.
    aggiornaEtichettaDifficolta();
    salvataggi->ricaricaSeFontCambia(vecchia, nuova);
}

// Reverses the weights set by avviaAnimazioneMenu: layer 2 takes over from layers 1 and 3. The
// same minimum of four layers applies.
void LancioLivelli::IniziaJump() {
    if (!animatoreMenu || animatoreMenu->layerCount() <= 3) return;
    animatoreMenu->setLayerWeight(1, 0);
    animatoreMenu->setLayerWeight(2, 1);
    animatoreMenu->setLayerWeight(3, 0);
    animatoreMenu->play("Pulsa", 2, 0);
}

void LancioLivelli::creaBandierine() {
    Dropdown* d = tendinaLingua ? tendinaLingua->getComponent<Dropdown>() : nullptr;
    if (!d || !bandierine) return;
    // Makes one flag per dropdown option in the same order, so option 0 becomes "Bandierina0".
    // Nothing here removes older flags, so a second call would add a second row.
    for (std::size_t i = 0; i < d->options.size(); ++i) {
        GameObject* flag = gameObject().scene().createObject("Bandierina" + std::to_string(i), bandierine.get());
        auto* rt = flag->addComponent<RectTransform>();
        rt->sizeDelta = {20, 15};
        flag->addComponent<Image>()->sprite = d->options[i].image;
        flag->addComponent<Outline>()->effectColor = Color{0, 0, 0, 1};
    }
}

}  // namespace zv
