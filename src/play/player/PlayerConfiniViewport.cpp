/*
 * Keeps the ship inside the camera rectangle and carries the thumb with it. start() loads the save
 * where the variant uses one, then avvia() finds the scene objects and measures the sprites.
 * Afterwards lateUpdate() recomputes the rectangle and passes one local position through the top,
 * bottom and side clamps. It writes that position back once, then derives the edge flags and the
 * HUD marker from the clamped x.
 */
#include "play/player/PlayerConfiniViewport.hpp"

#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/MisuraSprite.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

namespace {
constexpr float kMargineNaveAvanti = 0.1f;
// The HUD bar: a ship x of -3.55 .. 3.55 maps to -83.8 .. 83.8.
constexpr float kMetaCampo = 3.55f, kCampo = 7.1f, kBarra = 167.6f, kMetaBarra = 83.8f;
}  // namespace

void PlayerConfiniViewport::start() {
    // salvataggi_ stays null in the variant; bassoConNaveAvanti() tests the flag first, so it
    // needs no save there.
    if (!sempreNaveAvanti_) salvataggi_ = DichiarazionePersistenti::salvataggiDiScena();
    avvia();
}

void PlayerConfiniViewport::avvia() {
    if (Camera* cam = Camera::main()) escursioneCamera = escursionePerAspetto(cam->aspect(), escursioneCamera);
    riferimentoScena_ = {"PlayerConfiniViewport", "CanvasScreen", "Riferimento"};
    riferimento = riferimentoScena_.get();
    pollice = GameObject::find("Pollice");
    misuraSprite();
}

// Thresholds descend and the first match wins: 0.5625 gives 1.2, while 0.39 matches nothing and
// keeps `attuale`.
float PlayerConfiniViewport::escursionePerAspetto(float aspetto, float attuale) {
    if (aspetto >= 0.7f) return 0.2f;
    if (aspetto >= 0.66f) return 0.6f;
    if (aspetto >= 0.6f) return 0.8f;
    if (aspetto >= 0.5f) return 1.2f;
    if (aspetto >= 0.4f) return 1.6f;
    return attuale;
}

bool PlayerConfiniViewport::bassoConNaveAvanti() const {
    return sempreNaveAvanti_ || (salvataggi_ && salvataggi_->record.astronaveAvantiDito);
}

void PlayerConfiniViewport::misuraSprite() {
    // Taken before the sprite check, so the margins are available even when there is nothing to
    // measure.
    modello = getComponent<DatiModelloAstronave>();
    GameObject* sprite = oggettoSprite.get();
    if (!sprite) return;
    const Vec3 scala = transform().lossyScale();
    dimensioneAstronave = dimensioneSpriteScalata(*sprite, scala, dimensioneAstronave);
    if (GameObject* p = pollice.get()) dimensionePollice = dimensioneSpriteScalata(*p, scala, dimensionePollice);
}

LimitiSchermo PlayerConfiniViewport::calcolaLimiti() {
    Camera* cam = Camera::main();
    if (!cam) return {};
    const float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
    const float s = static_cast<float>(Screen::width());
    // With a 1080 pixel screen and a 1200 pixel camera, x runs from -60 to 1140.
    const Vec3 a = cam->screenToWorldPoint({(s - w) / 2, 0, 0});
    const Vec3 b = cam->screenToWorldPoint({w + (s - w) / 2, h, 0});
    return {a.x, b.x, b.y, a.y};
}

void PlayerConfiniViewport::lateUpdate() {
    if (!Camera::main()) return;
    limiti = calcolaLimiti();
    Vec3 p = transform().position();
    // The order matters: the bottom rule reads the thumb where the top rule left it, and the side
    // rule keeps the thumb's resulting y.
    bloccaAlto(p, dimensioneAstronave.y);
    bloccaBasso(p, dimensioneAstronave.y);
    bloccaLati(p, dimensioneAstronave.x);
    transform().setPosition(p);
    // With edges at -3.55 and 3.55 the flags switch beyond -1.35 and 1.35; in a rectangle narrower
    // than 4.4 both can be true.
    vicinoDestra = p.x > limiti.destra - kDistanzaBordo;
    vicinoSinistra = p.x < limiti.sinistra + kDistanzaBordo;
    aggiornaRiferimento(p.x);
}

// The ship stops at the model's margin, not at half its height. Top 5, margin 1.2, height 1 and
// forward distance 0.7 put the ship at 3.8 and the thumb at 2.6.
void PlayerConfiniViewport::bloccaAlto(Vec3& p, float h) {
    const DatiModelloAstronave* m = modello.get();
    const float margine = m ? m->margineSuperiore : 0;
    if (p.y <= limiti.alto - margine) return;
    p.y = limiti.alto - margine;
    if (GameObject* t = pollice.get()) {
        const Vec3 tp = t->transform().position();
        t->transform().setPosition({tp.x, p.y - h / 2 - (m ? m->distanzaAvanti : 0), 0});
    }
}

void PlayerConfiniViewport::bloccaBasso(Vec3& p, float h) {
    GameObject* t = pollice.get();
    if (!t) {
        if (p.y < limiti.basso + h / 2) p.y = limiti.basso + h / 2;
        return;
    }
    // Here the ship's own edge decides, and the thumb is put exactly on the ship.
    if (!bassoConNaveAvanti()) {
        if (p.y >= limiti.basso + h / 2) return;
        p.y = limiti.basso + h / 2;
        p.z = 0;
        t->transform().setPosition(p);
        return;
    }
    // From here the thumb decides, not the ship. Bottom -5, thumb height 1 and forward distance 1
    // put the thumb at -4.5 and the ship at -3.4.
    const Vec3 tp = t->transform().position();
    const float th = dimensionePollice.y;
    if (tp.y >= limiti.basso + th / 2) return;
    const float nuovaY = limiti.basso + th / 2;
    t->transform().setPosition({tp.x, nuovaY, tp.z});
    const DatiModelloAstronave* m = modello.get();
    p.y = nuovaY + kMargineNaveAvanti + (m ? m->distanzaAvanti : 0);
    p.z = 0;
}

void PlayerConfiniViewport::bloccaLati(Vec3& p, float w) {
    GameObject* t = pollice.get();
    auto spingiPollice = [&] {
        if (t) t->transform().setPosition({p.x, t->transform().position().y, 0});
    };
    if (p.x > limiti.destra - w / 2) {
        p.x = limiti.destra - w / 2;
        spingiPollice();
    }
    // Tested second, so the left edge wins if the rectangle is narrower than the ship.
    if (p.x < limiti.sinistra + w / 2) {
        p.x = limiti.sinistra + w / 2;
        spingiPollice();
    }
}

void PlayerConfiniViewport::aggiornaRiferimento(float x) {
    // Looks the marker up again while it is missing. The mapping does not clamp: x 1.775 gives
    // 41.9, and an x beyond 3.55 lands past 83.8.
    if (!riferimento) riferimento = riferimentoScena_.get();
    GameObject* r = riferimento.get();
    if (!r) return;
    const Vec3 locale = r->transform().localPosition();
    r->transform().setLocalPosition({(x + kMetaCampo) / kCampo * kBarra - kMetaBarra, locale.y, 0});
}

}  // namespace zv
