// A headless level-like scene for the ship, gun, shot, mover and removal tests: physics, input,
// rendering (null), the "Main Camera" (10 units tall on the 540 x 960 screen, centred on the origin),
// and a "GameController" with a started save holder (on a temporary data folder) and a dormant level
// manager: its flags are read and its pause and resume run, but it never builds a level.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fx/FxTypes.hpp"
#include "platform/anim/AnimTypes.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/particles/ParticleTypes.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/UiTypes.hpp"
#include "play/PlayTypes.hpp"
#include "play/level/Gestore.hpp"
#include "state/AmbienteSalvataggi.hpp"
#include "state/StateTypes.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv::test {

inline void registraTipiGioco() {
    registerRenderTypes();
    registerUiTypes();
    registerPhysicsTypes();
    registerParticleTypes();
    registerAnimTypes();
    registerAudioTypes();
    registerStateTypes();
    registerFxTypes();
    registerPlayTypes();
}

class ScenaDiGioco : public AmbienteSalvataggi {
protected:
    void SetUp() override {
        AmbienteSalvataggi::SetUp();
        Log::setEcho(false);
        h = std::make_unique<Harness>(risorse(), registraTipiGioco);
        Time::setTimeScale(1);
        installState(h->engine());
        installRender(h->engine(), RenderOptions{RenderBackend::Null});
        installPhysics(h->engine());
        input = installInput(h->engine());
        GameObject* cam = h->create("Main Camera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<Camera>();
        creaGameController();
    }
    void TearDown() override {
        ObjectPoolSystem::Clear();
        Time::setTimeScale(1);
        Time::setTargetFrameRate(0);
        h.reset();
        Log::setEcho(true);
        AmbienteSalvataggi::TearDown();
    }

    // The assets the engine loads from; tests with their own templates override it.
    virtual std::filesystem::path risorse() const { return repoAssets(); }

    // The level manager is added while callbacks are held, so it never wakes: no ship, HUD or map.
    void creaGameController() {
        h->scene().suspendCallbacks();
        gameController = h->create("GameController");
        gestore = gameController->addComponent<Gestore>();
        h->scene().resumeCallbacks();
        salvataggi = gameController->addComponent<DichiarazionePersistenti>()->salvataggi;
    }

    // World point to screen pixels through the main camera.
    Vec2 schermo(Vec3 mondo) const {
        const Vec3 s = camera->worldToScreenPoint(mondo);
        return {s.x, s.y};
    }

    // An object with a trigger box of `lato` units and a kinematic body, so contacts and queries see it.
    GameObject* conCollider(const std::string& nome, Vec3 pos, float lato = 1, GameObject* padre = nullptr) {
        GameObject* go = h->create(nome, padre);
        go->transform().setPosition(pos);
        auto* box = go->addComponent<BoxCollider2D>();
        box->setSize({lato, lato});
        box->setIsTrigger(true);
        go->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        return go;
    }

    std::unique_ptr<Harness> h;
    InputSystem* input = nullptr;
    Camera* camera = nullptr;
    GameObject* gameController = nullptr;
    Gestore* gestore = nullptr;
    std::shared_ptr<GestoreSalvataggi> salvataggi;
};

}  // namespace zv::test
