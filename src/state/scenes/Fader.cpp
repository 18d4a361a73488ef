#include "state/scenes/Fader.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Gui.hpp"

namespace zv {

void Fader::onEnable() {
    if (ascolto_ != 0) return;
    ascolto_ = SceneManager::sceneLoaded().add([this](const std::string& nome) { scenaCaricata(nome); });
}

void Fader::onDisable() {
    disiscrivi();
}

Fader::~Fader() {
    disiscrivi();
}

void Fader::disiscrivi() {
    if (ascolto_ == 0) return;
    if (Engine::instance()) SceneManager::sceneLoaded().remove(ascolto_);
    ascolto_ = 0;
}

void Fader::scenaCaricata(const std::string&) {
    inUscita = true;
}

void Fader::onGui() {
    if (!attivo) return;

    // The cover shows the strength from before this run's advance.
    Color cover = colore;
    cover.a = colore.a * alpha;
    Gui::fillRect(Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, cover);

    // Aiming past the end values makes the lerp actually arrive instead of creeping forever.
    float dt = Time::deltaTime();
    if (inUscita) {
        float t = std::clamp(velocitaUscita * dt, 0.0f, 1.0f);
        alpha += (-0.1f - alpha) * t;
        if (alpha < 0) {
            alpha = 0;
            destroy(&gameObject());
            return;
        }
    } else {
        float t = std::clamp(velocitaEntrata * dt, 0.0f, 1.0f);
        alpha += (1.1f - alpha) * t;
        if (alpha > 1) alpha = 1;
    }

    if (alpha >= 1 && !inUscita) {
        if (caricamentoRichiesto_) return;
        caricamentoRichiesto_ = true;
        if (!SceneManager::loadScene(scena)) {
            // The engine has refused the name (and said why): lift the cover rather than leave the
            // player in front of a blank screen for good.
            Log::error("Fader: scene '" + scena + "' cannot be loaded; uncovering the current scene");
            inUscita = true;
            return;
        }
        dontDestroyOnLoad(gameObject());
    } else if (alpha <= 0 && inUscita) {
        destroy(&gameObject());
    }
}

}  // namespace zv
