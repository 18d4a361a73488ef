// The song change at a height: once, at the first check after the camera reaches the height, never
// with a height of 0, and not in the endless mode when told so.
#include "fx/EseguiSongInPunto.hpp"

#include <gtest/gtest.h>

#include "fx/FxTypes.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTypes.hpp"
#include "state/PellowSequencerLoopsFixture.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv::test {
namespace {

// Stands in for the level manager, which answers whether the endless mode runs.
class GestoreDiProva : public Component {
public:
    bool modalitaInfinita = false;
};

class EseguiSongInPuntoTest : public MusicaDiProva {
protected:
    // Registers the types this suite adds on top of the base fixture's. The registry is one shared
    // instance that outlives a test, so Gestore is added just when find does not already return
    // it.
    void registraAltriTipi() override {
        registerFxTypes();
        registerRenderTypes();
        if (!TypeRegistry::instance().find("Gestore")) TypeRegistry::instance().add<GestoreDiProva>("Gestore");
    }
    // The base SetUp comes first because h and controller are used right after it. The hook casts
    // without a check, so the component handed to it has to be a GestoreDiProva.
    void SetUp() override {
        MusicaDiProva::SetUp();
        gestore = controller->addComponent<GestoreDiProva>();
        ApplicaAnimazione::modalitaInfinita = [](const Component& g) {
            return static_cast<const GestoreDiProva&>(g).modalitaInfinita;
        };
        camera = h->create("Main Camera");
        camera->addComponent<Camera>();
        sequencer = creaSequencer([](PellowSequencerLoops& p) {
            p.branoIniziale = "Musica/Prova/Canzone";
            p.inLoop = true;
        });
        sequencer->suonaBrano("Musica/Prova/Canzone", false, false);
    }
    // Clears the two statics, which would otherwise carry over into the next test, with gestore
    // still referring to a component from this one.
    void TearDown() override {
        ApplicaAnimazione::modalitaInfinita = nullptr;
        EseguiSongInPunto::gestore.reset();
        MusicaDiProva::TearDown();
    }

    // Sets the fields before the first frame runs, so the component starts with them, and returns
    // after that frame with the preload already attempted.
    EseguiSongInPunto* crea(const std::string& brano, float altezza, bool nonInInfinito = false) {
        auto* e = h->create("CambioMusica")->addComponent<EseguiSongInPunto>();
        e->brano = brano;
        e->altezza = altezza;
        e->nonInInfinito = nonInInfinito;
        h->frames(1);
        return e;
    }
    void alzaCamera(float y) { camera->transform().setPosition({0, y, -10}); }
    bool cambiata() const { return sequencer->branoCorrente == "Musica/Prova/Crlf"; }

    GestoreDiProva* gestore = nullptr;
    GameObject* camera = nullptr;
    PellowSequencerLoops* sequencer = nullptr;
};

TEST_F(EseguiSongInPuntoTest, TheSongIsPreloadedAtStart) {
    crea("Musica/Prova/Crlf", 10);
    bool trovata = false;
    for (const auto& b : sequencer->brani) trovata = trovata || b.nome == "Musica/Prova/Crlf";
    EXPECT_TRUE(trovata);
    EXPECT_FALSE(cambiata());
}

TEST_F(EseguiSongInPuntoTest, TheSongChangesAtTheFirstCheckAfterTheCameraPassesTheHeight) {
    auto* e = crea("Musica/Prova/Crlf", 10);
    alzaCamera(9.9f);
    h->frames(60);
    EXPECT_FALSE(cambiata());
    // At 60 frames a second a check comes about every 15 frames; 60 frames cover four of them, and
    // 7 more land between two.
    h->frames(7);  // out of step with the checks
    alzaCamera(10);
    int frame = 0;
    // The limit of 30 frames ends the loop when the song does not change; the expectation after it
    // then fails instead of the test hanging.
    while (!cambiata() && frame < 30) {
        h->frames(1);
        ++frame;
    }
    EXPECT_TRUE(cambiata());
    EXPECT_LE(frame, 16);  // at most one interval (0.25 s) late
    EXPECT_TRUE(e->eseguito);
    h->frames(2);
    EXPECT_TRUE(sorgente->isPlaying());
    EXPECT_EQ(sorgente->clip, sequencer->brani.back().clip);
}

TEST_F(EseguiSongInPuntoTest, TheSwitchHappensOncePerComponentLife) {
    crea("Musica/Prova/Crlf", 10);
    alzaCamera(20);
    h->frames(20);
    ASSERT_TRUE(cambiata());
    // The camera stays at 20, above the height of 10, so a component that went on checking would
    // switch the song again within these 60 frames.
    sequencer->suonaBrano("Musica/Prova/Canzone", false, false);
    h->frames(60);
    EXPECT_EQ(sequencer->branoCorrente, "Musica/Prova/Canzone");
}

TEST_F(EseguiSongInPuntoTest, WhenItStaysSilent) {
    struct Caso {
        const char* caso;
        float altezza;
        bool infinito, nonInInfinito, cambia;
    } casi[] = {
        {"height 0 never switches", 0, false, false, false},
        {"endless mode with nonInInfinito", 10, true, true, false},
        {"endless mode without nonInInfinito", 10, true, false, true},
        {"normal level with nonInInfinito", 10, false, true, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        sequencer->suonaBrano("Musica/Prova/Canzone", false, false);
        gestore->modalitaInfinita = c.infinito;
        // The case before left the camera above the height, so it goes back to 0 before the new
        // component runs its first frame.
        alzaCamera(0);
        auto* e = crea("Musica/Prova/Crlf", c.altezza, c.nonInInfinito);
        alzaCamera(c.altezza == 0 ? 100 : c.altezza + 1);
        h->frames(30);
        EXPECT_EQ(cambiata(), c.cambia);
        // In this case the timer must not run at all; an elapsed time of exactly 0 after 30 frames
        // shows that.
        if (c.infinito && c.nonInInfinito) {
            EXPECT_EQ(e->tempoTrascorso, 0.0f);
        }
        h->scene().destroy(&e->gameObject());
        h->frames(1);
    }
}

TEST_F(EseguiSongInPuntoTest, ASongThatCannotBeLoadedCountsAsSwitched) {
    // The frame inside crea already tries to load the song, so the error is logged before the
    // camera moves.
    auto* e = crea("Musica/Prova/FineRiga", 10);
    EXPECT_TRUE(h->log().contains(LogLevel::Error, "left out"));
    alzaCamera(10);
    h->frames(20);
    EXPECT_TRUE(e->eseguito);
    // The request stops what played and finds nothing to start.
    EXPECT_FALSE(sorgente->isPlaying());
    EXPECT_FALSE(sequencer->isInvoking("avvia"));
}

}  // namespace
}  // namespace zv::test
