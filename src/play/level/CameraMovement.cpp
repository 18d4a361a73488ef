/*
 * Moves the camera and turns stop and restart requests into stepped speed changes. `Ferma` and
 * `Riparti` only set flags through `richiesta`; `update` then advances the three ramps, hands the
 * layer speeds to the manager and moves the camera at the speed just reached. The speeds saved in
 * `start` are the targets of a restart.
 */
#include "play/level/CameraMovement.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "play/level/Gestore.hpp"
#include "play/player/PlayerConfiniViewport.hpp"

namespace zv {

void CameraMovement::start() {
    gestore = Gestore::diScena();
    // Must precede the zeroing below, or a restart would have 0 as its target.
    velocitaSalvata = velocita;
    if (Gestore* g = gestore.get()) {
        velocitaStrato = velocitaStratoSalvata = g->velocitaStrato;
        velocitaStrato2 = velocitaStrato2Salvata = g->velocitaStrato2;
        if (!g->scorrimentoAttivo) {
            // The saved speeds stay: a restart request brings the camera up to them.
            velocita = 0;
            velocitaStrato = 0;
        }
    }
    // The result is not needed yet; the call fills `confini` early and reports a miss at start.
    trovaConfini();
}

bool CameraMovement::Ferma(int /*ritardo*/, float intervalloPassi, bool flag) {
    richiesta(intervalloPassi, flag, true);
    return false;
}

bool CameraMovement::Riparti(float intervalloPassi, bool flag) {
    richiesta(intervalloPassi, flag, false);
    return false;
}

// A request always overrides the opposite ramp, for the camera and both layers.
void CameraMovement::richiesta(float intervalloPassi, bool flag, bool arresto) {
    ultimaRichiesta = flag;
    // The new interval applies to all three ramps. Step timers are not reset, so time already
    // counted goes toward the first step of the new ramp.
    intervallo = intervalloPassi;
    inArresto = arresto;
    inRipartenza = !arresto;
    for (RampaStrato* r : {&strato1, &strato2}) {
        r->arresto = arresto;
        r->ripartenza = !arresto;
    }
}

bool CameraMovement::InArresto() const {
    // A restart from 0 still counts as stopped until its first step has raised the speed.
    return velocita <= 0 || inArresto;
}

void CameraMovement::update() {
    const float dt = Time::deltaTime();
    if (inArresto) passoArresto(dt);
    if (inRipartenza) passoRipartenza(dt);
    passoStrato(velocitaStrato, velocitaStratoSalvata, strato1, dt);
    passoStrato(velocitaStrato2, velocitaStrato2Salvata, strato2, dt);
    // Written every frame, so these copies replace any layer speed set on the manager after
    // `start`.
    if (Gestore* g = gestore.get()) {
        g->velocitaStrato = velocitaStrato;
        g->velocitaStrato2 = velocitaStrato2;
    }
    Vec3 p = transform().position();
    p.x = derivaLaterale(p.x, dt);
    p.y += velocita * dt;
    transform().setPosition(p);
}

// From speed 1 with an interval of 0.2 s, the stop takes 34 steps, at least 6.8 s: 33 steps leave
// 0.01 and the last is clamped to 0. The timer restarts from 0, so time beyond the interval is not
// carried over.
void CameraMovement::passoArresto(float dt) {
    inRipartenza = false;
    if (velocita <= 0) return;
    tempoPasso += dt;
    if (tempoPasso < intervallo) return;
    tempoPasso = 0;
    velocita -= passoVelocita;
    if (velocita <= 0) {
        velocita = 0;
        inArresto = false;
    }
}

void CameraMovement::passoRipartenza(float dt) {
    inArresto = false;
    if (velocita >= velocitaSalvata) return;
    tempoPasso += dt;
    if (tempoPasso < intervallo) return;
    tempoPasso = 0;
    velocita += passoVelocita;
    // The last step may overshoot: from 0 toward 1, the 34th reaches 1.02 and is cut back to 1.
    if (velocita >= velocitaSalvata) {
        velocita = velocitaSalvata;
        inRipartenza = false;
    }
}

// The layers move with negative speeds: a stop raises them toward 0 (a positive speed is left as
// it is), a restart lowers them back to their saved values.
void CameraMovement::passoStrato(float& v, float salvata, RampaStrato& r, float dt) const {
    // A layer at -0.1 goes to -0.07, -0.04, -0.01 and then 0. Each layer has its own timer and
    // flags, so it can finish before or after the camera.
    if (r.arresto) {
        r.ripartenza = false;
        if (v < 0) {
            r.tempoPasso += dt;
            if (r.tempoPasso >= intervallo) {
                v += passoVelocita;
                r.tempoPasso = 0;
                if (v >= 0) {
                    v = 0;
                    r.arresto = false;
                }
            }
        }
    }
    if (r.ripartenza) {
        r.arresto = false;
        if (v > salvata) {
            r.tempoPasso += dt;
            if (r.tempoPasso >= intervallo) {
                v -= passoVelocita;
                r.tempoPasso = 0;
                if (v <= salvata) {
                    v = salvata;
                    r.ripartenza = false;
                }
            }
        }
    }
}

// The limit is tested before the move, so x can pass it by less than one frame's drift: with limit
// 2, 1.99 may become 2.01 and then holds. Left wins if both flags are set.
float CameraMovement::derivaLaterale(float x, float dt) {
    const PlayerConfiniViewport* c = trovaConfini();
    if (!c) return x;
    if (c->vicinoSinistra && x > -c->escursioneCamera) return x - velocitaX * dt;
    if (c->vicinoDestra && x < c->escursioneCamera) return x + velocitaX * dt;
    return x;
}

// While `confini` is empty the search repeats on each call, so a ship that appears later is still
// picked up; the flag keeps the error to one log entry.
PlayerConfiniViewport* CameraMovement::trovaConfini() {
    if (PlayerConfiniViewport* c = confini.get()) return c;
    if (GameObject* nave = GameObject::find("PlayerShip")) confini = nave->getComponent<PlayerConfiniViewport>();
    if (!confini && !confiniSegnalati_) {
        confiniSegnalati_ = true;
        Log::error("CameraMovement: \"PlayerShip\" with PlayerConfiniViewport not found; no side drift");
    }
    return confini.get();
}

}  // namespace zv
