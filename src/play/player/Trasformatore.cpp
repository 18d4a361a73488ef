/*
 * Applies a model child's look and numbers to the ship. awake() prepares the scene lookups and
 * chooses the base model; Reset() and Trasforma() then find the child by name and hand it to
 * ApplicaModello(). That copies sprite and outline first and the data second, and then sets shield
 * bar, flame and shot holder from the copied data and the model. Other components are updated on
 * the way: the viewport clamp, the energy bar and the thumb input.
 */
#include "play/player/Trasformatore.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Template.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "play/level/Gestore.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "play/player/GestioneBarraScudo.hpp"
#include "play/player/InputManager.hpp"
#include "play/player/PlayerConfiniViewport.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

void Trasformatore::awake() {
    gameController_ = {"Trasformatore", "GameController"};
    pollice_ = {"Trasformatore", "Pollice"};
    barraEnergia_ = {"Trasformatore", "CanvasScreen", "BarraEnergia"};
    barraScudoScena_ = {"Trasformatore", "CanvasScreen", "BarraScudo"};
    if (Transform* f = transform().find("Fiamma")) fiamma = &f->gameObject();
    if (!modelloForzato.empty()) {
        modelloBase = modelloForzato;
    } else {
        const auto salvataggi = DichiarazionePersistenti::salvataggiDiScena();
        // The saved index counts from zero: 0 gives "Astro1", 2 gives "Astro3". Without a save the
        // first model is used.
        modelloBase = NomeModello(salvataggi ? salvataggi->record.modelloAstronave : 0);
    }
}

std::string Trasformatore::NomeModello(int i) {
    return "Astro" + std::to_string(i + 1);
}

GameObject* Trasformatore::CercaFiglio(const GameObject* padre, std::string_view nome) {
    if (!padre) return nullptr;
    for (Transform* figlio : padre->transform().children())
        if (figlio->gameObject().name() == nome) return &figlio->gameObject();
    return nullptr;
}

GameObject* Trasformatore::TrovaModello(std::string_view nome) const {
    return CercaFiglio(&gameObject(), nome);
}

void Trasformatore::Trasforma(std::string_view nome, bool mantieniComponenti) {
    // Runs before the lookup, so an unknown name still leaves the components switched off.
    if (!mantieniComponenti)
        if (GameObject* gc = gameController_.get())
            if (auto* gestore = gc->getComponent<Gestore>()) gestore->spegniComponenti();
    GameObject* modello = TrovaModello(nome);
    if (!modello) {
        Log::error("Trasformatore: modello non trovato: " + std::string(nome));
        return;
    }
    ApplicaModello(*modello);
}

void Trasformatore::Reset() {
    // Has to come first: applying a base model with a shield fills and shows the bar, which the
    // next steps empty and hide again.
    Trasforma(modelloBase, false);
    if (GameObject* barra = barraScudo.get())
        if (auto* scudo = barra->getComponent<GestioneBarraScudo>()) scudo->Reset();
    if (GameObject* barra = barraScudoScena_.get()) barra->setActive(false);
}

void Trasformatore::ApplicaModello(GameObject& modello) {
    auto* m = modello.getComponent<DatiModelloAstronave>();
    auto* nave = getComponent<DatiModelloAstronave>();
    // Checked before anything is copied, so a failure leaves the ship's look and data untouched.
    // The message names the ship when the model's data was found, otherwise the model.
    if (!m || !nave) {
        Log::error("Trasformatore: DatiModelloAstronave mancante su " + (m ? gameObject().name() : modello.name()));
        return;
    }
    datiModello = m;
    datiNave = nave;
    copiaAspetto(modello);
    // Must precede the next two steps, which read the shield flag and the flame name from the
    // ship's own data.
    copiaDati(*nave, *m);
    // A model without a shield leaves the bar as it was; hiding it is done by Reset().
    if (nave->haScudo) mostraScudoPieno();
    AttivaSoloFiglio(fiamma.get(), nave->nomeFiamma);
    prendiOggettoSparo(modello);
}

void Trasformatore::copiaAspetto(GameObject& modello) {
    auto* poligono = getComponent<PolygonCollider2D>();
    auto* poligonoModello = modello.getComponent<PolygonCollider2D>();
    // Outline and sprite are copied independently: if one pair is incomplete, the other is still
    // applied.
    if (poligono && poligonoModello) poligono->setPoints(poligonoModello->points());
    auto* sprite = getComponent<SpriteRenderer>();
    auto* spriteModello = modello.getComponent<SpriteRenderer>();
    if (sprite && spriteModello) sprite->sprite = spriteModello->sprite;
}

void Trasformatore::copiaDati(DatiModelloAstronave& nave, const DatiModelloAstronave& m) {
    if (auto* confini = getComponent<PlayerConfiniViewport>()) {
        // The sprite object must be replaced before measuring, or the clamp would keep working
        // with the previous model's size.
        confini->oggettoSprite = m.oggettoSprite;
        confini->misuraSprite();
    }
    nave.distanzaAvanti = m.distanzaAvanti;
    nave.margineSuperiore = m.margineSuperiore;
    nave.oggettoSprite = m.oggettoSprite;
    nave.energia = m.energia;
    if (GameObject* barra = barraEnergia_.get())
        if (auto* energia = barra->getComponent<GestioneBarraEnergia>()) energia->capacita = m.energia;
    nave.capacitaScudo = m.capacitaScudo;
    nave.haScudo = m.haScudo;
    nave.altezzaFiamma = m.altezzaFiamma;
    if (GameObject* f = fiamma.get()) {
        const Vec3 p = f->transform().localPosition();
        f->transform().setLocalPosition({p.x, m.altezzaFiamma, 0});
    }
    nave.nomeFiamma = m.nomeFiamma;
    // Gives the thumb input the same forward distance that the viewport clamp reads from the ship.
    if (GameObject* p = pollice_.get())
        if (auto* input = p->getComponent<InputManager>()) input->avanzamentoMassimo = nave.distanzaAvanti;
}

void Trasformatore::mostraScudoPieno() {
    GameObject* barra = barraScudoScena_.get();
    if (!barra) return;
    barra->setActive(true);
    barraScudo = barra;
    if (auto* scudo = barra->getComponent<GestioneBarraScudo>())
        if (Image* riempimento = scudo->riempimento.get()) riempimento->setFillAmount(1);
}

void Trasformatore::AttivaSoloFiglio(GameObject* padre, std::string_view nome) {
    // An empty name returns early, so the flame children keep their current state.
    if (!padre || nome.empty()) return;
    for (Transform* figlio : padre->transform().children())
        figlio->gameObject().setActive(figlio->gameObject().name() == nome);
    // Activating the chosen child does not activate its parent, so the flame object itself is
    // switched on as well.
    if (GameObject* f = fiamma.get()) f->setActive(true);
}

// The first model applied in a level provides the holder; a later model brings its own only once the
// old holder has been deactivated.
void Trasformatore::prendiOggettoSparo(GameObject& modello) {
    if (GameObject::find("OggettoSparo")) return;
    GameObject* holderModello = CercaFiglio(&modello, "OggettoSparo");
    if (!holderModello) return;
    GameObject* copia = instantiate(holderModello);
    if (!copia) return;
    copia->transform().setParent(&transform(), true);
    // Puts the copy where the model's own holder stands, whatever position it had after being
    // parented.
    copia->transform().setPosition(holderModello->transform().position());
    // The lookup at the top of this method goes by this name; without it the next switch would not
    // find the holder and would add another.
    copia->setName("OggettoSparo");
    // Comes last, so the input searches when the holder already has its name and parent.
    if (GameObject* p = pollice_.get())
        if (auto* input = p->getComponent<InputManager>()) input->trovaOggettoSparo();
}

}  // namespace zv
