/*
 * Both contact callbacks end in suonaPer, which plays the clip and disarms the component; update
 * then counts the pause and arms it again. Start must run first, since it finds the source and the
 * damage handler and sets `armato`.
 */
#include "fx/PlaySuonoSeColliso.hpp"

#include "fx/SorgenteSuoni.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"

namespace zv {

void PlaySuonoSeColliso::start() {
    sorgente = sorgenteSuoni();
    gestoreDanno = gameObject().getComponent("GestoreDannoNemici");
    armato = true;
}

bool PlaySuonoSeColliso::sorgentePronta() const {
    AudioSource* s = sorgente.get();
    return s && s->isActiveAndEnabled() && clip;
}

std::optional<float> PlaySuonoSeColliso::vitaNemico() const {
    const Component* g = gestoreDanno.get();
    const TypeInfo* tipo = g ? g->typeInfo() : nullptr;
    if (!tipo) return std::nullopt;
    for (const FieldInfo* f : tipo->allFields()) {
        if (f->name != "vita") continue;
        Json v = f->write(*g);
        if (v.is_number()) return v.get<float>();
    }
    return std::nullopt;
}

void PlaySuonoSeColliso::onTriggerEnter2D(Collider2D& altro) {
    suonaPer(altro.gameObject());
}

void PlaySuonoSeColliso::suonaPer(const GameObject& altro) {
    if (!filtroNome.empty() && altro.name().find(filtroNome) == std::string::npos) return;
    // A contact turned away here or by the name filter leaves the running count untouched, so it
    // does not lengthen the pause.
    if (!sorgentePronta() || !armato) return;
    sorgente->playOneShot(clip, volume);
    armato = false;
    tempoTrascorso = 0;
}

void PlaySuonoSeColliso::onCollisionEnter2D(Collision2D& urto) {
    if (!sorgentePronta() || !urto.collider) return;
    std::optional<float> vita = vitaNemico();
    // Only a known life of 1 or less silences the hit; nullopt lets it sound.
    if (vita && *vita <= 1) return;
    suonaPer(urto.collider->gameObject());
}

void PlaySuonoSeColliso::update() {
    if (armato) return;
    // Tested before this frame's time is added, so arming comes one update after the count passes
    // 2.
    if (tempoTrascorso > kPausa) {
        armato = true;
        tempoTrascorso = 0;
    }
    tempoTrascorso += Time::deltaTime();
}

}  // namespace zv
