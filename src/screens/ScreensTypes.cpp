/*
 * Fills the shared TypeRegistry with one entry per screen component: a type name, then chained
 * field and method calls that pair a string with a member pointer. Data meets code through those
 * strings; a scene that binds a settings handler, for example, refers to it by method name. The
 * single function runs straight down the list and guards itself against a second call. A new
 * screen component needs its header included here and its own entry in the list, while members
 * reached purely from C++ can stay out of it.
 */
#include "screens/ScreensTypes.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "screens/BringToFront.hpp"
#include "screens/Crediti.hpp"
#include "screens/DeactivateMe.hpp"
#include "screens/EsciCover.hpp"
#include "screens/Feedbacks.hpp"
#include "screens/GestisciRisultati.hpp"
#include "screens/Hangar.hpp"
#include "screens/HangarSwift.hpp"
#include "screens/IntermittenzaUI.hpp"
#include "screens/IstruzioniRazzi.hpp"
#include "screens/LancioLivelli.hpp"
#include "screens/LancioLivello.hpp"
#include "screens/MacchinaDaScrivere.hpp"
#include "screens/MandaEmail.hpp"
#include "screens/MappaVari.hpp"
#include "screens/Menu.hpp"
#include "screens/MostraFps.hpp"
#include "screens/News.hpp"
#include "screens/PlayGamesUI.hpp"
#include "screens/Recensione.hpp"
#include "screens/RuotaColoriTesto.hpp"
#include "screens/SettaAudioIniziale.hpp"
#include "screens/Settaggi.hpp"
#include "screens/StellaFeedback.hpp"
#include "screens/TempLivello.hpp"
#include "screens/TheEnd.hpp"

namespace zv {

// Has to run before these types are looked up by name. The entries do not depend on one another,
// so their order is free, apart from EsciCover, which doubles as the marker tested first.
void registerScreensTypes() {
    auto& r = TypeRegistry::instance();
    // EsciCover stands for the whole list: once it is found, a repeated call returns before adding
    // anything twice. Keep its registration inside this function, because registering it elsewhere
    // first would make this check skip the other types too.
    if (r.find<EsciCover>()) return;
    // String and member pointer are separate: the compiler checks &EsciCover::nero but not the
    // text "nero". Renaming the C++ member therefore leaves the registered name alone, and data
    // that uses the string still matches as long as the string stays as it is.
    r.add<EsciCover>("EsciCover")
        .field("pulsanteCover", &EsciCover::pulsanteCover)
        .field("testoVersione", &EsciCover::testoVersione)
        .field("ritardoMenu", &EsciCover::ritardoMenu)
        .field("nero", &EsciCover::nero)
        .method("chiudiCover", &EsciCover::chiudiCover)
        .method("vaiAlMenu", &EsciCover::vaiAlMenu);
    // The cast on LingueSelezionata picks the form that takes no arguments and returns nothing.
    // The bare address of an overloaded method has no single type, so the method template could
    // not deduce which one is meant.
    r.add<LancioLivelli>("LancioLivelli")
        .field("mostraNews", &LancioLivelli::mostraNews)
        .field("ritardoCarica", &LancioLivelli::ritardoCarica)
        .method("avviaGioco", &LancioLivelli::avviaGioco)
        .method("avviaInfinito", &LancioLivelli::avviaInfinito)
        .method("apriSettaggi", &LancioLivelli::apriSettaggi)
        .method("apriCrediti", &LancioLivelli::apriCrediti)
        .method("apriFeedback", &LancioLivelli::apriFeedback)
        .method("apriPlayGames", &LancioLivelli::apriPlayGames)
        .method("apriDifficolta", &LancioLivelli::apriDifficolta)
        .method("esci", &LancioLivelli::esci)
        .method("menuCompleto", &LancioLivelli::menuCompleto)
        .method("LingueSelezionata", static_cast<void (LancioLivelli::*)()>(&LancioLivelli::LingueSelezionata))
        .method("IniziaJump", &LancioLivelli::IniziaJump)
        .method("AttivaAnimator", &LancioLivelli::AttivaAnimator)
        .method("caricaScenaScelta", &LancioLivelli::caricaScenaScelta);
    // The name "indice" is used here and again under RuotaColoriTesto. Names are added to the type
    // that opens the chain, so they have to be distinct within one chain, not across the list.
    r.add<Menu>("Menu")
        .field("animatori", &Menu::animatori)
        .field("fermo", &Menu::fermo)
        .field("pulsanteGioca", &Menu::pulsanteGioca)
        .field("attesa", &Menu::attesa)
        .field("indice", &Menu::indice)
        .method("gioca", &Menu::gioca);
    // Field and method entries are independent of each other: nothing in this chain ties
    // bottoneAccesso to premutoAccesso.
    r.add<PlayGamesUI>("PlayGamesUI")
        .field("bottoneAccesso", &PlayGamesUI::bottoneAccesso)
        .field("bottoneClassifiche", &PlayGamesUI::bottoneClassifiche)
        .field("bottoneObiettivi", &PlayGamesUI::bottoneObiettivi)
        .field("bottoneEsci", &PlayGamesUI::bottoneEsci)
        .field("testoAccesso", &PlayGamesUI::testoAccesso)
        .method("premutoAccesso", &PlayGamesUI::premutoAccesso)
        .method("mostraClassifiche", &PlayGamesUI::mostraClassifiche)
        .method("mostraObiettivi", &PlayGamesUI::mostraObiettivi)
        .method("esciAlMenu", &PlayGamesUI::esciAlMenu);
    // Four types in this list register a method called "indietro", each with a pointer to its own
    // class, so the type has to be known before the name means anything.
    r.add<Crediti>("Crediti").method("indietro", &Crediti::indietro).method("contatti", &Crediti::contatti);
    // The mostra methods are registered one by one, so a caller working by name can trigger one
    // without the others. Dropping a line here would still compile; the loss would surface when
    // the name is looked up.
    r.add<GestisciRisultati>("GestisciRisultati")
        .field("malusPerVita", &GestisciRisultati::malusPerVita)
        .field("suonoConteggio", &GestisciRisultati::suonoConteggio)
        .field("suonoStella", &GestisciRisultati::suonoStella)
        .method("mostraPrimaStella", &GestisciRisultati::mostraPrimaStella)
        .method("mostraSecondaStella", &GestisciRisultati::mostraSecondaStella)
        .method("mostraTerzaStella", &GestisciRisultati::mostraTerzaStella)
        .method("mostraRaggi", &GestisciRisultati::mostraRaggi)
        .method("mostraGiudizio", &GestisciRisultati::mostraGiudizio)
        .method("mostraTutteStelle", &GestisciRisultati::mostraTutteStelle)
        .method("rigioca", &GestisciRisultati::rigioca)
        .method("prossimoPianeta", &GestisciRisultati::prossimoPianeta)
        .method("tornaAiLivelli", &GestisciRisultati::tornaAiLivelli);
    r.add<Feedbacks>("Feedbacks")
        .field("linkForum", &Feedbacks::linkForum)
        .field("linkEmail", &Feedbacks::linkEmail)
        .method("esci", &Feedbacks::esci);
    // The method seleziona needs no entry, because start attaches it in code to the button of each
    // star that has one. The star list does need one, as it is set on the scene.
    r.add<StellaFeedback>("StellaFeedback").field("stelle", &StellaFeedback::stelle);
    r.add<News>("News").method("ChiudiNews", &News::ChiudiNews);
    r.add<TheEnd>("TheEnd").method("vaiAiRisultati", &TheEnd::vaiAiRisultati);
    r.add<Recensione>("Recensione").field("sogliaAvvii", &Recensione::sogliaAvvii);
    // The sliders, toggles and buttons need no entry: Settaggi looks them up by object name when
    // it starts. Neither do resetProgressi and the two answers to the difficulty question, which
    // are handed to the dialog as member pointers. A value set on interattivo beforehand lasts
    // until a completed avvia, which makes it true.
    r.add<Settaggi>("Settaggi")
        .field("difficoltaIniziale", &Settaggi::difficoltaIniziale)
        .field("interattivo", &Settaggi::interattivo)
        .method("AggiornaSliderSuoni", &Settaggi::AggiornaSliderSuoni)
        .method("AggiornaSliderMusica", &Settaggi::AggiornaSliderMusica)
        .method("spegni_Suoni", &Settaggi::spegni_Suoni)
        .method("spegni_Musica", &Settaggi::spegni_Musica)
        .method("astronaveAvantiPollce", &Settaggi::astronaveAvantiPollce)
        .method("AvviaDaUltimoPianeta", &Settaggi::AvviaDaUltimoPianeta)
        .method("AvviaDaLivelloInfinito", &Settaggi::AvviaDaLivelloInfinito)
        .method("aggiornaDifficolta", &Settaggi::aggiornaDifficolta)
        .method("RiduciFramerate", &Settaggi::RiduciFramerate)
        .method("indietro", &Settaggi::indietro)
        .method("chiediReset", &Settaggi::chiediReset)
        .method("resetTutorialRazzi", &Settaggi::resetTutorialRazzi)
        .method("inizializzaPannelloAudio", &Settaggi::inizializzaPannelloAudio);
    // Nothing to expose here: the volumes are compile-time constants and the save manager is
    // fetched in start.
    r.add<SettaAudioIniziale>("SettaAudioIniziale");
    // A different type from LancioLivelli above. The two strings differ in their last letter, and
    // the compiler would not notice if one were typed for the other.
    r.add<LancioLivello>("LancioLivello")
        .field("particelleHangar", &LancioLivello::particelleHangar)
        .field("vistaPianeti", &LancioLivello::vistaPianeti)
        .field("hangarMostrato", &LancioLivello::hangarMostrato)
        .method("OnValueChanged", &LancioLivello::OnValueChanged)
        .method("apriHangar", &LancioLivello::apriHangar)
        .method("indietro", &LancioLivello::indietro);
    r.add<TempLivello>("TempLivello").method("tornaAiLivelli", &TempLivello::tornaAiLivelli);
    r.add<RuotaColoriTesto>("RuotaColoriTesto")
        .field("colori", &RuotaColoriTesto::colori)
        .field("intervallo", &RuotaColoriTesto::intervallo)
        .field("durata", &RuotaColoriTesto::durata)
        .field("avvioManuale", &RuotaColoriTesto::avvioManuale)
        .field("coloreIniziale", &RuotaColoriTesto::coloreIniziale)
        .field("indice", &RuotaColoriTesto::indice)
        .method("avviaRotazione", &RuotaColoriTesto::avviaRotazione)
        .method("fermaRotazione", &RuotaColoriTesto::fermaRotazione)
        .method("passoColore", &RuotaColoriTesto::passoColore);
    r.add<MostraFps>("MostraFps").field("tempoFrame", &MostraFps::tempoFrame);
    // The names intervallo and coloreIniziale also occur under RuotaColoriTesto. Moving a line
    // between the two chains means changing the class in the pointer as well.
    r.add<IntermittenzaUI>("IntermittenzaUI")
        .field("attivo", &IntermittenzaUI::attivo)
        .field("intervallo", &IntermittenzaUI::intervallo)
        .field("alternaAlfa", &IntermittenzaUI::alternaAlfa)
        .field("alfaAlternativo", &IntermittenzaUI::alfaAlternativo)
        .field("alternaScala", &IntermittenzaUI::alternaScala)
        .field("scalaAlternativa", &IntermittenzaUI::scalaAlternativa)
        .field("ribalta", &IntermittenzaUI::ribalta)
        .field("conLuce", &IntermittenzaUI::conLuce)
        .field("inizioInvertito", &IntermittenzaUI::inizioInvertito)
        .field("conSuono", &IntermittenzaUI::conSuono)
        .field("coloreIniziale", &IntermittenzaUI::coloreIniziale)
        .field("scalaIniziale", &IntermittenzaUI::scalaIniziale)
        .field("tempoTrascorso", &IntermittenzaUI::tempoTrascorso)
        .method("Reset", &IntermittenzaUI::Reset)
        .method("alterna", &IntermittenzaUI::alterna);
    r.add<MappaVari>("MappaVari").method("CameraBackgroundNero", &MappaVari::CameraBackgroundNero);
    r.add<Hangar>("Hangar")
        .field("navi", &Hangar::navi)
        .field("bottoneIndietro", &Hangar::bottoneIndietro)
        .field("bottoneInizia", &Hangar::bottoneInizia)
        .field("barra", &Hangar::barra)
        .field("etichetta", &Hangar::etichetta)
        .field("etichettaPunteggio", &Hangar::etichettaPunteggio)
        .field("fondoPunteggio", &Hangar::fondoPunteggio)
        .method("indietro", &Hangar::indietro)
        .method("inizia", &Hangar::inizia);
    // Registered separately from Hangar, with its own members: the bar is barraScorrimento here
    // and barra there.
    r.add<HangarSwift>("HangarSwift")
        .field("barraScorrimento", &HangarSwift::barraScorrimento)
        .field("suonoScelta", &HangarSwift::suonoScelta)
        .field("volumeScelta", &HangarSwift::volumeScelta)
        .field("obiettivo", &HangarSwift::obiettivo)
        .field("posizioni", &HangarSwift::posizioni)
        .method("svuotaTesti", &HangarSwift::svuotaTesti)
        .method("mostraNaviDisponibili", &HangarSwift::mostraNaviDisponibili);
    r.add<MacchinaDaScrivere>("MacchinaDaScrivere")
        .field("ritardoCarattere", &MacchinaDaScrivere::ritardoCarattere)
        .field("ritardoIniziale", &MacchinaDaScrivere::ritardoIniziale)
        .field("testoCompleto", &MacchinaDaScrivere::testoCompleto)
        .field("testoCorrente", &MacchinaDaScrivere::testoCorrente)
        .method("avviaScrittura", &MacchinaDaScrivere::avviaScrittura);
    // This entry and the next two have no members, yet they are not empty: the type name alone
    // puts the component in the registry, and removing the line would take it out.
    r.add<BringToFront>("BringToFront");
    r.add<DeactivateMe>("DeactivateMe");
    r.add<MandaEmail>("MandaEmail");
    // Upper and lower case are part of a name: the string is NonMostrarePiu with a capital, next
    // to a lower-case chiudi.
    r.add<IstruzioniRazzi>("IstruzioniRazzi")
        .field("animatore", &IstruzioniRazzi::animatore)
        .field("armato", &IstruzioniRazzi::armato)
        .method("NonMostrarePiu", &IstruzioniRazzi::NonMostrarePiu)
        .method("chiudi", &IstruzioniRazzi::chiudi);
}

}  // namespace zv
