/*
 * Sends code requests, enabling and the camera height check through Riproduci, which sets the
 * Animator's speed and starts the state. awake looks up the Animator, the camera and the level
 * manager; update first plays a start held back by onEnable, then does the height check at
 * intervals. `gestore` is shared by all instances, and each awake overwrites it.
 */
#include "state/scenes/ApplicaAnimazione.hpp"

#include <cmath>

#include "platform/anim/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

Ref<Component> ApplicaAnimazione::gestore;
ApplicaAnimazione::QueryInfinito ApplicaAnimazione::modalitaInfinita = nullptr;

bool ApplicaAnimazione::livelloInfinito() {
    Component* g = gestore.get();
    return g && modalitaInfinita && modalitaInfinita(*g);
}

Animator* ApplicaAnimazione::trovaAnimatore() {
    // Looked up again while unset, so a call before awake, or an Animator added later, still
    // works.
    if (!animatore) animatore = getComponent<Animator>();
    return animatore.get();
}

void ApplicaAnimazione::awake() {
    camera = GameObject::find("Main Camera");
    animatore = getComponent<Animator>();
    giaAvviata = false;
    GameObject* controller = GameObject::find("GameController");
    gestore = controller ? controller->getComponent("Gestore") : nullptr;
}

void ApplicaAnimazione::Riproduci(std::string_view nome, bool forza, bool inverso) {
    Animator* a = trovaAnimatore();
    if (!a) {
        Log::warning("ApplicaAnimazione on \"" + name() + "\": no Animator to play \"" + std::string(nome) + "\" with");
        return;
    }
    a->setEnabled(true);
    std::string stato(nome.empty() ? std::string_view(statoPredefinito) : nome);
    a->speed = inverso ? -1.0f : 1.0f;
    // The Animator's default start leaves a current state running and starts any other from 0.
    if (forza)
        a->play(stato, 0, 0);
    else
        a->play(stato, 0);
}

void ApplicaAnimazione::DisattivaAnimator() {
    if (Animator* a = trovaAnimatore()) a->setEnabled(false);
}

void ApplicaAnimazione::NascondiOggetto() {
    if (Animator* a = trovaAnimatore()) a->gameObject().setActive(false);
}

void ApplicaAnimazione::MostraOggetto() {
    if (Animator* a = trovaAnimatore()) a->gameObject().setActive(true);
}

void ApplicaAnimazione::onEnable() {
    if (!avviaAllAbilitazione) return;
    Animator* a = trovaAnimatore();
    // An Animator later in the component list is enabled after us and would start its layers over.
    if (a && a->enabled() && !a->isActiveAndEnabled())
        riproduzioneInAttesa_ = true;
    else
        Riproduci("", false, false);
}

void ApplicaAnimazione::onDisable() {
    // A start still waiting is dropped, or it would play at the first update after the next
    // enabling.
    riproduzioneInAttesa_ = false;
    if (!avviaAllAbilitazione) return;
    if (Animator* a = trovaAnimatore()) a->stopPlayback();
}

void ApplicaAnimazione::update() {
    if (riproduzioneInAttesa_) {
        riproduzioneInAttesa_ = false;
        Riproduci("", false, false);
    }
    // Leaves after the held-back start but before the timer, so only the height check is
    // suspended.
    if (nonInInfinito && livelloInfinito()) return;

    tempoControllo += Time::deltaTime();
    if (tempoControllo < intervalloControllo) return;
    // Keeps the remainder: with an interval of 0.25, a gathered 0.6 leaves 0.1 and gives one
    // check, not two. An interval of 0 checks on each update and must avoid fmod, which would
    // return NaN.
    tempoControllo = intervalloControllo > 0 ? std::fmod(tempoControllo, intervalloControllo) : 0.0f;

    if (!attivaAQuota || giaAvviata || quota == 0) return;
    if (!camera) camera = GameObject::find("Main Camera");
    if (!camera) return;
    if (camera->transform().position().y >= quota) {
        giaAvviata = true;
        Riproduci(statoPredefinito, true, false);
    }
}

}  // namespace zv
