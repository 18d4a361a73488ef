// The music switch of the settings reaches the menu: switched off there, the menu stays silent.
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Toggle.hpp"
#include "screens/AmbienteSchermate.hpp"

namespace zv::test {
namespace {

// Both scenes are listed because the test travels from the menu to the settings and back.
Impianto impostazioniEMenu() {
    Impianto i;
    Palcoscenico& p = i.palcoscenico.emplace();
    p.reali = {"Settaggi", "Start"};
    p.build = {"Start", "Settaggi"};
    i.fotogrammiApertura = 2;
    return i;
}

class MusicaDelMenuTest : public AmbienteSchermate {
protected:
    MusicaDelMenuTest() : AmbienteSchermate(impostazioniEMenu()) {}
};

TEST_F(MusicaDelMenuTest, MusicSwitchedOffInTheSettingsLeavesTheMenuSilent) {
    Persistenti p;
    p.PrimoAvvio = false;
    apri("Start", p);
    h->seconds(1);
    // Without this check, the silence at the end could just mean that the music never plays.
    ASSERT_TRUE(oggetto("OrigineAudioMusica")->getComponent<AudioSource>()->isPlaying());

    apri("Settaggi");
    tocca("Canvas/Pannello/AttivaMusica");
    ASSERT_FALSE(oggetto("Canvas/Pannello/AttivaMusica")->getComponent<Toggle>()->isOn());
    tocca("Indietro");
    // Leaves the loop as soon as the menu is back and gives up after 300 frames. The assertion
    // after it tells the two endings apart.
    for (int i = 0; i < 300 && scena() != "Start"; ++i) h->frames(1);
    ASSERT_EQ(scena(), "Start");
    EXPECT_FALSE(suFile().attivaMusiche);
    // Time for a late start of the music to show itself.
    h->seconds(2);
    // Looked up again, since the source checked at the beginning belonged to the earlier opening
    // of "Start".
    auto* musica = oggetto("OrigineAudioMusica")->getComponent<AudioSource>();
    EXPECT_FALSE(musica->enabled());
    EXPECT_FALSE(musica->isPlaying());
}

}  // namespace
}  // namespace zv::test
