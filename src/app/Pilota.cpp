#include "app/Pilota.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/tilemap/TileMapInfo.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace zv::app {
namespace {

constexpr int kAttesaSchermo = 30;        // frames a screen is left to settle before the first tap
constexpr int kRipetiTocco = 90;          // frames between taps on a screen that stays
constexpr float kFuoriDalPollice = 0.3f;  // finger this far from the marker: slide back onto it
constexpr float kDistanzaSicura = 1.6f;   // enemies closer above the ship than this are not chased
constexpr float kPassoColonne = 0.2f;     // the columns the pilot weighs, world units apart
constexpr float kPesoDistanza = 0.3f;     // weight of a unit away from the enemy it chases
constexpr float kMargineUscita = 0.6f;    // vanishing this near the bottom edge is leaving, not dying
constexpr float kRaggioRaccolta = 1.2f;   // a collectible vanishing this near the ship was taken
constexpr float kSottoPaletta = 0.3f;     // a ball this far below the ship is past saving
constexpr int kOrizzonte = 48;            // frames ahead the pilot looks for what may hit the ship
constexpr int kPassoOrizzonte = 3;        // frames between two looks along that way
constexpr float kMargine = 0.25f;         // world units the ship keeps clear of a threat's box
constexpr float kAltezze[] = {0.22f, 0.12f, 0.34f};  // goal heights tried, the usual first
constexpr float kPesoAltezza = 0.6f;      // weight of a share of the view away from the usual height

// The world box of the object's own collider, else of the first one below it; nullopt without one.
std::optional<Rect> scatolaDi(GameObject& go) {
    Collider2D* c = go.getComponent<Collider2D>();
    if (!c || !c->enabled()) c = go.getComponentInChildren<Collider2D>();
    if (!c || !c->enabled()) return std::nullopt;
    const Rect r = c->bounds();
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return r;
}

// Buttons that move each screen on, in the order a player would look for them.
const std::vector<std::string_view>& pulsantiDi(const std::string& scena) {
    static const std::vector<std::string_view> nessuno;
    static const std::map<std::string, std::vector<std::string_view>, std::less<>> schermate = {
        {"Cover", {"PulsanteCover"}},
        {"Start", {"ButtonStart", "MenuSlim/Start"}},
        {"Livelli", {"Planet1"}},
        {"TheEnd", {"Indietro"}},
    };
    auto it = schermate.find(scena);
    return it == schermate.end() ? nessuno : it->second;
}

bool scenaLivello(const std::string& scena) {
    return scena.size() > 4 && scena.compare(scena.size() - 4, 4, "-Liv") == 0;
}

Vec2 schermo(Vec3 mondo) {
    Camera* cam = Camera::main();
    return cam ? cam->worldToScreenPoint(mondo).xy() : mondo.xy();
}

Vec3 mondo(Vec2 schermo) {
    Camera* cam = Camera::main();
    return cam ? cam->screenToWorldPoint({schermo.x, schermo.y, 0}) : Vec3{schermo.x, schermo.y, 0};
}

// The digits of a HUD text as a number; nullopt when the text is not on screen.
std::optional<long long> numeroDi(std::string_view nome) {
    GameObject* go = GameObject::find(nome);
    Text* t = go ? go->getComponent<Text>() : nullptr;
    if (!t) return std::nullopt;
    long long n = 0;
    bool cifre = false;
    for (char c : t->text)
        if (std::isdigit(static_cast<unsigned char>(c))) {
            n = n * 10 + (c - '0');
            cifre = true;
        }
    return cifre ? std::optional<long long>(n) : std::nullopt;
}

// The slot machine's panel while it is up, else null.
GameObject* pannelloSlot() {
    GameObject* canvas = GameObject::find("CanvasScreen");
    Transform* t = canvas ? canvas->transform().find("SlotMain") : nullptr;
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

std::string oppure(std::optional<long long> n) {
    return n ? std::to_string(*n) : "-";
}

}  // namespace

std::shared_ptr<Pilota> Pilota::installa(Engine& engine, bool schiva) {
    auto* input = engine.system<InputSystem>();
    if (!input) return nullptr;
    auto pilota = std::make_shared<Pilota>();
    pilota->schiva_ = schiva;
    input->play(ScriptedInput([pilota](InputSystem& in, int) { pilota->passo(in); }));
    return pilota;
}

void Pilota::passo(InputSystem& input) {
    osserva();
    const std::string& scena = SceneManager::activeSceneName();
    if (scena != scena_) {
        scena_ = scena;
        fotogrammiInScena_ = 0;
        if (scenaLivello(scena_)) livelliGiocati_ += (livelliGiocati_.empty() ? "" : "+") + scena_;
        prossimaSalva_ = 0;
        marcando_ = false;
        daMarcare_.clear();
    }
    ++fotogrammiInScena_;
    if (scenaLivello(scena_))
        pilota(input);
    else
        naviga(input);
}

void Pilota::naviga(InputSystem& input) {
    if (tapInCorso_) {
        input.releasePointer(dito_);
        tapInCorso_ = false;
        return;
    }
    if (ditoGiu_) {  // a level left while holding: lift the finger first
        input.releasePointer(dito_);
        ditoGiu_ = false;
        return;
    }
    const int n = fotogrammiInScena_ - kAttesaSchermo;
    if (n < 0 || n % kRipetiTocco != 0) return;
    for (std::string_view nome : pulsantiDi(scena_))
        if (GameObject* go = GameObject::find(nome)) {
            tocca(input, *go);
            return;
        }
}

void Pilota::tocca(InputSystem& input, GameObject& pulsante) {
    auto* rt = pulsante.getComponent<RectTransform>();
    dito_ = rt ? rt->toWorld(rt->rect().center()).xy() : schermo(pulsante.transform().position());
    input.pressPointer(dito_);
    tapInCorso_ = true;
}

void Pilota::pilota(InputSystem& input) {
    if (tapInCorso_) {
        input.releasePointer(dito_);
        tapInCorso_ = false;
        return;
    }
    if (giocaSlot(input)) return;
    if (ditoGiu_ && chiudiTutorial(input)) return;
    if (rinunciaAllUscita(input)) return;
    if (marcaBersagli(input)) return;
    GameObject* pollice = sguardo_.pollice;
    if (!pollice) return;
    const Vec3 marcatore = pollice->transform().position();
    if (!ditoGiu_) {
        dito_ = schermo(marcatore);
        input.pressPointer(dito_);
        ditoGiu_ = true;
        return;
    }
    GameObject* nave = sguardo_.nave;
    const Vec3 posNave = nave ? nave->transform().position() : marcatore;
    Vec3 dito = mondo(dito_);
    const Vec2 d = marcatore.xy() - dito.xy();
    if (std::hypot(d.x, d.y) > kFuoriDalPollice) {
        dito = marcatore;
    } else {
        const Vec2 verso = meta(posNave) - posNave.xy();
        dito.x += std::clamp(verso.x, -kPassoDito, kPassoDito);
        dito.y += std::clamp(verso.y, -kPassoDito, kPassoDito);
    }
    dito_ = schermo(dito);
    input.movePointer(dito_);
}

// The missile tutorial pauses the game under a held finger: lift it and tap the panel's close
// button, as a player would; the next touch on the thumb resumes play.
bool Pilota::chiudiTutorial(InputSystem& input) {
    GameObject* canvas = GameObject::find("CanvasScreen");
    Transform* esci = canvas ? canvas->transform().find("IstruzRazzi/Esci") : nullptr;
    if (!esci || !esci->gameObject().activeInHierarchy()) return false;
    input.releasePointer(dito_);
    ditoGiu_ = false;
    tocca(input, esci->gameObject());
    return true;
}

// The quit question, opened by a tap that met a HUD button instead of an enemy: a player answers
// no and plays on.
bool Pilota::rinunciaAllUscita(InputSystem& input) {
    GameObject* canvas = GameObject::find("CanvasScreen");
    Transform* no = canvas ? canvas->transform().find("ModalPanel/Pannello/BottomPanel/NoButton") : nullptr;
    if (!no || !no->gameObject().activeInHierarchy()) return false;
    if (ditoGiu_) {
        input.releasePointer(dito_);
        ditoGiu_ = false;
        return true;
    }
    tocca(input, no->gameObject());
    return true;
}

namespace {

// The missiles on the inventory bar's missile icon, from its "+N" text; 0 without the icon.
int missiliInInventario() {
    GameObject* tavola = GameObject::find("TavolaElementiPosseduti");
    if (!tavola) return 0;
    for (Transform* t : tavola->transform().children()) {
        GameObject& icona = t->gameObject();
        Transform* figura = icona.transform().find("Icona");
        Transform* testo = icona.transform().find("Testo");
        const Image* img = figura ? figura->gameObject().getComponent<Image>() : nullptr;
        if (!icona.activeInHierarchy() || !img || !img->sprite || !testo || !testo->gameObject().activeInHierarchy())
            continue;
        if (img->sprite->name.find("MissiliARicerca") == std::string::npos) continue;
        const Text* numero = testo->gameObject().getComponent<Text>();
        int n = 0;
        if (numero && std::sscanf(numero->text.c_str(), "+%d", &n) == 1 && n > 0) return n;
    }
    return 0;
}

}  // namespace

// Where a tap meets the enemy and not the HUD: the pause shows its buttons down the right edge,
// so the pilot keeps its taps clear of both edges.
bool Pilota::inVista(Vec3 p) const {
    return std::abs(p.x - centroVista_.x) <= metaVista_.x - kMargineBottoni &&
           p.y <= centroVista_.y + metaVista_.y - 0.5f && p.y >= naveVista_.y + 0.8f;
}

bool Pilota::marcaBersagli(InputSystem& input) {
    if (marcando_) {
        while (!daMarcare_.empty()) {
            GameObject* nemico = daMarcare_.back().get();
            daMarcare_.pop_back();
            if (!nemico || !nemico->activeInHierarchy()) continue;
            tocca(input, *nemico);
            return true;
        }
        marcando_ = false;  // every target tapped: the thumb is grabbed again below
        prossimaSalva_ = fotogrammiInScena_ + kPausaTraSalve;
        return false;
    }
    if (!ditoGiu_ || fotogrammiInScena_ < prossimaSalva_ || !sguardo_.missili.empty()) return false;
    const int missili = missiliInInventario();
    if (missili < 1) return false;
    std::vector<GameObject*> visti;
    for (GameObject* n : sguardo_.nemici)
        if (inVista(n->transform().position())) visti.push_back(n);
    if (visti.empty()) return false;
    std::sort(visti.begin(), visti.end(),
              [](GameObject* a, GameObject* b) { return a->transform().position().y < b->transform().position().y; });
    if (static_cast<int>(visti.size()) > missili) visti.resize(static_cast<std::size_t>(missili));
    daMarcare_.clear();
    for (auto it = visti.rbegin(); it != visti.rend(); ++it) daMarcare_.emplace_back(*it);  // lowest tapped first
    input.releasePointer(dito_);
    ditoGiu_ = false;
    marcando_ = true;
    return true;
}

bool Pilota::giocaSlot(InputSystem& input) {
    GameObject* pannello = pannelloSlot();
    if (!pannello) {
        uscitaSlot_ = false;
        return false;
    }
    if (ditoGiu_) {
        input.releasePointer(dito_);
        ditoGiu_ = false;
        return true;
    }
    Transform* bottone = pannello->transform().find("SlotMachine/Button");
    if (uscitaSlot_ || !bottone) return true;
    const Text* etichetta = bottone->gameObject().getComponentInChildren<Text>();
    const std::string scritta = etichetta ? etichetta->text : std::string();
    if (scritta == "PLAY" || scritta == "STOP" || scritta == "EXIT") {
        uscitaSlot_ = scritta == "EXIT";
        tocca(input, bottone->gameObject());
    }
    return true;
}

// Where the ship should be: low in the view, where it weighs least. A spot weighs its distance from
// what the ship goes for (an energy pick-up in view, else the lowest enemy not yet on top of it, the
// one to shoot at), its distance from the usual height, and how near the ship would come to being
// hit on its way there.
Vec2 Pilota::meta(Vec3 nave) const {
    const float basso = centroVista_.y - metaVista_.y, alto = centroVista_.y + metaVista_.y;
    if (std::optional<float> x = pallinaDaParare(nave)) return {*x, basso + 2 * metaVista_.y * kAltezze[0]};
    const float sx = centroVista_.x - metaVista_.x + 0.4f, dx = centroVista_.x + metaVista_.x - 0.4f;
    float inseguito = centroVista_.x, piuBasso = alto;
    for (GameObject* n : sguardo_.nemici) {
        const Vec3 p = n->transform().position();
        if (p.y > alto || p.y < basso || std::abs(p.x - centroVista_.x) > metaVista_.x) continue;
        if (p.y - nave.y >= kDistanzaSicura && p.y < piuBasso) {
            piuBasso = p.y;
            inseguito = p.x;
        }
    }
    if (std::optional<float> x = energiaDaPrendere(nave)) inseguito = *x;
    Vec2 migliore{std::clamp(inseguito, sx, dx), basso + 2 * metaVista_.y * kAltezze[0]};
    if (!schiva_) return migliore;
    float pesoMigliore = std::numeric_limits<float>::max();
    for (float h : kAltezze)
        for (float x = sx; x <= dx + 1e-3f; x += kPassoColonne) {
            const Vec2 punto{x, basso + 2 * metaVista_.y * h};
            const float peso = std::abs(x - inseguito) * kPesoDistanza + std::abs(h - kAltezze[0]) * 10 * kPesoAltezza +
                               rischio(nave.xy(), punto);
            if (peso < pesoMigliore - 1e-4f) {
                pesoMigliore = peso;
                migliore = punto;
            }
        }
    return migliore;
}

// The x of the lowest energy pick-up in view above the ship, if any.
std::optional<float> Pilota::energiaDaPrendere(Vec3 nave) const {
    std::optional<float> x;
    float piuBassa = std::numeric_limits<float>::max();
    for (GameObject* c : sguardo_.collezionabili) {
        if (c->tag() != "Energia") continue;
        const Vec3 p = c->transform().position();
        if (p.y > nave.y && p.y < centroVista_.y + metaVista_.y && std::abs(p.x - centroVista_.x) <= metaVista_.x &&
            p.y < piuBassa) {
            piuBassa = p.y;
            x = p.x;
        }
    }
    return x;
}

std::optional<float> Pilota::pallinaDaParare(Vec3 nave) const {
    if (mattoncini_.empty()) return std::nullopt;
    std::optional<float> x;
    float piuBassa = std::numeric_limits<float>::max();
    for (GameObject* pallina : sguardo_.palline) {
        auto it = palline_.find(pallina->anchor().get());
        if (it == palline_.end()) continue;
        const Vec3& p = it->second.posizione;
        const bool cade = p.y < it->second.precedente.y;
        if (cade && p.y > nave.y - kSottoPaletta && p.y < piuBassa && std::abs(p.x - centroVista_.x) <= metaVista_.x) {
            piuBassa = p.y;
            x = p.x;
        }
    }
    return x;
}

float Pilota::rischio(Vec2 nave, Vec2 meta) const {
    const float passoNave = kPassoDito * 0.9f;  // the ship trails the finger a little
    const Vec2 verso = meta - nave;
    float peso = 0;
    for (const Minaccia& m : minacce_) {
        float peggiore = 0;
        for (int t = 0; t <= kOrizzonte; t += kPassoOrizzonte) {
            const float f = static_cast<float>(t), corsa = passoNave * f;
            const Vec2 qui{nave.x + std::clamp(verso.x, -corsa, corsa) + passoCamera_.x * f,
                           nave.y + std::clamp(verso.y, -corsa, corsa) + passoCamera_.y * f};
            const Vec2 li = m.centro + m.passo * f;
            const float libero = std::max(std::abs(li.x - qui.x) - (m.mezzo.x + mezzoNave_.x),
                                          std::abs(li.y - qui.y) - (m.mezzo.y + mezzoNave_.y));
            if (libero >= kMargine) continue;
            // Nearer in time is surer: a threat far ahead may still turn or be shot down.
            const float vicino = 1.5f - f / kOrizzonte;
            peggiore = std::max(peggiore, (kMargine - libero) / kMargine * vicino);
        }
        peso += peggiore * 10;
    }
    return peso;
}

// The threats of this look, each as its collider's box (measured once, the first time it is there):
// enemy bullets, enemies and boxes (names starting "Scatola"), which hurt on contact.
void Pilota::raccogliMinacce() {
    minacce_.clear();
    const float giu = centroVista_.y - metaVista_.y - 1, su = centroVista_.y + metaVista_.y + 3;
    const std::pair<const std::vector<GameObject*>*, Elenco*> gruppi[] = {
        {&sguardo_.proiettili, &proiettili_}, {&sguardo_.nemici, &nemici_}, {&sguardo_.scatole, &scatole_}};
    for (const auto& [visti, elenco] : gruppi)
        for (GameObject* go : *visti) {
            auto it = elenco->find(go->anchor().get());
            if (it == elenco->end()) continue;
            Visto& v = it->second;
            if (v.posizione.y < giu || v.posizione.y > su) continue;
            if (v.mezzo.x <= 0)
                if (std::optional<Rect> r = scatolaDi(*go)) {
                    v.centro = r->center() - v.posizione.xy();
                    v.mezzo = {r->width / 2, r->height / 2};
                }
            const Vec2 mezzo = v.mezzo.x > 0 ? v.mezzo : Vec2{0.3f, 0.3f};
            minacce_.push_back({v.posizione.xy() + v.centro, mezzo, (v.posizione - v.precedente).xy()});
        }
}

// One walk over the active objects, one pass instead of one search per tag, that leaves out the
// level map's thousands of tiles.
void Pilota::guarda() {
    sguardo_ = {};
    vivi_ = 0;
    for (GameObject* r : Engine::current().scene().rootObjects()) guardaSotto(*r);
}

void Pilota::guardaSotto(GameObject& go) {
    if (!go.activeInHierarchy() || go.destroyRequested()) return;
    ++vivi_;
    const std::string& tag = go.tag();
    if (tag == "Nemici")
        sguardo_.nemici.push_back(&go);
    else if (tag == "ProiettilePlayer")
        sguardo_.spari.push_back(&go);
    else if (tag == "Collezionabile" || tag == "Energia")
        sguardo_.collezionabili.push_back(&go);
    else if (tag == "Bullet")
        sguardo_.proiettili.push_back(&go);
    else if (tag == "Missile")
        sguardo_.missili.push_back(&go);
    else if (tag == "Immortale" && !sguardo_.pollice)
        sguardo_.pollice = &go;
    if (go.name().find("Mattoncino") != std::string::npos) sguardo_.mattoncini.push_back(&go);
    if (go.name().find("Pallina") != std::string::npos) sguardo_.palline.push_back(&go);
    if (go.name().rfind("Scatola", 0) == 0) sguardo_.scatole.push_back(&go);
    if (!sguardo_.nave && go.name() == "PlayerShip") sguardo_.nave = &go;
    if (go.getComponent<TileMapInfo>()) return;  // the map's tiles are scenery
    for (Transform* figlio : go.transform().children()) guardaSotto(figlio->gameObject());
}

void Pilota::osserva() {
    guarda();
    if (Camera* cam = Camera::main()) {
        centroVista_ = cam->transform().position();
        metaVista_ = {cam->orthographicSize * cam->aspect(), cam->orthographicSize, 0};
        contaGiri();
    }
    if (sguardo_.nave) {
        naveVista_ = sguardo_.nave->transform().position();
        if (std::optional<Rect> r = scatolaDi(*sguardo_.nave)) mezzoNave_ = {r->width / 2, r->height / 2};
    }
    const bool slotAperta = pannelloSlot() != nullptr;
    if (slotAperta && !slotVista_) ++conteggi_.slotAperte;
    if (!slotAperta && slotVista_) ++conteggi_.slotChiuse;
    slotVista_ = slotAperta;
    aggiorna(nemici_, sguardo_.nemici, &conteggi_.spawned, {&conteggi_.kills, &Pilota::uccisoInVista});
    aggiorna(spari_, sguardo_.spari, &conteggi_.shots, {});
    aggiorna(missili_, sguardo_.missili, &conteggi_.missiles, {});
    aggiorna(collezionabili_, sguardo_.collezionabili, nullptr, {&conteggi_.pickups, &Pilota::raccoltoDallaNave});
    aggiorna(mattoncini_, sguardo_.mattoncini, &conteggi_.bricks, {});
    aggiorna(palline_, sguardo_.palline, nullptr, {});
    aggiorna(proiettili_, sguardo_.proiettili, nullptr, {});
    aggiorna(scatole_, sguardo_.scatole, nullptr, {});
    raccogliMinacce();
}

// A camera that drops by more than the whole view from one frame to the next, with no change of
// scene, has started the level over from lower down.
void Pilota::contaGiri() {
    const std::string& scena = SceneManager::activeSceneName();
    if (scena == scenaVista_ && altezzaVista_ && *altezzaVista_ - centroVista_.y > 2 * metaVista_.y) ++conteggi_.wraps;
    passoCamera_ = {0, scena == scenaVista_ && altezzaVista_ ? centroVista_.y - *altezzaVista_ : 0.f};
    if (std::abs(passoCamera_.y) > metaVista_.y) passoCamera_ = {};
    scenaVista_ = scena;
    altezzaVista_ = centroVista_.y;
}

// Brings one list of what is in play up to this frame: counts what came in (`comparsi`) and what
// went away where `uscita` says it counts.
void Pilota::aggiorna(Elenco& elenco, const std::vector<GameObject*>& visti, long* comparsi, Uscita uscita) {
    std::set<const void*> ora;
    for (GameObject* go : visti) {
        const void* chiave = go->anchor().get();
        ora.insert(chiave);
        auto [it, nuovo] = elenco.try_emplace(chiave, Visto{Ref<GameObject>(go), {}, {}, {}, {}});
        // Physics does not step on every frame: the last place it moved from gives its heading.
        const Vec3 qui = go->transform().position();
        if (nuovo || qui != it->second.posizione) it->second.precedente = nuovo ? qui : it->second.posizione;
        it->second.posizione = qui;
        if (nuovo && comparsi) ++*comparsi;
    }
    for (auto it = elenco.begin(); it != elenco.end();) {
        if (ora.count(it->first)) {
            ++it;
            continue;
        }
        if (uscita.conta && (this->*uscita.vale)(it->second.posizione)) ++*uscita.conta;
        it = elenco.erase(it);
    }
}

bool Pilota::uccisoInVista(Vec3 p) const {
    return std::abs(p.x - centroVista_.x) <= metaVista_.x && p.y <= centroVista_.y + metaVista_.y &&
           p.y >= centroVista_.y - metaVista_.y + kMargineUscita;
}

bool Pilota::raccoltoDallaNave(Vec3 p) const {
    return std::hypot(p.x - naveVista_.x, p.y - naveVista_.y) <= kRaggioRaccolta;
}

std::string Pilota::riepilogo() const {
    char camera[32] = "-";
    if (Camera* cam = Camera::main()) std::snprintf(camera, sizeof camera, "%.2f", cam->transform().position().y);
    return "bot: scene=" + SceneManager::activeSceneName() + " frame=" + std::to_string(Time::frameCount()) +
           " camera_y=" + camera + " score=" + oppure(numeroDi("Punteggio")) + " lives=" + oppure(numeroDi("Vite")) +
           " spawned=" + std::to_string(conteggi_.spawned) + " shots=" + std::to_string(conteggi_.shots) +
           " kills=" + std::to_string(conteggi_.kills) + " pickups=" + std::to_string(conteggi_.pickups) +
           " missiles=" + std::to_string(conteggi_.missiles) + " wraps=" + std::to_string(conteggi_.wraps) +
           " live=" + std::to_string(vivi_) + " bricks=" + std::to_string(conteggi_.bricks) +
           " levels=" + (livelliGiocati_.empty() ? "-" : livelliGiocati_) +
           " slot=" + std::to_string(conteggi_.slotAperte) + "/" + std::to_string(conteggi_.slotChiuse);
}

}  // namespace zv::app
