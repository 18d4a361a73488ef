#include "play/player/InputManager.hpp"

#include <cmath>
#include <vector>

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "play/enemies/GuardaCentro.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/SparoAttivo.hpp"
#include "play/weapons/MissiliARicerca.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

namespace {
constexpr int kStratoParte = 20;  // ship parts lying in the level as pick-ups
constexpr float kLunghezzaRaggio = 0.5f;
constexpr float kPassoAvanzamento = 0.04f;
constexpr float kScartoTocco = 0.1f;        // most the pointer may move on each axis in a tap
constexpr float kStessoPuntatore = 1e-10f;  // squared distance: the pointer did not move
constexpr const char* kParteMissili = "MissiliARicerca1";
}  // namespace

void InputManager::start() {
    menuButton_ = {"InputManager", "CanvasScreen", "MenuButton"};
    modalPanel_ = {"InputManager", "CanvasScreen", "ModalPanel"};
    canvasAudio_ = {"InputManager", "CanvasScreen", "CanvasAudio"};
    legenda_ = {"InputManager", "CanvasScreen", "Legenda"};
    fruttoneCombo_ = {"InputManager", "CanvasScreen", "FruttoneCombo"};
    gameController_ = {"InputManager", "GameController"};
    camera_ = {"InputManager", "Main Camera"};
    tavolaElementi_ = {"InputManager", "CanvasScreen", "TavolaElementiPosseduti"};
    salvataggi_ = DichiarazionePersistenti::salvataggiDiScena();
    if (GameObject* n = nave())
        if (auto* dati = n->getComponent<DatiModelloAstronave>()) avanzamentoMassimo = dati->distanzaAvanti;
}

// A holder deactivated by a death or the level end may still sit beside the new one: the active
// holder wins.
void InputManager::trovaOggettoSparo() {
    oggettoSparo.reset();
    GameObject* n = nave();
    if (!n) return;
    for (Transform* figlio : n->transform().children()) {
        GameObject& go = figlio->gameObject();
        if (go.name() != "OggettoSparo") continue;
        if (!oggettoSparo || go.activeSelf()) oggettoSparo = &go;
        if (go.activeSelf()) return;
    }
}

GameObject* InputManager::nave() {
    if (!nave_)
        if (Transform* t = transform().find("PlayerShip")) nave_ = &t->gameObject();
    return nave_.get();
}

bool InputManager::astronaveAvanti() const {
    return salvataggi_ && salvataggi_->record.astronaveAvantiDito;
}

Vec2 InputManager::puntoDito() const {
    const Vec2 schermo = Input::mousePosition();
    Camera* cam = Camera::main();
    if (!cam) return schermo;
    const Vec3 mondo = cam->screenToWorldPoint({schermo.x, schermo.y, 0});
    return {mondo.x, mondo.y};
}

void InputManager::update() {
    if (inputSospeso) return;
    selezioneBersagli();
    GameObject* n = nave();
    if (n && n->layer() == kStratoParte) return;
    muoviConTasti();
    avanzaNave();
    if (Input::getMouseButton(0)) {
        nonPausareAlRilascio = false;
        passoTrascinamento();
    } else if (trascinando) {
        passoRilascio();
    }
    premiMenuConEsc();
    seguiCamera();
}

void InputManager::muoviConTasti() {
    const float dt = Time::deltaTime();
    transform().translate(
        {Input::getAxis("Horizontal") * velocitaTasti * dt, Input::getAxis("Vertical") * velocitaTasti * dt, 0},
        Space::World);
}

// One slide step at most per frame: the next allowed time grows from its own value, not the clock.
void InputManager::avanzaNave() {
    if (!astronaveAvanti() || !trascinando || Time::time() <= prossimoPasso) return;
    GameObject* n = nave();
    if (!n) return;
    prossimoPasso += intervalloPasso;
    Transform& tn = n->transform();
    const Vec3 pollice = transform().position();
    if (tn.localPosition().y < avanzamentoMassimo) {
        avanzamento += kPassoAvanzamento;
        tn.setPosition({pollice.x, pollice.y + avanzamento, 0});
    }
    if (tn.localPosition().y > avanzamentoMassimo) {
        const Vec3 locale = tn.localPosition();
        tn.setLocalPosition({locale.x, avanzamentoMassimo, locale.z});
    }
}

bool InputManager::pannelloAperto() {
    return modalPanel_.attivo() || canvasAudio_.attivo() || legenda_.attivo();
}

void InputManager::passoTrascinamento() {
    if (pannelloAperto()) return;
    if (trascinamentoBloccato) {
        riprendiSeToccato();
        return;
    }
    posizioneDito = puntoDito();
    if (trascinando)
        continuaTrascinamento();
    else
        provaPresa();
}

void InputManager::continuaTrascinamento() {
    GameObject* n = nave();
    if (n) {
        const Vec3 pollice = transform().position();
        n->transform().setPosition({pollice.x, pollice.y + avanzamento, 0});
    }
    impostaSparo(true);
    if (auto* guarda = n ? n->getComponent<GuardaCentro>() : nullptr) guarda->guardaCentro();
    if (GameObject* preso = oggettoPreso.get())
        preso->transform().setPosition({posizioneDito.x + scartoPresa.x, posizioneDito.y + scartoPresa.y, 0});
}

// The ray runs from the finger point away from the world origin; a finger exactly on the origin has
// no direction, so only what lies under the point counts there.
std::vector<GameObject*> InputManager::sottoIlDito() const {
    std::vector<GameObject*> colpiti;
    const float lunghezza = posizioneDito.length();
    if (lunghezza > 0) {
        for (const RaycastHit2D& colpo : Physics2D::raycastAll(posizioneDito, posizioneDito, kLunghezzaRaggio))
            colpiti.push_back(&colpo.gameObject());
    } else {
        for (Collider2D* c : Physics2D::overlapPointAll(posizioneDito)) colpiti.push_back(&c->gameObject());
    }
    return colpiti;
}

// A pause that comes while the ship is down (the missile tutorial opened by the death's sweep) would
// freeze the countdown that lifts the block, and with it the game: a touch on the thumb still ends
// the pause, and the drag starts once the ship is back.
void InputManager::riprendiSeToccato() {
    GameObject* gc = gameController_.get();
    Gestore* gestore = gc ? gc->getComponent<Gestore>() : nullptr;
    if (!gestore || !gestore->inPausa()) return;
    posizioneDito = puntoDito();
    for (GameObject* go : sottoIlDito())
        if (go->compareTag("Immortale")) {
            gestore->riprendi();
            return;
        }
}

void InputManager::provaPresa() {
    std::vector<GameObject*> colpiti = sottoIlDito();
    if (colpiti.empty()) return;
    GameObject* scelto = colpiti.front();
    for (GameObject* go : colpiti)
        if (go->compareTag("Immortale")) scelto = go;
    oggettoPreso = scelto;
    if (!scelto->compareTag("Immortale")) return;
    trascinando = true;
    if (GameObject* gc = gameController_.get())
        if (auto* gestore = gc->getComponent<Gestore>()) gestore->riprendi();
    const Vec3 p = scelto->transform().position();
    scartoPresa = Vec2{p.x, p.y} - posizioneDito;
}

void InputManager::passoRilascio() {
    Gestore* gestore = nullptr;
    if (GameObject* gc = gameController_.get()) gestore = gc->getComponent<Gestore>();
    if (!gestore || !gestore->sparoDopoRilascio) impostaSparo(false);
    trascinando = false;
    if (astronaveAvanti()) {
        avanzamento = 0;
        if (GameObject* n = nave()) n->transform().setLocalPosition({0, 0, 0});
        const Vec3 p = transform().position();
        transform().setPosition({p.x, p.y + avanzamentoMassimo, 0});
    }
    if (gestore && gestore->pausaAlRilascio && !nonPausareAlRilascio) {
        if (GameObject* combo = fruttoneCombo_.get())
            if (auto* anim = combo->getComponent<ApplicaAnimazione>()) anim->NascondiOggetto();
        gestore->pausa(true);
    }
}

// The menu button is switched off in some level states; a press on it then does nothing, as a tap
// would not.
void InputManager::premiMenuConEsc() {
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    if (GameObject* go = menuButton_.get())
        if (auto* bottone = go->getComponent<Button>()) bottone->press();
}

void InputManager::seguiCamera() {
    velocitaCamera = 0;
    if (GameObject* cam = camera_.get())
        if (auto* scorrimento = cam->getComponent<CameraMovement>()) velocitaCamera = scorrimento->velocita;
    transform().translate({0, velocitaCamera * Time::deltaTime(), 0}, Space::World);
}

bool InputManager::possiedeMissili() {
    GameObject* tavola = tavolaElementi_.cerca();
    const auto* inv = tavola ? tavola->getComponent<Inventario>() : nullptr;
    return inv && inv->possiedeElemento(kParteMissili);
}

void InputManager::selezioneBersagli() {
    if (trascinando || !possiedeMissili() || modalPanel_.attivo()) return;
    if (Input::getMouseButtonDown(0)) {
        puntoPressione = {};
        colpoPressione.reset();
        puntoPuntatore = puntoDito();
        if (const RaycastHit2D colpo = Physics2D::raycast(puntoPuntatore, puntoPuntatore, 0)) {
            colpoPressione = colpo.collider;
            puntoPressione = puntoPuntatore;
        }
    }
    if (!Input::getMouseButtonUp(0)) return;
    puntoPuntatore = puntoDito();
    Collider2D* premuto = colpoPressione.get();
    if (!premuto) return;
    const Vec2 d = puntoPuntatore - puntoPressione;
    const bool cliccato =
        d.x * d.x + d.y * d.y < kStessoPuntatore || (std::fabs(d.x) <= kScartoTocco && std::fabs(d.y) <= kScartoTocco);
    selezione(premuto->gameObject(), cliccato);
}

void InputManager::selezione(GameObject& oggetto, bool cliccato) {
    if (oggetto.layer() != UtilitaOggetti::layerNemico || !possiedeMissili()) return;
    if (!parteMissili_)
        if (Transform* t = transform().find("PlayerShip/Componenti/MissiliARicerca1")) parteMissili_ = &t->gameObject();
    GameObject* parte = parteMissili_.get();
    auto* lanciatore = parte ? parte->getComponent<MissiliARicerca>() : nullptr;
    if (!lanciatore) return;
    if (cliccato)
        lanciatore->aggiungiBersaglio(&oggetto);
    else
        lanciatore->rimuoviBersaglio(&oggetto);
}

void InputManager::impostaSparo(bool attivo) {
    if (GameObject* holder = oggettoSparo.get())
        if (auto* flag = holder->getComponent<SparoAttivo>()) flag->attivo = attivo;
}

}  // namespace zv
