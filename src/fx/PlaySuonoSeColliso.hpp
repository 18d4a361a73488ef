// Plays `clip` as a one-shot on the sound source ("OrigineAudioSuoni") when something touches its
// object: trigger contacts from any collider whose object's name contains `filtroNome`
// (case-sensitive; empty = any), and solid contacts the same way. After a play it stays silent until
// a little over 2 seconds of scaled time have passed.
//
// On an enemy (a "GestoreDannoNemici" component beside it) solid contacts sound only while the
// enemy's life is above 1, so the killing hit leaves the sound to the explosion. The life is read
// from the handler's registered field "vita"; a handler without one counts as absent.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Component.hpp"

namespace zv {

class GameObject;

class PlaySuonoSeColliso : public Component {
public:
    static constexpr float kPausa = 2.0f;  // seconds between two plays

    // Set on the object.
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    std::string filtroNome;

    // Running state.
    Ref<AudioSource> sorgente;
    Ref<Component> gestoreDanno;  // the enemy damage handler of this object, when it has one
    float tempoTrascorso = 0;     // seconds since the last play
    bool armato = false;          // may play; set at start

    void start() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& altro) override;
    void onCollisionEnter2D(Collision2D& urto) override;

private:
    // A contact with `altro`, after the checks of its kind.
    void suonaPer(const GameObject& altro);
    bool sorgentePronta() const;
    std::optional<float> vitaNemico() const;
};

}  // namespace zv
