// What the screens' tests share: the game's own scenes and resources with stand-ins for the scenes
// they lead to, a fresh data folder, and the save record on file before and after.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/CoreTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ServicesSystem.hpp"
#include "platform/services/ServicesTypes.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTypes.hpp"
#include "screens/ScreensTypes.hpp"
#include "state/ModalPanel.hpp"
#include "state/SalvataggioFile.hpp"
#include "state/StateTypes.hpp"
#include "support/Harness.hpp"

namespace zv::test {

// gtest builds a new fixture object for each test, so both temporary folders start out new.
// Services, localization, modal panel and log echo are shared by the whole process, which is why
// they are reset on the way in and again on the way out.
class ScenaDiProva : public ::testing::Test {
protected:
    // The order matters: the scene files and build.json are written before the harness is given
    // their folder, the install calls need the harness's engine, and the build list is read last.
    ScenaDiProva() {
        Services::reset();
        Localization::resetInstance();
        ModalPanel::dimenticaIstanza();
        Services::device().setDataFolder(dati.path() / "dati");
        namespace sfs = std::filesystem;
        const sfs::path scene = risorse.path() / "Scenes";
        sfs::create_directories(scene);
        sfs::create_directory_symlink(repoAssets() / "Resources", risorse.path() / "Resources");
        for (const char* nome : {"PlayGames", "Crediti", "Feedback", "TheEnd"})
            sfs::copy_file(repoAssets() / "Scenes" / (std::string(nome) + ".json"), scene / (std::string(nome) + ".json"));
        // Where the screens lead: empty scenes with the persistence holder.
        for (const char* nome : {"Start", "Risultati"})
            std::ofstream(scene / (std::string(nome) + ".json"))
                << R"({"objects": [{"name": "GameController", "components": [{"type": "DichiarazionePersistenti"}]}]})";
        std::ofstream(scene / "build.json")
            << R"({"scenes": ["Start", "PlayGames", "Crediti", "Feedback", "TheEnd", "Risultati"]})";
        Log::setEcho(false);
        h.emplace(risorse.path(), [] {
            registerCoreTypes();
            registerUiTypes();
            registerLocalizationTypes();
            registerRenderTypes();
            registerStateTypes();
            registerServicesTypes();
            registerScreensTypes();
        });
        installServices(h->engine());
        installState(h->engine());
        installUi(h->engine());
        SceneManager::loadBuildList();
    }
    // The harness goes first, while the services and singletons its scene may still use exist. The
    // process-wide state is cleared after that for the next test.
    ~ScenaDiProva() override {
        h.reset();
        Log::setEcho(true);
        ModalPanel::dimenticaIstanza();
        Localization::resetInstance();
        Services::reset();
        SalvataggioFile::impostaCartellaApplicazione({});
    }

    // Opens a scene of the game and lets its start-up and first answers run.
    void apri(const std::string& scena) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the next
        // statement.
        ASSERT_TRUE(h->loadScene(scena));
        h->frames(2);
    }
    std::filesystem::path cartella() const { return Services::device().dataFolder(); }
    // File name, folder, identifier and last flag must match those in suFile(), or the test would
    // not read back what it wrote.
    void salvaSuFile(const Persistenti& p) {
        ASSERT_TRUE(SalvataggioFile::Salva("dati.data", p, cartella(), Services::device().uniqueIdentifier(), false).ok());
    }
    Persistenti suFile() {
        auto r = SalvataggioFile::Carica("dati.data", cartella(), Services::device().uniqueIdentifier(), false);
        EXPECT_TRUE(r.ok()) << r.messaggio;
        // A failed read is recorded as a test failure and yields a default record, so the caller
        // can continue without checking.
        return r.record.value_or(Persistenti{});
    }
    // Returns null after recording a failure, so callers check the pointer before they use it.
    static GameObject* oggetto(const std::string& percorso) {
        GameObject* go = GameObject::find(percorso);
        EXPECT_NE(go, nullptr) << percorso;
        return go;
    }
    // A tap on the button, as the player's finger delivers it to onClick.
    void premi(const std::string& percorso) {
        GameObject* go = oggetto(percorso);
        ASSERT_NE(go, nullptr);
        ASSERT_NE(go->getComponent<Button>(), nullptr) << percorso;
        go->getComponent<Button>()->press();
        h->frames(2);
    }
    static std::string testo(const std::string& percorso) {
        GameObject* go = oggetto(percorso);
        // A missing object and a missing Text both give "<no text>", which makes the caller's
        // comparison fail instead of crashing.
        Text* t = go ? go->getComponent<Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    static std::string scena() { return SceneManager::activeSceneName(); }

    TempFolder dati;
    TempFolder risorse;
    // Optional, so that it can be built after the folders are filled and destroyed before the
    // services are reset.
    std::optional<Harness> h;
};

}  // namespace zv::test
