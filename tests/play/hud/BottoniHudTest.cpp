// The HUD's buttons on small hand-built canvases: what they do when the level lacks an object, the
// tilt toggle, the audio panel's save and the missile tutorial's showing.
#include <memory>
#include <string>

#include "../AmbienteGioco.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "play/enemies/GuardaCentro.hpp"
#include "play/hud/BtnRotazion.hpp"
#include "play/hud/GestioneBottoni.hpp"

namespace zv::test {
namespace {

class BottoniHudTest : public AmbienteGioco {
protected:
    // "CanvasScreen" with GestioneBottoni and, when asked, the children it looks for (bare objects).
    GestioneBottoni* canvas(bool conPannelli) {
        GameObject* c = h.create("CanvasScreen");
        if (conPannelli)
            for (const char* nome : {"ModalPanel", "Legenda", "IstruzRazzi", "CanvasAudio"}) h.create(nome, c);
        return c->addComponent<GestioneBottoni>();
    }

    GameObject* figlio(const char* nome) {
        Transform* t = GameObject::find("CanvasScreen")->transform().find(nome);
        return t ? &t->gameObject() : nullptr;
    }
};

// A level without its dialog, music, panels or buttons: the HUD logs what is missing and every
// handler still returns; yes still takes the game back to normal speed and starts the fade.
TEST_F(BottoniHudTest, QuitFlowWithoutTheLevelsObjectsLogsAndGoesOn) {
    GestioneBottoni* b = canvas(false);
    h.frames(1);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "There needs to be one active ModalPanel"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "no level manager"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "\"CanvasAudio\""));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "bottoneMenu"));
    Time::setTimeScale(0);
    b->chiediUscita();
    b->apriAudio();
    b->chiudiAudio();
    b->apriLegenda();
    b->chiudiLegenda();
    b->mostraTutorialRazzi();
    b->esciAlMenu();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "OrigineAudioMusica"));
    EXPECT_NE(GameObject::find("Fader"), nullptr);
}

// Two presses of the toggle leave the tilt on again with the "on" look.
TEST_F(BottoniHudTest, TiltToggleSwitchesTheShipsTiltAndItsLook) {
    auto acceso = std::make_shared<Sprite>();
    acceso->name = "IconaRotazione";
    auto spento = std::make_shared<Sprite>();
    spento->name = "IconaRotazioneOff";
    GameObject* nave = h.create("PlayerShip", h.create("Pollice"));
    auto* guarda = nave->addComponent<GuardaCentro>();
    guarda->rotazioneAttiva = true;
    GameObject* go = h.create("BtnRotazioneImage");
    auto* img = go->addComponent<Image>();
    img->sprite = acceso;
    auto* bottone = go->addComponent<Button>();
    auto* btn = go->addComponent<BtnRotazion>();
    btn->spriteAttivo = acceso;
    btn->spriteSpento = spento;
    h.frames(1);

    struct Passo {
        bool tiltAcceso;
        const Sprite* aspetto;
    };
    const Passo passi[] = {{false, spento.get()}, {true, acceso.get()}, {false, spento.get()}, {true, acceso.get()}};
    for (const Passo& p : passi) {
        nave->transform().setRotation(Quat::euler(0, 0, 8));
        bottone->press();
        EXPECT_EQ(guarda->rotazioneAttiva, p.tiltAcceso);
        EXPECT_EQ(img->sprite.get(), p.aspetto);
        if (!p.tiltAcceso) {
            EXPECT_NEAR(nave->transform().eulerAngles().z, 0, 1e-3f) << "the ship stays tilted";
        }
    }
}

// Closing the audio panel writes the settings the panel changed.
TEST_F(BottoniHudTest, ClosingTheAudioPanelSaves) {
    gameController();
    GestioneBottoni* b = canvas(true);
    h.frames(1);
    b->apriAudio();
    ASSERT_TRUE(figlio("CanvasAudio")->activeSelf());
    salvataggi->record.volumeMusiche = 0.25f;
    b->chiudiAudio();
    EXPECT_FALSE(figlio("CanvasAudio")->activeSelf());
    GestoreSalvataggi letto;
    letto.carica();
    EXPECT_FLOAT_EQ(letto.record.volumeMusiche, 0.25f);
}

// The tutorial shows only while the player has not asked not to see it again; asked before the
// level, the panel is gone altogether.
TEST_F(BottoniHudTest, MissileTutorialShowsUnlessThePlayerSaidNo) {
    struct Caso {
        bool noPrima;  // set in the record before the level starts
        bool noDopo;   // set during the level, from the panel's toggle
        bool mostrato;
        bool esiste;
    };
    const Caso casi[] = {{false, false, true, true}, {false, true, false, true}, {true, false, false, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.noPrima) + std::to_string(c.noDopo));
        for (const char* nome : {"GameController", "CanvasScreen"})
            if (GameObject* vecchio = GameObject::find(nome)) destroy(vecchio);
        h.frames(1);
        gameController();
        salvataggi->record.nonMostrarePiuTutorialMissili = c.noPrima;
        GestioneBottoni* b = canvas(true);
        h.frames(2);
        salvataggi->record.nonMostrarePiuTutorialMissili = c.noPrima || c.noDopo;
        b->mostraTutorialRazzi();
        GameObject* pannello = figlio("IstruzRazzi");
        EXPECT_EQ(pannello != nullptr, c.esiste);
        if (pannello) {
            EXPECT_EQ(pannello->activeSelf(), c.mostrato);
        }
    }
}

}  // namespace
}  // namespace zv::test
