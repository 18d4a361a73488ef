// What the cover and menu tests share: the real scenes and resources with small stand-in scenes
// for the screens they open (tests/fixtures/screens), an empty data folder, the real language
// sheets, and taps through the input and interface systems.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimTypes.hpp"
#include "platform/anim/AnimatorSystem.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ServicesSystem.hpp"
#include "platform/services/ServicesTypes.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTypes.hpp"
#include "screens/ScreensTypes.hpp"
#include "state/CaricamentoLivello.hpp"
#include "state/PellowSequencerLoops.hpp"
#include "state/SalvataggioFile.hpp"
#include "state/StateTypes.hpp"
#include "support/Harness.hpp"

namespace zv::test {

inline void registraTipiSchermate() {
    registerUiTypes();
    registerLocalizationTypes();
    registerStateTypes();
    registerAudioTypes();
    registerAnimTypes();
    registerRenderTypes();
    registerServicesTypes();
    registerScreensTypes();
}

class AmbienteSchermate : public ::testing::Test {
protected:
    void SetUp() override {
        Services::reset();
        Services::device().setDataFolder(dati.path());
        Localization::resetInstance();
        CaricamentoLivello::reimposta();
        h = std::make_unique<Harness>(fixtures() / "screens", registraTipiSchermate);
        Time::setTimeScale(1);
        installServices(h->engine());
        installState(h->engine());
        installRender(h->engine(), RenderOptions{RenderBackend::Offscreen});
        installAudio(h->engine(), true);
        installAnim(h->engine());
        input = installInput(h->engine());
        installUi(h->engine());
        caricate.clear();
        SceneManager::sceneLoaded().add([this](const std::string& s) { caricate.push_back(s); });
    }
    void TearDown() override {
        h.reset();
        PellowSequencerLoops::salvataggi.reset();
        Services::reset();
        Localization::resetInstance();
        SalvataggioFile::impostaCartellaApplicazione({});
        CaricamentoLivello::reimposta();
    }

    // The record the next scene's holder will read.
    void scrivi(const Persistenti& p) {
        ASSERT_TRUE(SalvataggioFile::Salva("dati.data", p, dati.path(), Services::device().uniqueIdentifier(), false).ok());
    }
    Persistenti suFile() {
        auto r = SalvataggioFile::Carica("dati.data", dati.path(), Services::device().uniqueIdentifier(), false);
        EXPECT_TRUE(r.ok()) << r.messaggio;
        return r.record.value_or(Persistenti{});
    }

    // Loads the scene and runs its first frame (the start-up of its behaviours).
    void apri(const std::string& scena) {
        ASSERT_TRUE(h->loadScene(scena));
        caricate.clear();
        h->frames(1);
    }
    static std::string scena() { return SceneManager::activeSceneName(); }

    GameObject* oggetto(const std::string& percorso) {
        GameObject* go = GameObject::find(percorso);
        EXPECT_NE(go, nullptr) << percorso;
        return go;
    }
    std::string testo(const std::string& percorso) {
        GameObject* go = oggetto(percorso);
        Text* t = go ? go->getComponent<Text>() : nullptr;
        EXPECT_NE(t, nullptr) << percorso;
        return t ? t->text : std::string();
    }

    // A press and, a frame later, its release at the centre of the object's rectangle.
    void tocca(const std::string& percorso) {
        GameObject* go = oggetto(percorso);
        auto* rt = go ? go->getComponent<RectTransform>() : nullptr;
        ASSERT_NE(rt, nullptr) << percorso;
        Vec2 centro = rt->toWorld(rt->rect().center()).xy();
        input->pressPointer(centro);
        h->frames(1);
        input->releasePointer(centro);
        h->frames(1);
    }

    TempFolder dati;
    std::unique_ptr<Harness> h;
    InputSystem* input = nullptr;
    std::vector<std::string> caricate;  // scenes loaded since the last `apri`
};

}  // namespace zv::test
