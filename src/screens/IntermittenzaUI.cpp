/*
 * Blinks an interface element by counting frame time in update and handing each due step to
 * alterna, which is public and can also be called outside the count. start must run first, because
 * the alpha and scale swaps compare the current value with the one it recorded. The light copies
 * the image's state, while the sound source flips its own.
 */
#include "screens/IntermittenzaUI.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Light2D.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

void IntermittenzaUI::start() {
    Vec3 s = transform().localScale();
    scalaIniziale = Vec2{s.x, s.y};
    if (auto* im = getComponent<Image>()) {
        coloreIniziale = im->color;
        luceSegue(*im);
    } else {
        coloreIniziale = Color(1, 1, 1, 1);
    }
    // The sound is not flipped here, so an inverted start also shifts the image against the sound.
    if (inizioInvertito) commutaVisibilita();
}

void IntermittenzaUI::update() {
    if (!attivo) return;
    // The test comes before this frame's time is added: with `intervallo` 0.5 and frames of 0.25 s
    // the count reaches 0.75 in the third frame, and the step comes in the fourth, which leaves
    // 0.25.
    if (tempoTrascorso > intervallo) {
        alterna();
        tempoTrascorso = 0;
    }
    tempoTrascorso += Time::deltaTime();
}

void IntermittenzaUI::alterna() {
    auto* im = getComponent<Image>();
    if (alternaAlfa) {
        if (!im) return;
        if (im->color == coloreIniziale)
            im->color = Color(im->color.r, im->color.g, im->color.b, alfaAlternativo);
        else
            im->color = coloreIniziale;
        commutaSuono();
        return;
    }
    if (alternaScala) {
        if (!im) return;
        Vec3 s = transform().localScale();
        if (s.x == scalaIniziale.x && s.y == scalaIniziale.y)
            transform().setLocalScale(Vec3{scalaAlternativa, scalaAlternativa, 0});
        else
            transform().setLocalScale(Vec3{scalaIniziale.x, scalaIniziale.y, 0});
        return;
    }
    if (ribalta) {
        if (im) transform().rotate(Vec3{0, 180, 0});
        return;
    }
    commutaVisibilita();
    commutaSuono();
}

void IntermittenzaUI::Reset() {
    if (auto* im = getComponent<Image>())
        im->setEnabled(true);
    else if (auto* t = getComponentInChildren<Text>())
        t->setEnabled(true);
}

void IntermittenzaUI::commutaVisibilita() {
    if (auto* im = getComponent<Image>()) {
        im->setEnabled(!im->enabled());
        luceSegue(*im);
    } else if (auto* t = getComponentInChildren<Text>()) {
        t->setEnabled(!t->enabled());
    }
}

void IntermittenzaUI::luceSegue(const Image& im) const {
    if (!conLuce) return;
    if (auto* l = getComponent<Light2D>()) l->setEnabled(im.enabled());
}

void IntermittenzaUI::commutaSuono() const {
    if (!conSuono) return;
    if (auto* a = getComponent<AudioSource>()) a->setEnabled(!a->enabled());
}

}  // namespace zv
