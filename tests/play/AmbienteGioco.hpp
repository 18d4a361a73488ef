// A headless engine with every type the in-level components touch, an empty data folder for the
// save record, and builders for the scene objects the damage and HUD components look up. The
// level manager is added "asleep" (callbacks suspended), so the tests get its flags and timers
// without it building a level.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fx/FxTypes.hpp"
#include "platform/anim/AnimTypes.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/particles/ParticleTypes.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTypes.hpp"
#include "play/PlayTypes.hpp"
#include "play/hud/GestisciPunto.hpp"
#include "play/hud/Score.hpp"
#include "play/hud/distruggiPunto.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "screens/ScreensTypes.hpp"
#include "state/StateTypes.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "state/save/SalvataggioFile.hpp"
#include "support/Harness.hpp"

namespace zv::test {

class AmbienteGioco : public ::testing::Test {
protected:
    AmbienteGioco()
        : h(repoAssets(), [] {
              registerRenderTypes();
              registerUiTypes();
              registerPhysicsTypes();
              registerAudioTypes();
              registerAnimTypes();
              registerParticleTypes();
              registerLocalizationTypes();
              registerStateTypes();
              registerFxTypes();
              registerScreensTypes();
              registerPlayTypes();
          }) {
        Services::reset();
        Services::device().setDataFolder(cartellaDati.path());
        ObjectPoolSystem::Clear();
    }
    ~AmbienteGioco() override {
        ObjectPoolSystem::Clear();
        Time::setTimeScale(1);
        Time::setTargetFrameRate(0);
        Services::reset();
        SalvataggioFile::impostaCartellaApplicazione({});
        CaricamentoLivello::reimposta();
    }

    // A component whose object's callbacks never run (no awake, start or update).
    template <class T>
    T* addormentato(GameObject* go) {
        h.scene().suspendCallbacks();
        T* c = go->addComponent<T>();
        h.scene().resumeCallbacks();
        return c;
    }

    // "GameController" with the save holder and an asleep level manager.
    Gestore* gameController() {
        GameObject* gc = h.create("GameController");
        salvataggi = gc->addComponent<DichiarazionePersistenti>()->salvataggi;
        return addormentato<Gestore>(gc);
    }

    // What a point popup needs: the score counter "Punteggio", the world canvas and the popup
    // template (inactive, so never counted among the popups) on the level manager.
    Score* preparaPunti(Gestore& gestore) {
        Score* s = testo("Punteggio")->gameObject().addComponent<Score>();
        h.create("CanvasWorld")->setTag("CanvasWorld");
        GameObject* modello = h.create("ContenitorePuntoC64");
        modello->setTag("Punto");
        modello->setLayer(5);
        testo("Testo", modello);
        modello->addComponent<GestisciPunto>();
        modello->addComponent<distruggiPunto>()->durata = 100;
        modello->setActive(false);
        gestore.modelloPunto = modello;
        return s;
    }

    // A level to play pick-ups and minigames in: the element generator starts over, physics runs,
    // the asleep level manager makes point popups, and "Main Camera" looks at the origin.
    struct LivelloFisico {
        Gestore* gestore = nullptr;
        GameObject* camera = nullptr;
    };
    LivelloFisico livelloConFisica() {
        GeneratoreElementi::reimposta();
        installPhysics(h.engine());
        LivelloFisico l;
        l.gestore = gameController();
        preparaPunti(*l.gestore);
        l.camera = h.create("Main Camera");
        l.camera->transform().setPosition({0, 0, -10});
        l.camera->addComponent<Camera>();
        return l;
    }

    // A text object under `padre` (or a root).
    Text* testo(const std::string& nome, GameObject* padre = nullptr) {
        return h.create(nome, padre)->addComponent<Text>();
    }

    // A sprite renderer that shows something (a sprite without a texture).
    SpriteRenderer* conSprite(GameObject* go) {
        auto* sr = go->addComponent<SpriteRenderer>();
        sr->sprite = std::make_shared<Sprite>();
        return sr;
    }

    TempFolder cartellaDati;
    Harness h;
    std::shared_ptr<GestoreSalvataggi> salvataggi;
};

}  // namespace zv::test
