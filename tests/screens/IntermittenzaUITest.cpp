// The interface blinker: when a step comes, and what each mode does to an image or a text.
#include <optional>

#include "platform/ui/Image.hpp"
#include "screens/AmbienteSchermate.hpp"
#include "screens/IntermittenzaUI.hpp"

namespace zv::test {
namespace {

class IntermittenzaUITest : public AmbienteSchermate {
protected:
    // An element with an image (or, without, a child text), a blinker set up by `imposta` before
    // its start, and the frame of that start.
    void crea(bool conImmagine, const std::function<void(IntermittenzaUI&)>& imposta) {
        go = h->create("Elemento");
        go->setActive(false);
        if (conImmagine) {
            immagine = go->addComponent<Image>();
            immagine->color = Color(0.2f, 0.4f, 0.6f, 1);
        } else {
            testo = h->create("Scritta", go)->addComponent<Text>();
        }
        blink = go->addComponent<IntermittenzaUI>();
        blink->attivo = true;
        blink->intervallo = 0.1f;
        imposta(*blink);
        go->setActive(true);
        h->frames(1);
    }

    GameObject* go = nullptr;
    Image* immagine = nullptr;
    Text* testo = nullptr;
    IntermittenzaUI* blink = nullptr;
};

TEST_F(IntermittenzaUITest, AStepComesOnlyOnceTheCountedTimeExceedsTheIntervalAndTheExcessIsDropped) {
    // 1/60 s frames: 0.1 s is passed after 7 frames of counting, the step comes in the 8th.
    crea(true, [](IntermittenzaUI&) {});
    h->frames(6);
    EXPECT_TRUE(immagine->enabled());
    h->frames(1);
    EXPECT_FALSE(immagine->enabled());
    EXPECT_FLOAT_EQ(blink->tempoTrascorso, 1.0f / 60);
    h->frames(6);
    EXPECT_FALSE(immagine->enabled());
    h->frames(1);
    EXPECT_TRUE(immagine->enabled());
}

TEST_F(IntermittenzaUITest, AlphaModeAlternatesAndAColourChangedMeanwhileGoesBack) {
    crea(true, [](IntermittenzaUI& b) { b.alternaAlfa = true; });
    const Color iniziale = immagine->color;
    h->frames(7);
    EXPECT_EQ(immagine->color, Color(0.2f, 0.4f, 0.6f, 0.5f));
    h->frames(7);
    EXPECT_EQ(immagine->color, iniziale);
    immagine->color = Color(1, 0, 0, 1);
    h->frames(7);
    EXPECT_EQ(immagine->color, iniziale);
    EXPECT_TRUE(immagine->enabled());
}

TEST_F(IntermittenzaUITest, ScaleModeAlternatesBetweenTheStartScaleAndTheOtherOne) {
    crea(true, [](IntermittenzaUI& b) {
        b.alternaScala = true;
        b.gameObject().transform().setLocalScale(Vec3{2, 3, 1});
    });
    h->frames(7);
    EXPECT_EQ(go->transform().localScale(), (Vec3{0.7f, 0.7f, 0}));
    h->frames(7);
    EXPECT_EQ(go->transform().localScale(), (Vec3{2, 3, 0}));
}

TEST_F(IntermittenzaUITest, WithoutAnImageTheVisibilityModeBlinksTheChildTextAndTheOtherModesDoNothing) {
    crea(false, [](IntermittenzaUI&) {});
    h->frames(7);
    EXPECT_FALSE(testo->enabled());
    blink->Reset();
    EXPECT_TRUE(testo->enabled());

    blink->alternaScala = true;
    blink->alterna();
    EXPECT_EQ(go->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(testo->enabled());
}

TEST_F(IntermittenzaUITest, AnInvertedStartHidesTheImageAtOnce) {
    crea(true, [](IntermittenzaUI& b) {
        b.inizioInvertito = true;
        b.attivo = false;
    });
    EXPECT_FALSE(immagine->enabled());
    h->frames(30);
    EXPECT_FALSE(immagine->enabled());  // not blinking
}

}  // namespace
}  // namespace zv::test
