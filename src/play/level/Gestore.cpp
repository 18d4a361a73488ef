/*
 * Builds a level when its scene wakes, then drives it frame by frame. Waking creates the ship,
 * canvas and map from templates, reads the map's enemies and objects into lists of pending
 * records, and fills the pool; the order of those steps matters, because later ones look objects
 * up by the names earlier ones gave them. Each update wraps an endless section if needed, advances
 * the clock, hands the pending records to the element generator and scrolls the map layers.
 * Pausing and resuming work through the global time scale, and the remaining methods serve the
 * ship's parts, the inventory and list handling. A missing object is mostly logged and its step
 * skipped, so a level can start incomplete.
 */
#include "play/level/Gestore.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/anim/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/Template.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/Bufferaggi.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/pickups/GestoreComboESpeciali.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/player/GestoreDanno.hpp"
#include "play/player/InputManager.hpp"
#include "play/player/Trasformatore.hpp"
#include "play/weapons/MissiliARicerca.hpp"
#include "screens/MappaVari.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"
#include "state/scenes/ModalPanel.hpp"

namespace zv {

namespace {

constexpr const char* modelloNave = "Prefabbricati/Player/PlayerShipPrefab";
constexpr const char* modelloCanvas = "Prefabbricati/UI/CanvasScreenPrefab";
constexpr const char* modelloListe = "Prefabbricati/Player/TempScripts";
constexpr Vec3 posizioneMappa{-4.2f, 133, 0};
constexpr float scalaMappa = 0.01199f;
constexpr Color grigioMappa{125 / 255.0f, 125 / 255.0f, 125 / 255.0f, 1};

// A scene object the level must have: a miss is an error and the caller skips its step.
GameObject* richiesto(std::string_view nome) {
    GameObject* go = GameObject::find(nome);
    if (!go) Log::error("Gestore: missing scene object \"" + std::string(nome) + "\"");
    return go;
}

// A descendant (active or not) of a required object.
GameObject* figlio(GameObject* radice, std::string_view percorso) {
    // A null root returns null without a log, so a miss already reported by richiesto is not
    // reported twice. Only a path that fails under an existing root is an error here.
    if (!radice) return nullptr;
    Transform* t = radice->transform().find(percorso);
    if (!t) Log::error("Gestore: \"" + radice->name() + "\" has no \"" + std::string(percorso) + "\"");
    return t ? &t->gameObject() : nullptr;
}

// Logs only when the object exists but lacks the component; figlio has already reported a missing
// object. Callers get null in both cases and store it as it is.
template <class T>
T* componenteIn(GameObject* radice, std::string_view percorso) {
    GameObject* go = figlio(radice, percorso);
    T* c = go ? go->getComponent<T>() : nullptr;
    if (go && !c) Log::error("Gestore: \"" + std::string(percorso) + "\" lacks the component the level needs");
    return c;
}

// Gives a new instance at the origin with no rotation, or null after logging a missing template.
// Callers set name, parent and position themselves.
GameObject* istanzia(const char* percorso) {
    GameObject* templ = Resources::load<GameObject>(percorso);
    if (!templ) {
        Log::error(std::string("Gestore: missing template \"") + percorso + "\"");
        return nullptr;
    }
    return instantiate(templ, Vec3{0, 0, 0}, Quat{});
}

// The size check must come first, since std::equal reads as many characters from b as a holds. The
// cast to unsigned char is needed because std::tolower is undefined for negative char values, such
// as accented letters can have.
bool ugualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The enemy layer's names without its commands ("ferma", "mattoncini"), which name no template.
std::vector<std::string> soloModelli(const std::vector<std::string>& nomi) {
    std::vector<std::string> out;
    for (const std::string& n : nomi)
        if (n != "ferma" && n != "mattoncini") out.push_back(n);
    return out;
}

void impostaTesto(GameObject* go, const std::string& testo) {
    if (Text* t = go ? go->getComponent<Text>() : nullptr) t->text = testo;
}

}  // namespace

Gestore* Gestore::diScena() {
    GameObject* gc = GameObject::find("GameController");
    Gestore* g = gc ? gc->getComponent<Gestore>() : nullptr;
    if (!g) Log::error("Gestore: no level manager on \"GameController\"");
    return g;
}

// Scene references come first, then ship and canvas, then the save data, then the mode, and only
// then the map: dust, tint, section choice and preloading all depend on modalitaInfinita, which
// impostaModalita sets.
void Gestore::awake() {
    Time::setTargetFrameRate(60);
    casuale = RandomGenerator(static_cast<std::uint32_t>(Random::wallClockMilliseconds()));
    preparaOggettiDiScena();
    creaNave();
    creaCanvas();
    copiaListe();
    copiaCombo();
    // Must be filled before scegliSezioneInfinita, which finds the map's sections by these names
    // and treats any number past the end of this list as the empty stretch.
    nomiSezioni = {"random01", "random02", "random03", "random04"};
    collegaDialogo();
    preparaNave();
    avviaSalvataggi();
    bloccaPollice();
    impostaModalita();
    creaPulviscolo();
    origineMusica = richiesto("OrigineAudioMusica");
    creaMappa();
    trovaStrati();
    if (modalitaInfinita) {
        // The original length is kept here because scegliSezioneInfinita overwrites
        // lunghezzaSezione with either this value or the empty stretch's length at each choice.
        lunghezzaSezioneBase = lunghezzaSezione;
        scegliSezioneInfinita();
    }
    tingiMappa();
    // Has to precede spegniComponenti, which empties the inventory through this reference. A miss
    // is not logged; the inventory calls then do nothing.
    tavolaElementi = GameObject::find("TavolaElementiPosseduti");
    spegniComponenti();
    preparaPool();
    // Looks the ship up again by its path under "Pollice", so from here on astronave is null if
    // the ship did not end up parented there. The generator's set-up and spriteNave come after
    // this line.
    astronave = figlio(pollice.get(), "PlayerShip");
    GeneratoreElementi::inizializza();
    trovaHud();
    leggiMappa();
    precaricaListe();
    Time::setTimeScale(scalaTempo);
    rimuoviStratiEditor();
    posizionaPartenza();
    // Placed after posizionaPartenza so that the portal uses the camera's final height: with the
    // camera at y 50 it appears at y 47, in the camera's column.
    if (GameObject* cam = telecamera.get()) {
        const Vec3 c = cam->transform().position();
        GeneratoreElementi::istanziaParticellare("Portale", {c.x, c.y - 3, -2}, 1);
    }
    CaricamentoLivello::scenaDaCaricare.clear();
    if (modalitaInfinita) {
        mescola(nemiciCasuali);
        mescola(collezionabiliCasuali);
    }
    spriteNave = astronave ? astronave->getComponent<SpriteRenderer>() : nullptr;
}

void Gestore::preparaOggettiDiScena() {
    // A canvas already placed in the scene under the template's name is switched off, since
    // creaCanvas adds the level's own copy.
    if (GameObject* vecchio = GameObject::find("CanvasScreenPrefab")) vecchio->setActive(false);
    telecamera = richiesto("Main Camera");
    pollice = richiesto("Pollice");
}

void Gestore::creaNave() {
    GameObject* nave = istanzia(modelloNave);
    if (!nave) return;
    if (GameObject* p = pollice.get()) nave->transform().setParent(&p->transform(), true);
    // This name is a key: awake finds the ship as "PlayerShip" under "Pollice", and trovaHud
    // reaches the missile launcher through "PlayerShip/Componenti".
    nave->setName("PlayerShip");
    astronave = nave;
}

void Gestore::creaCanvas() {
    GameObject* canvas = istanzia(modelloCanvas);
    if (!canvas) return;
    // collegaDialogo, impostaModalita, trovaHud and start all find the canvas by this name, so
    // creaCanvas must run before them and the name must not change alone.
    canvas->setName("CanvasScreen");
    canvas->setActive(true);
    tabellone = figlio(canvas, "Tabellone");
}

// The lists are copied by value from a fresh copy of the template, so consuming them below never
// empties the cached template: the next level of the same run finds them whole.
void Gestore::copiaListe() {
    GameObject* copia = istanzia(modelloListe);
    if (!copia) return;
    copia->setName("TempScripts_Instan");
    Bufferaggi* sorgente = copia->getComponent<Bufferaggi>();
    if (!sorgente) {
        Log::error("Gestore: \"TempScripts\" has no Bufferaggi");
    } else {
        Bufferaggi* mio = gameObject().addComponent<Bufferaggi>();
        if (!CaricamentoLivello::copiaCampi(*mio, *sorgente)) Log::info("");
        bufferaggi = mio;
    }
    // Reached with or without a Bufferaggi on the copy, so the temporary object does not stay in
    // the scene. The fields have been copied to the manager's own component by then.
    destroy(copia);
}

// The combo manager's settings come from the same template; it finds its hearts shooter itself.
void Gestore::copiaCombo() {
    // The component is added before the template is checked, so the level has a combo manager,
    // with its default settings, even when the template cannot supply any.
    GestoreComboESpeciali* mio = gameObject().addComponent<GestoreComboESpeciali>();
    GameObject* templ = Resources::load<GameObject>(modelloListe);
    const auto* sorgente = templ ? templ->getComponent<GestoreComboESpeciali>() : nullptr;
    if (!sorgente) {
        Log::error("Da gestore, inserimento dati in TempScripts: no GestoreComboESpeciali on \"" +
                   std::string(modelloListe) + "\"");
        return;
    }
    CaricamentoLivello::copiaCampi(*mio, *sorgente);
    mio->lanciaCuori.reset();
}

// Points the dialog at the widgets of the canvas made by creaCanvas. A single missing widget is
// logged and left null while the others are still wired; a missing dialog or canvas skips
// everything.
void Gestore::collegaDialogo() {
    gestorePannelli = richiesto("PanelManager");
    auto* dialogo = gestorePannelli ? gestorePannelli->getComponent<ModalPanel>() : nullptr;
    GameObject* canvas = GameObject::find("CanvasScreen");
    if (!dialogo || !canvas) {
        Log::error("Gestore: no ModalPanel on \"PanelManager\" or no \"CanvasScreen\"; dialog not wired");
        return;
    }
    dialogo->testo = componenteIn<Text>(canvas, "ModalPanel/Pannello/QuestionPanel/Text");
    dialogo->pulsanteSi = componenteIn<Button>(canvas, "ModalPanel/Pannello/BottomPanel/YesButton");
    dialogo->pulsanteNo = componenteIn<Button>(canvas, "ModalPanel/Pannello/BottomPanel/NoButton");
    dialogo->pulsanteAnnulla = componenteIn<Button>(canvas, "ModalPanel/Pannello/BottomPanel/CancelButton");
    dialogo->pulsanteOk = componenteIn<Button>(canvas, "ModalPanel/Pannello/BottomPanel/Ok");
    dialogo->pannello = figlio(canvas, "ModalPanel");
}

void Gestore::preparaNave() {
    GameObject* nave = astronave.get();
    if (!nave) return;
    if (!nave->activeSelf()) nave->setActive(true);
    // Zero relative to the parent, so the ship sits exactly on "Pollice" and follows whatever
    // moves it, as posizionaPartenza and avvolgiSezione do.
    nave->transform().setLocalPosition({0, 0, 0});
    // Holds only the direct children of "Componenti". spegniComponenti and soloComponenteAttivo
    // work on this list, so a part added later is unknown to them.
    componentiNave.clear();
    if (GameObject* parti = figlio(nave, "Componenti"))
        for (Transform* t : parti->transform().children()) componentiNave.emplace_back(&t->gameObject());
}

// salvataggi may be read only after avvio. If the holder is missing it stays null, and
// impostaModalita, start and aggiornaTimer test for that before touching the record.
void Gestore::avviaSalvataggi() {
    auto* holder = getComponent<DichiarazionePersistenti>();
    if (!holder) {
        Log::error("Gestore: no DichiarazionePersistenti on \"GameController\"");
        return;
    }
    holder->avvio();
    salvataggi = holder->salvataggi;
}

void Gestore::bloccaPollice() {
    inputPollice = pollice ? pollice->getComponent<InputManager>() : nullptr;
    if (InputManager* input = inputPollice.get())
        input->trascinamentoBloccato = true;
    else
        Log::error("Gestore: \"Pollice\" has no InputManager");
}

void Gestore::impostaModalita() {
    GameObject* canvas = GameObject::find("CanvasScreen");
    GameObject* scritta = figlio(canvas, "Level");
    const std::string& scena = gameObject().scene().name();
    // The scene name alone decides the mode: any name containing "inf-Liv" is endless. That branch
    // returns before the save record is touched, so an endless game neither changes the current
    // level nor clears the temporary result.
    if (scena.find("inf-Liv") != std::string::npos) {
        modalitaInfinita = true;
        impostaTesto(scritta, Localization::instance().get("Menu.PartitaInfinita"));
        return;
    }
    if (!salvataggi) return;
    Persistenti& r = salvataggi->record;
    r.aggiornaLivelloCorrente(scena);
    r.pianetaTemporaneo.UltimoPunteggioMaturato = 0;
    r.azzeraRisultatoTemporaneo();
    const std::int64_t salvato = r.punteggio(true);
    // The temporary master score is the total without this level's saved score, so replaying does
    // not count it twice: a total of 5000 with 1200 saved gives 3800. If the total is below the
    // saved score, the subtraction is skipped and the old value stays.
    if (r.PunteggioMaster >= salvato) r.PunteggioMasterTemporaneo = r.PunteggioMaster - salvato;
    const auto sviluppo = r.sviluppo();
    // The stored start height is used only if none was set: an altezzaPartenza other than 0 wins.
    // posizionaPartenza later converts this value, so it must still be the raw height here.
    if (sviluppo.vaiAlBoss && altezzaPartenza == 0) altezzaPartenza = sviluppo.partidaPos;
    impostaTesto(scritta, Localization::instance().get("Livello.ScrittaLivello") + " " + std::to_string(r.Livellooo));
}

void Gestore::creaPulviscolo() {
    if (!pulviscoloAttivo) return;
    GameObject* p = istanzia(modalitaInfinita ? "Prefabbricati/UIWorld/PulviscoloInGame"
                                              : "Prefabbricati/UIWorld/PulviscoloInGame2");
    if (!p) return;
    if (GameObject* mondo = richiesto("CanvasWorld")) p->transform().setParent(&mondo->transform(), true);
    p->setName("Pulviscolo");
    pulviscolo = p;
}

void Gestore::creaMappa() {
    const GameObject* templ = mappaLivello.get();
    if (!templ) {
        Log::error("Gestore: no map template (mappaLivello); the level has no map");
        return;
    }
    // mappaLivello is only the template; the instance goes into mappa, which the layer, section
    // and record readers use. Its Animator is the one animaMappa plays.
    GameObject* m = instantiate(templ, posizioneMappa, Quat{});
    m->transform().setLocalScale({scalaMappa, scalaMappa, scalaMappa});
    m->addComponent<Animator>()->setController("Animation/MappaFx");
    m->addComponent<MappaVari>();
    mappa = m;
}

void Gestore::trovaStrati() {
    GameObject* m = mappa.get();
    if (!m) return;
    // In endless mode the layer found here is soon replaced, because scegliSezioneInfinita points
    // strato at the chosen section. The shift of 5 is in world units, so the map's tiny scale does
    // not shrink it.
    if (!nomeStrato.empty())
        if (Transform* t = m->transform().find(nomeStrato)) {
            strato = &t->gameObject();
            t->translate({0, 5, 0}, Space::World);
        }
    if (!nomeStrato2.empty())
        if (Transform* t = m->transform().find(nomeStrato2)) strato2 = &t->gameObject();
}

// The map's tiles are drawn in a dimmed grey so that ships and shots stand out: the layers "Primo"
// and "Secondo" of a numbered level's map, every section of the endless one.
void Gestore::tingiMappa() {
    coloriMappa.assign(3, grigioMappa);
    const char* radiceCercata = modalitaInfinita ? "infMap" : "Mappa";
    for (GameObject* radice : gameObject().scene().rootObjects()) {
        // The first root whose name contains the searched text is the only one tinted: the return
        // after its parts ends the search. Only sprites on the direct children of a part change
        // colour.
        if (radice->name().find(radiceCercata) == std::string::npos) continue;
        for (Transform* parte : radice->transform().children()) {
            const std::string& nome = parte->gameObject().name();
            const bool tinta =
                modalitaInfinita ? nome.find("random") != std::string::npos : nome == "Primo" || nome == "Secondo";
            if (!tinta) continue;
            for (Transform* tile : parte->children())
                if (auto* sr = tile->gameObject().getComponent<SpriteRenderer>()) sr->color = coloriMappa[0];
        }
        return;
    }
}

void Gestore::preparaPool() {
    // Clearing must come before every preload, including those of leggiMappa and precaricaListe
    // later in awake; clearing after them would throw away the copies they prepared.
    ObjectPoolSystem::Clear();
    CaricamentoLivello::precarica("Prefabbricati/Spari/Missile", 8);
    CaricamentoLivello::precarica("Prefabbricati/ElementiDaMappa/Livello1/segna", 8);
    CaricamentoLivello::precarica("Prefabbricati/UIWorld/TestoSottoOggetto", 8);
    CaricamentoLivello::precarica("Prefabbricati/UI/IconaInventario", 10);
}

void Gestore::trovaHud() {
    tuSeiQui = richiesto("TuSeiQui");
    pulsanteMenu = richiesto("MenuButton");
    pulsanteAudio = richiesto("AudioButton");
    pulsanteLegenda = richiesto("LegendaButton");
    if (GameObject* p = pollice.get())
        if (Transform* t = p->transform().find("PlayerShip/Componenti/MissiliARicerca1"))
            oggettoMissili = &t->gameObject();
    testoTempo = figlio(GameObject::find("CanvasScreen"), "Tempo");
    // The buttons are hidden once their references are taken; pulsantiVisibili works on those
    // references and shows them again with the pause marker.
    pulsantiVisibili(false);
}

void Gestore::leggiMappa() {
    GameObject* m = mappa.get();
    if (!m) return;
    CaricamentoLivello::leggiOggettiMappa(m, "Nemici", elementiNemici, &nomiNemiciMappa);
    // A non-empty random enemy list replaces the map's own names for preloading. Only the map's
    // names need filtering, as they can include the commands that have no template.
    CaricamentoLivello::precaricaNemici(nemiciCasuali.empty() ? soloModelli(nomiNemiciMappa) : nemiciCasuali, 6);
    CaricamentoLivello::leggiOggettiMappa(m, "Oggetti", elementiOggetti);
    std::reverse(elementiNemici.begin(), elementiNemici.end());
    std::reverse(elementiOggetti.begin(), elementiOggetti.end());
    // "Potenziamento_5" ends first and "Mattoncini" second.
    spostaElementoInTesta(elementiOggetti, "Mattoncini", 0);
    // Order counts: this second move to index 0 pushes "Mattoncini" to index 1. Being at the front
    // puts both among the first records a generator pass examines, whatever their height. Without
    // a "Potenziamento_5", "Mattoncini" stays first.
    spostaElementoInTesta(elementiOggetti, "Potenziamento_5", 0);
    if (modalitaInfinita) {
        // Taken after the reversal and the moves, so every new section restarts from lists in the
        // same order. The working lists shrink as records are handled; these copies stay whole.
        copiaNemici = elementiNemici;
        copiaOggetti = elementiOggetti;
    }
}

void Gestore::precaricaListe() {
    // Without the lists component only the collectible names, effects and objects are skipped;
    // gifts and score points are still preloaded below.
    if (Bufferaggi* b = bufferaggi.get()) {
        listaCollezionabili = CaricamentoLivello::nomiOggetti(b->collezionabili);
        CaricamentoLivello::leggiPrecarichiParticellari(b->particellari, precarichiParticellari);
        CaricamentoLivello::precaricaParticellari(precarichiParticellari);
        CaricamentoLivello::leggiPrecarichiOggetti(b->oggetti, precarichiOggetti);
        CaricamentoLivello::precaricaOggetti(precarichiOggetti);
    }
    CaricamentoLivello::aggiungiPrecaricoRegalino(precarichiRegalini);
    CaricamentoLivello::precaricaRegalini(precarichiRegalini);
    CaricamentoLivello::precaricaPuntiC64(10);
}

// Two of these names are the layers leggiMappa turns into records, so this must run after it.
void Gestore::rimuoviStratiEditor() {
    for (const char* nome : {"Nemici", "Oggetti", "Ostacoli"})
        if (GameObject* go = GameObject::find(nome)) destroy(go);
}

void Gestore::posizionaPartenza() {
    // Turns the camera's start height into the height of "Pollice", which sits distanzaCamera
    // below. With a distance of 4, a start of 50 gives 46 and the camera 50; a start of 0 gives -4
    // and 0. The lower bound keeps the camera from starting below 0. The field changes meaning
    // here, so this must run once only.
    altezzaPartenza = std::max(altezzaPartenza - distanzaCamera, -distanzaCamera);
    if (GameObject* p = pollice.get()) {
        Vec3 v = p->transform().position();
        p->transform().setPosition({v.x, altezzaPartenza, v.z});
    }
    if (GameObject* cam = telecamera.get()) {
        Vec3 v = cam->transform().position();
        cam->transform().setPosition({v.x, altezzaPartenza + distanzaCamera, v.z});
    }
}

void Gestore::start() {
    // Going straight to the boss skips the level title's animation.
    if (salvataggi && salvataggi->record.sviluppo().vaiAlBoss) return;
    GameObject* scritta = figlio(GameObject::find("CanvasScreen"), "Level");
    if (auto* a = scritta ? scritta->getComponent<ApplicaAnimazione>() : nullptr)
        a->Riproduci("ScrittaLivello", false, false);
}

// The wrap comes first so that the generator sees the lowered camera and the refilled lists
// together. Spawning between those two changes would compare records with the wrong camera height.
void Gestore::update() {
    avvolgiSezione();
    aggiornaTimer();
    generaElementi();
    muoviStrati();
}

// A section length of 0 never wraps; nor does a negative one, which would wrap on every frame.
void Gestore::avvolgiSezione() {
    GameObject* cam = telecamera.get();
    if (lunghezzaSezione <= 0 || !cam || cam->transform().position().y < lunghezzaSezione) return;
    const float l = lunghezzaSezione;
    if (GameObject* s = strato.get()) {
        const Vec3 p = s->transform().position();
        s->transform().setPosition({p.x, altezzaSezione, p.z});
    }
    // Everything drops by the same length, so nothing appears to jump, and the overshoot is kept:
    // with a length of 100, a camera at 100.3 returns to 0.3. The ship is not listed because it
    // moves with its parent "Pollice".
    for (GameObject* go : {cam, pollice.get(), pulviscolo.get()}) {
        if (!go) continue;
        const Vec3 p = go->transform().position();
        go->transform().setPosition({p.x, p.y - l, p.z});
    }
    GameObject* nave = astronave.get();
    // Live objects with these tags must drop as far as the camera or they would be left a whole
    // section above it. The ship's damage component does the work, so without a ship they stay
    // where they are.
    if (auto* danno = nave ? nave->getComponent<GestoreDanno>() : nullptr)
        for (const char* tag : {"Collezionabile", "Nemici", "Energia", "ProiettilePlayer", "Bullet"})
            danno->abbassaOggettiConTag(tag, l);
    mescola(nemiciCasuali);
    mescola(collezionabiliCasuali);
    // Changes lunghezzaSezione, so it has to follow every shift that uses the finished section's
    // length.
    scegliSezioneInfinita();
    elementiNemici = copiaNemici;
    elementiOggetti = copiaOggetti;
}

void Gestore::scegliSezioneInfinita() {
    RandomGenerator sorte(static_cast<std::uint32_t>(Random::wallClockMilliseconds()));
    // The upper bound is excluded, so the draw is 0 to 4: four sections plus 4 for the empty
    // stretch. Redrawing prevents the same choice twice in a row: after a 2, the draws 2, 2, 4
    // give 4, which turns all sections off and uses lunghezzaTrattoVuoto.
    std::int32_t a = sorte.range(0, 5);
    while (a == ultimaSezione) a = sorte.range(0, 5);
    ultimaSezione = a;
    GameObject* m = mappa.get();
    const auto numero = static_cast<std::size_t>(a);
    // The heights are read once, before any section is moved. Reading them again later would
    // include rialzoSezione from earlier choices, and a section would climb each time it came
    // back. A missing section stores 0 to keep the indices aligned with nomiSezioni.
    if (m && altezzeMappaSezioni_.empty())
        for (const std::string& nome : nomiSezioni) {
            Transform* t = m->transform().find(nome);
            altezzeMappaSezioni_.push_back(t ? t->position().y : 0);
        }
    lunghezzaSezione = numero < nomiSezioni.size() ? lunghezzaSezioneBase : lunghezzaTrattoVuoto;
    for (std::size_t i = 0; i < nomiSezioni.size(); ++i) {
        Transform* t = m ? m->transform().find(nomiSezioni[i]) : nullptr;
        if (!t) {
            if (i == numero) Log::error("Gestore: the map has no section \"" + nomiSezioni[i] + "\"");
            continue;
        }
        t->gameObject().setActive(i == numero);
        if (i != numero) continue;
        const Vec3 p = t->position();
        altezzaSezione = altezzeMappaSezioni_[i] + rialzoSezione;
        t->setPosition({p.x, altezzaSezione, p.z});
        strato = &t->gameObject();
    }
}

void Gestore::aggiornaTimer() {
    tempoTrascorso += Time::deltaTime();
    if (livelloFinito) return;
    const float t = Time::timeSinceLevelLoad();
    if (!modalitaInfinita && salvataggi) salvataggi->record.impostaTempoConclusione(t);
    // Only the display waits for ritardoTempo; the completion time above is recorded from the
    // first frame, in numbered levels, until livelloFinito stops both.
    if (tempoTrascorso < ritardoTempo) return;
    // For t = 125.7 the minutes are 2 and the seconds floor(5.7) = 5, shown as "02:05". From 100
    // minutes on the first number simply grows to three digits.
    const int m = static_cast<int>(std::floor(t / 60));
    const int s = static_cast<int>(std::floor(t - 60.0f * static_cast<float>(m)));
    char testo[32];
    std::snprintf(testo, sizeof testo, "%02d:%02d", m, s);
    impostaTesto(testoTempo.get(), testo);
}

void Gestore::generaElementi() {
    // While generaNemici is off the enemy records stay pending, so those the camera has already
    // passed are still due when it is switched on again.
    if (generaNemici) GeneratoreElementi::generaElementiMappa(cartellaNemici, elementiNemici, "nemici");
    GeneratoreElementi::generaElementiMappa(cartellaOggetti, elementiOggetti, "oggetti");
}

void Gestore::muoviStrati() {
    if (!scorrimentoAttivo) return;
    const float dt = Time::deltaTime();
    // Speeds are world units per second and may be negative: -0.5 over a frame of 0.02 s moves the
    // layer down by 0.01. World space keeps the map's scale out of the result.
    if (GameObject* s = strato.get(); s && velocitaStrato != 0)
        s->transform().translate({0, velocitaStrato * dt, 0}, Space::World);
    if (GameObject* s = strato2.get(); s && velocitaStrato2 != 0)
        s->transform().translate({0, velocitaStrato2 * dt, 0}, Space::World);
}

void Gestore::pausa(bool conSegno) {
    contaInvulnerabilita(false);
    // The ship is made visible whatever state its sprite was in, so it is not missing from the
    // frozen picture.
    if (SpriteRenderer* sr = spriteNave.get()) sr->setEnabled(true);
    fermaMissili();
    if (conSegno) {
        mostraSegno();
        // The lower frame rate goes with the marker only; riprendi sets 60 again in both cases.
        Time::setTargetFrameRate(30);
    }
    Time::setTimeScale(0);
}

void Gestore::riprendi() {
    Time::setTargetFrameRate(60);
    // Kept as the game has it: a level whose time scale is exactly 1 comes back from a pause
    // with the marker, the buttons and the grey scale still on.
    if (Time::timeScale() == 1) return;
    contaInvulnerabilita(true);
    nascondiSegno();
    Time::setTimeScale(scalaTempo);
    scalaGrigi(false);
    if (MissiliARicerca* m = lanciatoreMissili()) m->nascondiMirini();
}

bool Gestore::inPausa() const {
    return Time::timeScale() == 0;
}

void Gestore::mostraSegno() {
    GameObject* segno = tuSeiQui.get();
    const GameObject* nave = astronave.get();
    const Camera* cam = Camera::main();
    const SpriteRenderer* sr = spriteNave.get();
    // Even without a marker the pause still turns the picture grey, but the menu buttons are not
    // shown, because they are enabled further down.
    if (!segno || !nave || !cam || !sr) {
        Log::error("Gestore: pause marker, ship or main camera missing; no marker shown");
        scalaGrigi(true);
        return;
    }
    const Vec3 n = nave->transform().position();
    const Rect b = sr->bounds();
    // The two candidate places lie one full sprite width to the left and right of the ship's
    // centre and one height above it. A ship at x 2 with width 1 gives 1 and 3, then converted to
    // screen points.
    const Vec3 p = cam->worldToScreenPoint({n.x - b.width, n.y + b.height, 0});
    const Vec3 q = cam->worldToScreenPoint({n.x + b.width, n.y + b.height, 0});
    const bool aDestra = cam->worldToScreenPoint(n).x > static_cast<float>(Screen::width() / 2);
    if (auto* img = segno->getComponent<Image>()) img->setEnabled(true);
    pulsantiVisibili(true);
    // The marker goes on the side with more room: a ship in the right half gets it on its left,
    // turned by 180 degrees, and otherwise it stands on the right unturned.
    segno->transform().setRotation(aDestra ? Quat::euler({0, 180, 0}) : Quat{});
    segno->transform().setPosition(aDestra ? p : q);
    if (auto* anim = segno->getComponent<Animator>()) {
        anim->setEnabled(true);
        anim->play("pulsa");
    }
    scalaGrigi(true);
}

void Gestore::nascondiSegno() {
    if (GameObject* segno = tuSeiQui.get()) {
        if (auto* img = segno->getComponent<Image>()) img->setEnabled(false);
        if (auto* anim = segno->getComponent<Animator>()) anim->setEnabled(false);
    }
    pulsantiVisibili(false);
}

void Gestore::pulsantiVisibili(bool visibili) {
    for (const Ref<GameObject>& p : {pulsanteMenu, pulsanteAudio, pulsanteLegenda})
        if (GameObject* go = p.get()) go->setActive(visibili);
}

void Gestore::scalaGrigi(bool attiva) {
    if (GameObject* cam = telecamera.get())
        if (auto* c = cam->getComponent<Camera>()) c->greyscale = attiva;
}

void Gestore::contaInvulnerabilita(bool attiva) {
    if (GameObject* nave = astronave.get())
        if (auto* danno = nave->getComponent<GestoreDanno>()) danno->contaInvulnerabilita = attiva;
}

MissiliARicerca* Gestore::lanciatoreMissili() const {
    GameObject* parte = oggettoMissili.get();
    return parte ? parte->getComponent<MissiliARicerca>() : nullptr;
}

void Gestore::fermaMissili() {
    if (MissiliARicerca* m = lanciatoreMissili()) {
        m->svuotaBersagli();
        m->distruggiMissili();
    }
}

void Gestore::spegniComponenti() {
    for (const Ref<GameObject>& parte : componentiNave)
        if (GameObject* go = parte.get()) go->setActive(false);
    // Emptied together with the parts so that the inventory does not list components that are now
    // off.
    if (Inventario* inv = inventario()) inv->svuota();
}

void Gestore::rimuoviDaInventario(std::string_view nome) {
    if (Inventario* inv = inventario()) inv->rimuoviElemento(nome);
}

Inventario* Gestore::inventario() const {
    return tavolaElementi ? tavolaElementi->getComponent<Inventario>() : nullptr;
}

// True means no part other than nome is active; it does not prove that nome itself is. With parts
// A and B on, asking for A gives false; with none on, any name gives true.
bool Gestore::soloComponenteAttivo(std::string_view nome) const {
    for (const Ref<GameObject>& parte : componentiNave) {
        const GameObject* go = parte.get();
        if (go && go->activeSelf() && go->name() != nome) return false;
    }
    return true;
}

void Gestore::ripristinaNave() {
    GameObject* nave = astronave.get();
    if (!nave) {
        Log::error("Gestore: no ship to restore");
        return;
    }
    if (auto* t = nave->getComponent<Trasformatore>()) t->Reset();
    if (auto* c = nave->getComponent<PolygonCollider2D>()) c->setEnabled(true);
}

void Gestore::animaMappa(std::string_view stato) {
    GameObject* m = mappa.get();
    // The final 0 starts the state from its beginning, so calling this again while the state is
    // playing restarts it.
    if (auto* anim = m ? m->getComponent<Animator>() : nullptr) anim->play(stato, -1, 0);
}

void Gestore::vittoriaRitardata() {
    UtilitaOggetti::AvviaFineLivello();
}

Vec3 Gestore::centroSchermoMondo() const {
    const Camera* cam = Camera::main();
    if (!cam) return {};
    return cam->screenToWorldPoint(
        {static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2), 0.3f});
}

Vec3 Gestore::scalaADimensioni(GameObject& oggetto, float larghezza, float altezza) {
    Vec3 s = oggetto.transform().localScale();
    const auto* sr = oggetto.getComponent<SpriteRenderer>();
    const Rect b = sr ? sr->bounds() : Rect{};
    // The bounds already include the current scale, so the scale is multiplied by wanted over
    // actual size: scale 2, width 4 and a target of 1 give 0.5. A zero size, or no sprite
    // renderer, leaves that axis alone and avoids a division by zero; z is kept.
    if (b.width > 0) s.x *= larghezza / b.width;
    if (b.height > 0) s.y *= altezza / b.height;
    oggetto.transform().setLocalScale(s);
    return s;
}

void Gestore::spostaElementoInTesta(std::vector<ElementoMappa>& lista, std::string_view nome, std::size_t indice) {
    auto it = std::find_if(lista.begin(), lista.end(),
                           [&](const ElementoMappa& e) { return ugualiSenzaMaiuscole(e.nome, nome); });
    if (it == lista.end()) return;
    ElementoMappa e = std::move(*it);
    lista.erase(it);
    // The record is taken out before the index is limited, so min uses the shortened list's size
    // and an index past the end appends. Only the first match moves; the rest keep their order.
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(std::min(indice, lista.size())), std::move(e));
}

void Gestore::mescola(std::vector<std::string>& lista) {
    // Fisher-Yates from the end: with 5 names, k is drawn from 0 to 4 and swapped with index 4,
    // then from 0 to 3 with index 3, and so on. It relies on range excluding its upper bound.
    // Lists of 0 or 1 names are left as they are.
    for (std::size_t n = lista.size(); n >= 2; --n) {
        const auto k = static_cast<std::size_t>(casuale.range(0, static_cast<int>(n)));
        std::swap(lista[k], lista[n - 1]);
    }
}

}  // namespace zv
