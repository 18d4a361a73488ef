/*
 * Blinks an object by stepping one of three modes from a frame timer. start records the colour,
 * materials and collider that the later steps restore or switch, so it has to run before alterna.
 * update decides when to step and alterna what changes; the small helpers keep light, text and
 * sound in line with it.
 */
#include "fx/Intermittenza.hpp"

#include "fx/RisorseFx.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/Light2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

namespace {

Collider2D* primoCollisore(const Component& c) {
    if (auto* b = c.getComponent<BoxCollider2D>()) return b;
    if (auto* p = c.getComponent<PolygonCollider2D>()) return p;
    if (auto* k = c.getComponent<CapsuleCollider2D>()) return k;
    return c.getComponent<CircleCollider2D>();
}

}  // namespace

void Intermittenza::start() {
    collisore = primoCollisore(*this);
    if (auto* sr = getComponent<SpriteRenderer>()) {
        // A clone, so going back from white does not depend on the renderer's own material object.
        materialeIniziale = sr->effectiveMaterial().clone();
        materialeBianco = caricaMaterialeBianco(gameObject().name());
        coloreIniziale = sr->color;
        luceSegue(*sr);
    } else {
        coloreIniziale = Color(1, 1, 1, 1);
    }
    // Comes after the colour and materials are taken and applies in all modes; in alpha or white
    // mode the sprite then stays hidden until something else enables it.
    if (inizioInvertito) {
        if (auto* sr = getComponent<SpriteRenderer>()) {
            sr->setEnabled(!sr->enabled());
            luceSegue(*sr);
            if (auto* c = collisore.get()) c->setEnabled(sr->enabled());
        } else {
            commutaTesto();
        }
    }
    if (autoSpegnimento != 0) invoke("spegni", autoSpegnimento);
}

void Intermittenza::update() {
    if (!attivo) return;
    // With interval 0.5 and frames of 0.2 s the tested values are 0, 0.2, 0.4 and 0.6, so the
    // first step falls in the fourth frame. While `attivo` is false the count is frozen, not
    // cleared.
    if (tempoTrascorso > intervallo) {
        alterna();
        tempoTrascorso = 0;
    }
    tempoTrascorso += Time::deltaTime();
}

void Intermittenza::alterna() {
    auto* sr = getComponent<SpriteRenderer>();
    if (alternaAlfa) {
        if (!sr) return;
        // The current colour itself tells which half of the blink is showing; no separate flag is
        // kept.
        if (sr->color == coloreIniziale)
            sr->color = Color(sr->color.r, sr->color.g, sr->color.b, alfaAlternativo);
        else
            sr->color = coloreIniziale;
        commutaMuto();
        return;
    }
    if (flashBianco) {
        if (!sr) return;
        if (biancoMostrato) {
            biancoMostrato = false;
            sr->material = materialeIniziale;
        } else if (materialeBianco) {
            biancoMostrato = true;
            sr->material = materialeBianco;
        }
        // Reached even when the white material did not load, so the sound still alternates while
        // the sprite stays unchanged.
        commutaMuto();
        return;
    }
    if (sr) {
        sr->setEnabled(!sr->enabled());
        if (auto* c = collisore.get()) c->setEnabled(sr->enabled());
        luceSegue(*sr);
    } else {
        commutaTesto();
    }
    // Only visibility mode gets here, since the other two return earlier.
    if (conSuono)
        if (auto* a = getComponent<AudioSource>()) a->setEnabled(!a->enabled());
}

// Restores visibility and collider only; colour, material, light, sound and the timer stay as the
// last step left them.
void Intermittenza::Reset() {
    if (auto* sr = getComponent<SpriteRenderer>())
        sr->setEnabled(true);
    else if (auto* t = getComponentInChildren<Text>())
        t->setEnabled(true);
    if (auto* c = collisore.get()) c->setEnabled(true);
}

void Intermittenza::spegni() {
    gameObject().setActive(false);
}

void Intermittenza::luceSegue(const SpriteRenderer& sr) const {
    if (!conLuce) return;
    if (auto* l = getComponent<Light2D>()) l->setEnabled(sr.enabled());
}

void Intermittenza::commutaTesto() const {
    if (auto* t = getComponentInChildren<Text>()) t->setEnabled(!t->enabled());
}

void Intermittenza::commutaMuto() const {
    if (!conSuono) return;
    if (auto* a = getComponent<AudioSource>()) a->mute = !a->mute;
}

}  // namespace zv
