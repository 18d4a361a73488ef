// What the screens' tests share: the game's scenes and resources (the small ones in
// tests/fixtures/screens, the game's own, or a few of the game's scenes with stand-ins for the
// scenes they lead to), an empty data folder with the save record on file before and after,
// the real language sheets, and taps through the input and interface systems.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimTypes.hpp"
#include "platform/anim/AnimatorSystem.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/particles/ParticleTypes.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ServicesSystem.hpp"
#include "platform/services/ServicesTypes.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTypes.hpp"
#include "play/PlayTypes.hpp"
#include "screens/ScreensTypes.hpp"
#include "state/AmbienteSalvataggi.hpp"
#include "state/StateTypes.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/save/SalvataggioFile.hpp"
#include "state/scenes/ModalPanel.hpp"
#include "support/Harness.hpp"

namespace zv::test {

inline void registraTipiSchermate() {
    registerUiTypes();
    registerLocalizationTypes();
    registerStateTypes();
    registerAudioTypes();
    registerAnimTypes();
    registerRenderTypes();
    registerParticleTypes();
    registerServicesTypes();
    registerScreensTypes();
    registerPlayTypes();
}

// The question panel's parts, as every screen that asks shows it.
inline const std::string kDialogo = "CanvasScreen/ModalPanel";
inline const std::string kDomanda = "CanvasScreen/ModalPanel/Pannello/QuestionPanel/Text";
inline const std::string kSi = "CanvasScreen/ModalPanel/Pannello/BottomPanel/YesButton";
inline const std::string kNo = "CanvasScreen/ModalPanel/Pannello/BottomPanel/NoButton";

// A scenes folder of its own: the game's resources, the named scenes of the game as they are, and
// stand-ins for the scenes they lead to.
struct Palcoscenico {
    std::vector<std::string> reali;      // copied from the game's assets
    std::vector<std::string> sostituti;  // a lone "GameController" with the persistence holder
    std::vector<std::string> vuoti;      // no objects at all
    std::vector<std::string> build;      // the build list, in order
};

// How much of the engine a screen's test runs on. The default is the whole of it on the
// resources in tests/fixtures/screens.
struct Impianto {
    std::filesystem::path risorse = fixtures() / "screens";  // unused with `palcoscenico`
    std::optional<Palcoscenico> palcoscenico;
    bool grafica = true;   // drawing, animation and input: without them `tocca` cannot run
    bool immagini = true;  // with `grafica`: the offscreen picture (off: nothing drawn, faster)
    bool audio = true;
    bool playGamesDiProva = false;  // the stand-in client in `playGames` instead of the device's own
    int fotogrammiApertura = 1;     // frames `apri` runs after loading a scene
};

// The screens the menu opens besides the planets (Play Games, credits, feedback, the end) on the
// interface alone, with stand-ins for the menu and the results they lead to; opening one also
// lets its first answers run.
inline Impianto schermateDelMenu() {
    Impianto i;
    Palcoscenico& p = i.palcoscenico.emplace();
    p.reali = {"PlayGames", "Crediti", "Feedback", "TheEnd"};
    p.sostituti = {"Start", "Risultati"};
    p.build = {"Start", "PlayGames", "Crediti", "Feedback", "TheEnd", "Risultati"};
    i.grafica = false;
    i.audio = false;
    i.fotogrammiApertura = 2;
    return i;
}

class AmbienteSchermate : public ::testing::Test {
protected:
    explicit AmbienteSchermate(Impianto impianto = {}) : fotogrammiApertura_(impianto.fotogrammiApertura) {
        // A clean start: the types first, so the reset knows the game's class-wide fields.
        registraTipiSchermate();
        resetProcessState();
        Services::device().setDataFolder(dati.path());
        if (impianto.playGamesDiProva) {
            auto client = std::make_unique<PlayGamesDiProva>();
            playGames = client.get();
            Services::replacePlayGames(std::move(client));
        }
        if (impianto.palcoscenico) {
            allestisci(*impianto.palcoscenico);
            impianto.risorse = risorse.path();
        }
        HarnessOptions o;
        o.assets = impianto.risorse;
        o.registerTypes = registraTipiSchermate;
        o.install = [this, impianto](Engine& e) { installa(e, impianto); };
        o.quiet = true;
        h = std::make_unique<Harness>(o);
        SceneManager::sceneLoaded().add([this](const std::string& s) { caricate.push_back(s); });
    }
    // The harness puts every process-wide setting back as it goes.
    ~AmbienteSchermate() override { h.reset(); }

    // The record the next scene's holder will read, and the one on file now.
    void scrivi(const Persistenti& p) { scriviRecord(p, dati.path()); }
    Persistenti suFile() { return leggiRecord(dati.path()); }

    // Loads the scene and runs its first frames (the start-up of its behaviours).
    void apri(const std::string& scena) {
        ASSERT_TRUE(h->loadScene(scena));
        caricate.clear();
        h->frames(fotogrammiApertura_);
    }
    // The same over the record `p`, written first.
    void apri(const std::string& scena, const Persistenti& p) {
        scrivi(p);
        apri(scena);
    }
    static std::string scena() { return SceneManager::activeSceneName(); }

    // Active objects only, as the player sees them.
    static GameObject* oggetto(const std::string& percorso) {
        GameObject* go = GameObject::find(percorso);
        EXPECT_NE(go, nullptr) << percorso;
        return go;
    }
    static std::string testo(const std::string& percorso) {
        GameObject* go = oggetto(percorso);
        Text* t = go ? go->getComponent<Text>() : nullptr;
        EXPECT_NE(t, nullptr) << percorso;
        return t ? t->text : "<no text>";
    }
    static bool dialogoAperto() { return GameObject::find(kDialogo) != nullptr; }

    // A press and, a frame later, its release at the centre of the object's rectangle.
    void tocca(const std::string& percorso) {
        ASSERT_NE(input, nullptr) << "no input system in this set-up";
        GameObject* go = oggetto(percorso);
        auto* rt = go ? go->getComponent<RectTransform>() : nullptr;
        ASSERT_NE(rt, nullptr) << percorso;
        Vec2 centro = rt->toWorld(rt->rect().center()).xy();
        input->pressPointer(centro);
        h->frames(1);
        input->releasePointer(centro);
        h->frames(1);
    }
    // A tap on the button as the player's finger delivers it to onClick, then two frames for the
    // answers.
    void premi(const std::string& percorso) {
        GameObject* go = oggetto(percorso);
        ASSERT_NE(go, nullptr);
        ASSERT_NE(go->getComponent<Button>(), nullptr) << percorso;
        go->getComponent<Button>()->press();
        h->frames(2);
    }

    TempFolder dati;
    TempFolder risorse;  // the scenes folder with a `Palcoscenico`
    std::unique_ptr<Harness> h;
    InputSystem* input = nullptr;           // with `grafica`
    PlayGamesDiProva* playGames = nullptr;  // with `playGamesDiProva`
    std::vector<std::string> caricate;      // scenes loaded since the last `apri`

private:
    int fotogrammiApertura_;

    void installa(Engine& e, const Impianto& impianto) {
        installServices(e);
        installState(e);
        if (impianto.grafica)
            installRender(e, RenderOptions{impianto.immagini ? RenderBackend::Offscreen : RenderBackend::Null});
        if (impianto.audio) installAudio(e, true);
        if (impianto.grafica) {
            installAnim(e);
            input = installInput(e);
        }
        installUi(e);
    }

    void allestisci(const Palcoscenico& p) {
        namespace sfs = std::filesystem;
        const sfs::path scene = risorse.path() / "Scenes";
        sfs::create_directories(scene);
        sfs::create_directory_symlink(repoAssets() / "Resources", risorse.path() / "Resources");
        for (const std::string& nome : p.reali)
            sfs::copy_file(repoAssets() / "Scenes" / (nome + ".json"), scene / (nome + ".json"));
        for (const std::string& nome : p.sostituti)
            std::ofstream(scene / (nome + ".json"))
                << R"({"objects": [{"name": "GameController", "components": [{"type": "DichiarazionePersistenti"}]}]})";
        for (const std::string& nome : p.vuoti) std::ofstream(scene / (nome + ".json")) << R"({"objects": []})";
        std::ofstream build(scene / "build.json");
        build << R"({"scenes": [)";
        for (std::size_t i = 0; i < p.build.size(); ++i) build << (i ? ", \"" : "\"") << p.build[i] << '"';
        build << "]}";
    }
};

}  // namespace zv::test
