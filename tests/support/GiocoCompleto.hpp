// The whole game as the headless app runs it, for tests that build the app's registration in
// (tests/app, tests/scenes): every type registered, every engine system installed (null renderer
// and sound device), a save folder of its own, the repository's assets.
//
//   GiocoCompleto g;
//   ASSERT_TRUE(g.h->loadScene("01-Liv"));
//   g.h->frames(60);
//   EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Registration.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/Services.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "support/Harness.hpp"

namespace zv::test {

struct GiocoCompleto {
    GiocoCompleto() {
        Services::reset();
        Services::device().setDataFolder(dati.path());
        h = std::make_unique<Harness>(repoAssets(), app::registerAllTypes);
        Time::setTimeScale(1);
        app::installSystems(h->engine());
    }
    ~GiocoCompleto() {
        Time::setTimeScale(1);  // the time scale outlives scenes, not the engine
        h.reset();
        PellowSequencerLoops::salvataggi.reset();
        Services::reset();
    }

    // What the run logged as a warning or an error.
    std::vector<std::string> lamentele() const {
        std::vector<std::string> out;
        for (const LogLine& l : h->log().lines())
            if (l.level != LogLevel::Info) out.push_back(l.text);
        return out;
    }

    TempFolder dati;
    std::unique_ptr<Harness> h;
};

}  // namespace zv::test
