// What the save manager's tests share: an empty data folder for the services, a device whose
// system language the test chooses, the test sheets for the localization, and a Play Games
// client that counts sign-ins, answers them on the next frame as told, and keeps every score
// report. The record-on-file helpers serve the screens' tests too.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ProcessState.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/services/Services.hpp"
#include "state/StateTypes.hpp"
#include "state/save/SalvataggioFile.hpp"
#include "support/Harness.hpp"

namespace zv::test {

// Writes `p` as the game's "dati.data" in `cartella`, sealed with this device's key; fails the
// calling test when it does not write.
inline void scriviRecord(const Persistenti& p, const fs::Path& cartella) {
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", p, cartella, Services::device().uniqueIdentifier(), false).ok());
}
// The record in `cartella` as the game reads it; fails the calling test when it does not read.
inline Persistenti leggiRecord(const fs::Path& cartella) {
    auto r = SalvataggioFile::Carica("dati.data", cartella, Services::device().uniqueIdentifier(), false);
    EXPECT_TRUE(r.ok()) << r.messaggio;
    return r.record.value_or(Persistenti{});
}

class PlayGamesDiProva final : public PlayGamesClient {
public:
    bool riesce = true;                                         // the answer sign-ins get
    bool risponde = true;                                       // false: a sign-in is never answered
    int accessi = 0;                                            // sign-ins asked for
    std::vector<std::pair<std::string, std::int64_t>> inviati;  // score reports: leaderboard, score

    void configure() override {}
    void activate() override { attivo_ = true; }
    bool isActive() const override { return attivo_; }
    bool isAuthenticated() const override { return dentro_; }
    void authenticate(ResultCallback done) override {
        ++accessi;
        if (!risponde) return;
        dentro_ = riesce;
        if (done) Services::mainThread().post([done, ok = riesce] { done(ok); });
    }
    void signOut() override { dentro_ = false; }
    void reportScore(std::string_view id, std::int64_t punti, ResultCallback) override {
        inviati.emplace_back(std::string(id), punti);
    }
    void reportProgress(std::string_view, double, ResultCallback) override {}
    void showAchievements() override {}
    void showLeaderboards() override {}
    PlayGamesScreen requestedScreen() const override { return PlayGamesScreen::None; }
    void closeScreen() override {}
    std::vector<AchievementStatus> achievements() const override { return {}; }
    std::vector<LeaderboardStatus> leaderboards() const override { return {}; }

private:
    bool attivo_ = false;
    bool dentro_ = false;
};

// Starts and ends with the whole process state reset (the state subsystem's fields included, so
// they are registered first), like any harness.
class AmbienteSalvataggi : public ::testing::Test {
protected:
    void SetUp() override {
        registerStateTypes();
        resetProcessState();
        usaLinguaDiSistema(std::nullopt);
        auto client = std::make_unique<PlayGamesDiProva>();
        playGames = client.get();
        Services::replacePlayGames(std::move(client));
        Localization::instance().setFolder(fixtures() / "localization");
    }
    void TearDown() override { resetProcessState(); }

    // A new device whose LANG is `lang` (nullopt: unset), on this test's data folder.
    void usaLinguaDiSistema(std::optional<std::string> lang) {
        Services::replaceDevice(std::make_unique<DeviceInfo>([lang](const char* nome) -> std::optional<std::string> {
            if (std::string_view(nome) == "LANG") return lang;
            return std::nullopt;
        }));
        Services::device().setDataFolder(dati.path());
    }

    fs::Path file() const { return dati.path() / "dati.data"; }
    std::string chiave() { return Services::device().uniqueIdentifier(); }
    Persistenti suFile() { return leggiRecord(dati.path()); }
    void scriviCifrato(const Persistenti& p) { scriviRecord(p, dati.path()); }

    TempFolder dati;
    PlayGamesDiProva* playGames = nullptr;
};

}  // namespace zv::test
