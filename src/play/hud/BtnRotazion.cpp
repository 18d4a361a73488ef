/*
 * Turns a click into a new image and a new tilt state. The image itself is the record of whether
 * the tilt is on: mostraAttivo reads it, commuta inverts the answer and imposta writes image and
 * ship together, so other code that changes the sprite also changes what the next click does.
 */
#include "play/hud/BtnRotazion.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "play/enemies/GuardaCentro.hpp"
#include "screens/CollegaPulsante.hpp"

namespace zv {

void BtnRotazion::start() {
    if (GameObject* pollice = GameObject::find("Pollice"))
        if (Transform* t = pollice->transform().find("PlayerShip")) nave = &t->gameObject();
    if (!nave) Log::error("BtnRotazion: no \"PlayerShip\" under \"Pollice\"; the tilt cannot be switched");
    if (auto* b = gameObject().getComponent<Button>())
        collega(b->onClick, *this, &BtnRotazion::commuta);
    else
        Log::error("BtnRotazion: \"" + gameObject().name() + "\" has no Button");
    if (GameObject* canvas = GameObject::find("CanvasScreen"))
        if (Transform* t = canvas->transform().find("ModalPanel")) pannelloDialogo = &t->gameObject();
}

// Sprites come from one cache, so the same sprite is the same object; the name covers a copy.
bool BtnRotazion::mostraAttivo() const {
    const auto* img = gameObject().getComponent<Image>();
    // A missing image or sprite counts as off, which also keeps the name comparison below from
    // reading through null.
    if (!img || !img->sprite || !spriteAttivo) return false;
    return img->sprite == spriteAttivo || img->sprite->name == spriteAttivo->name;
}

void BtnRotazion::commuta() {
    imposta(!mostraAttivo());
}

void BtnRotazion::imposta(bool attivo) {
    if (auto* img = gameObject().getComponent<Image>()) img->sprite = attivo ? spriteAttivo : spriteSpento;
    GameObject* n = nave.get();
    // The image has already changed by now, so the button keeps toggling visibly even without a
    // ship.
    if (!n) return;
    if (auto* guarda = n->getComponent<GuardaCentro>()) guarda->rotazioneAttiva = attivo;
    // Switching the tilt off clears the angle the ship had at the click, which would otherwise be
    // left on it.
    if (!attivo) n->transform().setRotation(Quat::identity());
}

}  // namespace zv
