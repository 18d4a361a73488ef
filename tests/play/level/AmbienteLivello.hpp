// A headless level on the test assets of fixtures/livello: "Main Camera" (camera scroll included),
// "Pollice" with its thumb input, "PanelManager" with the dialog and "OrigineAudioMusica", then
// "GameController" whose level manager builds the level as it wakes, with its settings given by
// the test. Templates: the ship, the HUD canvas, "TempScripts", enemies "ConSprite",
// "SenzaSprite", "boss_Prova", the collectible "Mela" and the map "Maps/Prova".
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/render/Camera.hpp"
#include "platform/services/Services.hpp"
#include "platform/tilemap/MapTemplate.hpp"
#include "platform/tilemap/TilemapTypes.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "play/player/InputManager.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/SalvataggioFile.hpp"
#include "state/scenes/ModalPanel.hpp"
#include "support/Harness.hpp"

namespace zv::test {

class AmbienteLivello : public ::testing::Test {
protected:
    AmbienteLivello()
        : h(fixtures() / "livello", [] {
              registraTipiGioco();
              registerTilemapTypes();
          }) {
        Services::reset();
        Services::device().setDataFolder(dati.path());
        Localization::resetInstance();
        Localization::instance().setFolder(fixtures() / "localization");
        ObjectPoolSystem::Clear();
        GeneratoreElementi::reimposta();
        CaricamentoLivello::reimposta();
    }
    ~AmbienteLivello() override {
        ObjectPoolSystem::Clear();
        GeneratoreElementi::reimposta();
        ModalPanel::dimenticaIstanza();
        Time::setTimeScale(1);
        Time::setTargetFrameRate(0);
        Services::reset();
        Localization::resetInstance();
        SalvataggioFile::impostaCartellaApplicazione({});
    }

    // The scene objects the level manager finds by name.
    void oggettiDiScena() {
        camera = h.create("Main Camera");
        camera->addComponent<Camera>();
        scorrimento = camera->addComponent<CameraMovement>();
        pollice = h.create("Pollice");
        pollice->setTag("Immortale");
        pollice->addComponent<InputManager>();
        h.create("PanelManager")->addComponent<ModalPanel>();
        h.create("OrigineAudioMusica");
        h.create("CanvasWorld")->setTag("CanvasWorld");
    }

    // The element generator's surroundings without a level: the main camera at the origin with its
    // scroll, "GameController" with a started save holder and a level manager that never wakes (no
    // ship, HUD or map), frames of 0.02 s, the generator initialised.
    Gestore* gestoreDormiente() {
        Time::setTargetFrameRate(50);
        camera = h.create("Main Camera");
        camera->addComponent<Camera>();
        scorrimento = camera->addComponent<CameraMovement>();
        GameObject* gc = h.create("GameController");
        gc->addComponent<DichiarazionePersistenti>();
        h.scene().suspendCallbacks();
        auto* g = gc->addComponent<Gestore>();
        h.scene().resumeCallbacks();
        h.frames(1);
        GeneratoreElementi::inizializza();
        return g;
    }

    // "GameController" built with `impostazioni` applied before the manager wakes.
    Gestore* livello(const std::function<void(Gestore&)>& impostazioni = {}) {
        if (!camera) oggettiDiScena();
        h.scene().suspendCallbacks();
        GameObject* gc = h.create("GameController");
        gc->addComponent<DichiarazionePersistenti>();
        auto* g = gc->addComponent<Gestore>();
        g->mappaLivello = loadMapTemplate("Prova");
        if (impostazioni) impostazioni(*g);
        h.scene().resumeCallbacks();
        h.scene().activateTree(*gc);
        return g;
    }

    TempFolder dati;
    Harness h;
    GameObject* camera = nullptr;
    GameObject* pollice = nullptr;
    CameraMovement* scorrimento = nullptr;
};

}  // namespace zv::test
