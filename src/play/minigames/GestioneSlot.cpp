/*
 * Drives three reels from a button press to the payout. premiPulsante takes the coin and flips
 * inRotazione; update then ramps the speeds up, or brakes each reel until fermaRullo snaps it to
 * the window line and records its sprite's name. When all three speeds are 0, pagaVincita compares
 * the recorded names, pays and gives the controls back. The two flags and the three speeds are the
 * whole state of a play, and a speed of 0 is what marks a reel as stopped.
 */
#include "play/minigames/GestioneSlot.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "play/hud/Score.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "play/minigames/AvvioMiniGame.hpp"
#include "play/minigames/GestisciClick.hpp"
#include "play/minigames/Indice.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"
#include "state/screen/EstensioniTransform.hpp"

namespace zv {
namespace {

constexpr float kFinestraBassa = -20;  // a braking image between this and the window line stops

// An image without a sprite yields an empty name, which simboloDi matches to no symbol, so it can
// never win.
std::string nomeSprite(const std::shared_ptr<Sprite>& s) {
    return s ? s->name : std::string();
}

float y(const GameObject& go) {
    return go.transform().localPosition().y;
}

void porta(GameObject& go, float x, float altezza) {
    go.transform().setLocalPosition({x, altezza, 0});
}

Text* testoFiglio(GameObject* padre, std::string_view nome) {
    Transform* t = padre ? padre->transform().find(nome) : nullptr;
    return t ? t->gameObject().getComponent<Text>() : nullptr;
}

void scrivi(GameObject* padre, std::string_view nome, const std::string& testo) {
    if (Text* t = testoFiglio(padre, nome)) t->text = testo;
}

void abilitaImmagine(GameObject* go, bool attiva) {
    if (auto* img = go ? go->getComponent<Image>() : nullptr) img->setEnabled(attiva);
}

// The one list of a symbol's fields, shared by read and write below: a field added here is both
// loaded and saved under the same name.
template <class Campi>
void campiElemento(Campi& e, auto&& f) {
    f("sprite", e.sprite);
    f("potenziamento", e.potenziamento);
    f("ambo", e.ambo);
    f("terno", e.terno);
}

}  // namespace

// ---- start and reset ----

GameObject* GestioneSlot::figlioPannello(std::string_view nome) const {
    GameObject* p = pannello.get();
    Transform* t = p ? EstensioniTransform::TrovaFiglioProfondo(p->transform(), nome) : nullptr;
    if (!t) Log::error("GestioneSlot: no \"" + std::string(nome) + "\" in the slot panel");
    return t ? &t->gameObject() : nullptr;
}

void GestioneSlot::start() {
    for (Transform* t = transform().parent(); t && !pannello; t = t->parent())
        if (t->gameObject().name() == "SlotMain") pannello = &t->gameObject();
    if (!pannello) {
        Log::error("GestioneSlot: \"" + gameObject().name() + "\" is not inside \"SlotMain\"");
        // Falling back to its own object keeps pannello non-null, so the lookups that follow still
        // run and log each child they miss.
        pannello = &gameObject();
    }
    uscitaPiccola = figlioPannello("ExitSmall");
    for (std::size_t i = 0; i < immagini.size(); ++i) immagini[i] = figlioPannello(nomiImmagini[i]);
    moneta1 = figlioPannello("Moneta1");
    moneta2 = figlioPannello("Moneta2");
    if (GameObject* b = figlioPannello("Button")) pulsante = b->getComponent<GestisciClick>();
    if (GameObject* t = figlioPannello("PunteggioTab")) tabellone = t->getComponent<UsaTabellone>();
    score = Score::diScena();
    nave = GameObject::find("PlayerShip");
    if (!nave) Log::error("GestioneSlot: no \"PlayerShip\"; a power-up prize has nowhere to go");
    if (GameObject* canvas = GameObject::find("CanvasScreen"))
        if (Transform* t = canvas->transform().find("BtnRotazioneImage")) bottoneRotazione = &t->gameObject();
    if (simboli.empty()) Log::error("GestioneSlot: the machine has no symbols");
    // Has to come before posizionaRulli, which copies the sprites into the images. Results are
    // matched by sprite name, so a sprite swapped after the images were filled would leave names
    // on the reels that no symbol has.
    caricaSpritePremi();
    posizionaRulli();
    impostaValori();
    mostraMonete();
    if (GameObject* r = bottoneRotazione.get()) r->setActive(false);
}

void GestioneSlot::caricaSpritePremi() {
    for (Elemento& e : simboli) {
        if (e.potenziamento.empty()) continue;
        const std::string percorso = std::string(Gestore::cartellaOggetti) + e.potenziamento;
        GameObject* modello = Resources::load<GameObject>(percorso);
        const auto* sr = modello ? modello->getComponent<SpriteRenderer>() : nullptr;
        if (sr && sr->sprite)
            e.sprite = sr->sprite;
        else
            Log::error("GestioneSlot: no sprite on \"" + percorso + "\"; the symbol keeps its own");
    }
}

// Each reel shows symbol 0 in the window and symbol 1 below it, next to come up.
void GestioneSlot::posizionaRulli() {
    for (int r = 0; r < 3; ++r) {
        const float x = xRulli[static_cast<std::size_t>(r)];
        if (GameObject* primo = immagini[static_cast<std::size_t>(2 * r)].get()) {
            porta(*primo, x, fondo);
            mostraSimbolo(*primo, 1);
        }
        if (GameObject* secondo = immagini[static_cast<std::size_t>(2 * r + 1)].get()) {
            porta(*secondo, x, lineaFinestra);
            mostraSimbolo(*secondo, 0);
        }
    }
}

// Any index from 0 up is accepted and wraps: with 5 symbols, 5 shows symbol 0 again. The early
// return also avoids a division by zero on an empty list. The wrapped index is stored in Indice
// because simboloSuccessivo reads it there to find the next symbol.
void GestioneSlot::mostraSimbolo(GameObject& immagine, std::int32_t indice) {
    if (simboli.empty()) return;
    indice %= static_cast<std::int32_t>(simboli.size());
    if (auto* i = immagine.getComponent<Indice>()) i->indice = indice;
    if (auto* img = immagine.getComponent<Image>()) img->sprite = simboli[static_cast<std::size_t>(indice)].sprite;
}

void GestioneSlot::impostaValori() {
    const std::string valore = std::to_string(valoreMoneta);
    scrivi(moneta1.get(), "Valore", valore);
    scrivi(moneta2.get(), "Valore", valore);
}

void GestioneSlot::mostraMonete() {
    scrivi(moneta1.get(), "Quantita", "x " + std::to_string(monete));
}

void GestioneSlot::Reset() {
    posizionaRulli();
    if (UsaTabellone* t = tabellone.get()) t->nascondiTesto();
    if (GameObject* m = moneta2.get())
        if (auto* a = m->getComponent<ApplicaAnimazione>()) a->DisattivaAnimator();
    abilitaImmagine(moneta1.get(), true);
    abilitaImmagine(moneta2.get(), true);
    if (monete <= 0) monete = 3;
    // The exit refills the coins without touching the counter: it is written here in any case.
    mostraMonete();
    if (Text* v = testoFiglio(moneta2.get(), "Valore")) v->setEnabled(true);
    if (GameObject* r = bottoneRotazione.get()) r->setActive(true);
}

// ---- the button and the coins ----

void GestioneSlot::premiPulsante() {
    const std::string etichetta = pulsante ? pulsante->testoEtichetta() : std::string();
    if (etichetta == "EXIT") {
        GameObject* p = pannello.get();
        if (auto* avvio = p ? p->getComponent<AvvioMiniGame>() : nullptr) avvio->esciSlot();
        return;
    }
    if (etichetta == "PLAY") inserisciMoneta();
    // The small exit stays disabled for the whole play; pagaVincita enables it again once the
    // reels have stopped.
    if (GameObject* u = uscitaPiccola.get())
        if (auto* b = u->getComponent<Button>()) b->setInteractable(false);
    risultati = {};
    // Set on PLAY as well as on STOP. update tests inRotazione first, so the braking flag has no
    // effect during the spin and takes over as soon as STOP turns inRotazione off.
    inFrenata = true;
    inRotazione = !inRotazione;
}

void GestioneSlot::inserisciMoneta() {
    if (monete <= 0) return;
    --monete;
    mostraMonete();
    if (GameObject* m = moneta2.get()) {
        abilitaImmagine(m, true);
        if (auto* a = m->getComponent<ApplicaAnimazione>()) a->Riproduci("Insert", true, false);
    }
    if (Score* s = score.get()) s->togliPunti(valoreMoneta);
}

// ---- the reels ----

float& GestioneSlot::velocita(int rullo) {
    return rullo == 0 ? velocita1 : rullo == 1 ? velocita2 : velocita3;
}

// Tops are per second while velocita is per frame, so a top must be multiplied by the frame time
// before the two are compared: 800 at 60 frames a second is about 13.3 units a frame.
float GestioneSlot::velocitaMax(int rullo) const {
    return rullo == 0 ? velocitaMax1 : rullo == 1 ? velocitaMax2 : velocitaMax3;
}

void GestioneSlot::update() {
    const float dt = Time::unscaledDeltaTime();
    if (inRotazione) {
        // At a steady 60 frames a second the fast ramp adds 80/60, about 1.33, each frame and
        // brings the first reel to its 13.3 in 10 frames; the slow one adds about 0.17 and needs
        // 80.
        accelerazione = rampaLenta ? 10.f : 80.f;
        for (int r = 0; r < 3; ++r) {
            float& v = velocita(r);
            // The last step of the ramp stops at the top speed rather than passing it for a frame.
            v = std::min(v + accelerazione * dt, velocitaMax(r) * dt);
        }
    } else if (inFrenata) {
        // Once the last reel stops the play is paid: reels after it in this pass must not pay again.
        for (int r = 0; r < 3 && inFrenata; ++r) {
            // All reels lose speed at the same rate, so the slower ones get down to passoArresto
            // first. At 60 frames a second the first goes from 13.3 to 2 in about 1.1 seconds and
            // the third from 21.7 in about 2.
            float& v = velocita(r);
            if (v > passoArresto)
                v -= frenata * dt;
            else
                fermaRullo(r);
        }
    }
    // Movement comes after the speed changes, so a reel stopped in this frame already has speed 0
    // and is not pushed off the window line.
    for (int r = 0; r < 3; ++r)
        if (velocita(r) != 0) muoviRullo(r);
}

void GestioneSlot::muoviRullo(int rullo) {
    GameObject* a = immagini[static_cast<std::size_t>(2 * rullo)].get();
    GameObject* b = immagini[static_cast<std::size_t>(2 * rullo + 1)].get();
    if (!a || !b) return;
    const float x = xRulli[static_cast<std::size_t>(rullo)], v = velocita(rullo);
    porta(*a, x, y(*a) + v);
    porta(*b, x, y(*b) + v);
    GameObject& alto = y(*a) >= y(*b) ? *a : *b;
    GameObject& basso = &alto == a ? *b : *a;
    // The lower image is placed from the upper one instead of trusting its own sum, which keeps
    // the pair exactly 132 apart. It also closes the shorter gap left by a stop or a reset: from
    // -7 and -132, a step of 1 gives -6 and -138.
    porta(basso, x, y(alto) - distanzaImmagini);
    riciclaSimbolo(*a, *b);
}

void GestioneSlot::riciclaSimbolo(GameObject& a, GameObject& b) {
    // With the images at 112 and -20, a step of 10 gives 122 and -10. The first is above 119, so
    // it drops to -132 and takes the symbol after the one now at -10. At most one image can be
    // above the limit, since muoviRullo has just spaced them 132 apart.
    GameObject* sopra = y(a) > limiteAlto ? &a : y(b) > limiteAlto ? &b : nullptr;
    if (!sopra) return;
    const Vec3 p = sopra->transform().localPosition();
    sopra->transform().setLocalPosition({p.x, fondo, p.z});
    simboloSuccessivo(*sopra, sopra == &a ? b : a);
}

void GestioneSlot::simboloSuccessivo(GameObject& immagine, const GameObject& precedente) {
    const auto* i = precedente.getComponent<Indice>();
    mostraSimbolo(immagine, (i ? i->indice : 0) + 1);
}

void GestioneSlot::fermaRullo(int rullo) {
    float& v = velocita(rullo);
    GameObject* primo = immagini[static_cast<std::size_t>(2 * rullo)].get();
    GameObject* secondo = immagini[static_cast<std::size_t>(2 * rullo + 1)].get();
    // The band runs from -20 to -7, both excluded, and is 13 units deep. update calls here only
    // once the step is 2 or less, so an image rising through it cannot jump over it between two
    // frames. Until one is inside, the reel keeps rolling at its last speed.
    auto inFinestra = [](const GameObject* go) { return go && y(*go) > kFinestraBassa && y(*go) < lineaFinestra; };
    GameObject* vista = inFinestra(secondo) ? secondo : inFinestra(primo) ? primo : nullptr;
    // A reel that has already stopped comes through here on each braking frame; the test on v
    // keeps its result from being recorded twice.
    if (v != 0 && vista) {
        v = 0;
        const float x = xRulli[static_cast<std::size_t>(rullo)];
        porta(*vista, x, lineaFinestra);
        porta(vista == primo ? *secondo : *primo, x, fondo);
        const auto* img = vista->getComponent<Image>();
        registraRisultato(img ? nomeSprite(img->sprite) : std::string());
    }
    if (velocita1 == 0 && velocita2 == 0 && velocita3 == 0) {
        inFrenata = false;
        // The button is re-enabled before the payout so that, with no coins left, the EXIT label
        // set by pagaVincita is the last one written.
        if (GestisciClick* p = pulsante.get()) p->riabilita();
        pagaVincita();
    }
}

// Fills the first free slot, so results follow the order of stopping and not the reels' positions.
// That is enough, because valutaCombinazione only asks which names are equal. An empty name leaves
// its slot free.
void GestioneSlot::registraRisultato(std::string_view nome) {
    for (std::string& r : risultati)
        if (r.empty()) {
            r = nome;
            return;
        }
}

// ---- payouts ----

const GestioneSlot::Elemento* GestioneSlot::simboloDi(std::string_view nome) const {
    if (nome.empty()) return nullptr;
    for (const Elemento& e : simboli)
        if (e.sprite && e.sprite->name == nome) return &e;
    return nullptr;
}

// Three equal names set only simboloTerno and two equal ones only simboloAmbo, and an empty name
// finds no symbol. With a symbol worth 500 and 5000, two of them return 500, three return 5000,
// and three different names return 0. A power-up triple also hands out its prize here, so calling
// this twice for one play would drop it twice.
std::int32_t GestioneSlot::valutaCombinazione() {
    simboloAmbo.clear();
    simboloTerno.clear();
    const auto& [r0, r1, r2] = risultati;
    if (r0 == r1 && r1 == r2)
        simboloTerno = r0;
    else if (r0 == r1 || r0 == r2)
        simboloAmbo = r0;
    else if (r1 == r2)
        simboloAmbo = r1;
    if (const Elemento* e = simboloDi(simboloAmbo)) return e->ambo;
    const Elemento* e = simboloDi(simboloTerno);
    if (!e) return 0;
    if (!e->potenziamento.empty()) assegnaPremio(*e, e->terno);
    return e->terno;
}

// The power-up drops at the waiting ship, which takes it once the game runs again.
void GestioneSlot::assegnaPremio(const Elemento& simbolo, std::int32_t punti) {
    premioPotenziamento = true;
    if (GameObject* n = nave.get())
        GeneratoreElementi::istanziaElemento(simbolo.potenziamento, n->transform().position(), 0, "",
                                             Gestore::cartellaOggetti, false);
    if (Transform* t = transform().find("Premione")) {
        GameObject& premione = t->gameObject();
        if (Transform* p = premione.transform().find("Premio"))
            if (auto* img = p->gameObject().getComponent<Image>()) img->sprite = simbolo.sprite;
        scrivi(&premione, "Punti", "Gadget\n+\n" + std::to_string(punti));
    } else {
        Log::error("GestioneSlot: no \"Premione\" under \"" + gameObject().name() + "\"");
    }
    if (GameObject* p = pannello.get())
        if (auto* a = p->getComponent<ApplicaAnimazione>()) a->Riproduci("Premio", true, false);
}

void GestioneSlot::pagaVincita() {
    const std::int32_t punti = valutaCombinazione();
    if (punti > 0) {
        if (Score* s = score.get()) s->aggiungiPunti(punti);
        std::string messaggio;
        // A power-up triple is already announced by the panel's "Premio" animation, so it only
        // uses up the flag and leaves the message empty, which keeps the board unchanged.
        if (!simboloAmbo.empty())
            messaggio = "DOUBLE<br>" + std::to_string(punti);
        else if (premioPotenziamento)
            premioPotenziamento = false;
        else
            messaggio = "TRIPLE<br>" + std::to_string(punti);
        if (UsaTabellone* t = tabellone.get(); t && !messaggio.empty()) t->mostraMessaggio(messaggio, 0, false, false);
    }
    // Checked after a win or a loss alike, since the coin was taken when PLAY was pressed.
    if (monete == 0) {
        if (GestisciClick* p = pulsante.get()) {
            p->inAttesa = false;
            p->impostaEtichetta("EXIT");
        }
        inFrenata = false;
    }
    if (GameObject* u = uscitaPiccola.get())
        if (auto* b = u->getComponent<Button>()) b->setInteractable(true);
}

void FieldTraits<GestioneSlot::Elemento>::read(GestioneSlot::Elemento& v, const Json& j, LoadContext& ctx) {
    readMembers(
        v, j, ctx, [](auto& e, auto&& f) { campiElemento(e, f); }, "a slot machine symbol");
}

Json FieldTraits<GestioneSlot::Elemento>::write(const GestioneSlot::Elemento& v) {
    return writeMembers(v, [](const auto& e, auto&& f) { campiElemento(e, f); });
}

}  // namespace zv
