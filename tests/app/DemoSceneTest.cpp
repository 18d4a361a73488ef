// The demo scene as the headless app runs it: offscreen picture, null sound device, the interface,
// animation and physics, loaded from the repository's own assets.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/DemoButton.hpp"
#include "app/DemoSpinner.hpp"
#include "fx/FxTypes.hpp"
#include "platform/anim/AnimTypes.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorSystem.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/particles/ParticleTypes.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/services/Services.hpp"
#include "platform/tween/TweenTypes.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTypes.hpp"
#include "state/StateTypes.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

// Given to the harness as its type registration hook in SetUp(); it gathers the platform, state,
// effects and demo registrations in one call.
void registerDemoSceneTypes() {
    registerUiTypes();
    registerLocalizationTypes();
    registerTweenTypes();
    registerStateTypes();
    registerAudioTypes();
    registerAnimTypes();
    registerRenderTypes();
    registerParticleTypes();
    registerPhysicsTypes();
    registerFxTypes();
    app::registerDemoTypes();
}

// Builds an engine with the Demo scene for each test. GoogleTest creates a new fixture object
// every time, so no test sees another's scene, log or data folder.
class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both calls change state that lives outside the harness, so they come before the engine
        // is built: it then starts from reset state and uses this test's own folder.
        resetProcessState();
        Services::device().setDataFolder(dati_.path());
        HarnessOptions o;
        o.registerTypes = registerDemoSceneTypes;
        // Keeps the render and input systems in members, since the tests read pixels and send
        // presses through them directly.
        o.install = [this](Engine& e) {
            render_ = &installRender(e, RenderOptions{RenderBackend::Offscreen});
            installAudio(e, true);
            installAnim(e);
            installPhysics(e);
            input_ = installInput(e);
            installUi(e);
        };
        h_ = std::make_unique<Harness>(o);
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests may rely on
        // the backend and the loaded scene.
        ASSERT_EQ(render_->backend(), RenderBackend::Offscreen);
        ASSERT_TRUE(h_->loadScene("Demo"));
    }
    // Ends the engine while the data folder still exists. render_ and input_ belong to that
    // engine's setup and are not to be used after this.
    void TearDown() override { h_.reset(); }

    // A missing object is a non-fatal failure and returns null, so callers that dereference the
    // result assert on it first.
    GameObject* object(const std::string& path) {
        GameObject* go = GameObject::find(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // Returns null both for a missing object and for a missing component; the failure message
    // carries the path in either case.
    template <class T>
    T* component(const std::string& path) {
        GameObject* go = object(path);
        T* c = go ? go->getComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return c;
    }

    // What the run logged as a warning or an error.
    std::vector<std::string> complaints() const {
        // Returning the texts instead of a count lets a failed comparison with an empty list print
        // what was logged.
        std::vector<std::string> out;
        for (const LogLine& l : h_->log().lines())
            if (l.level != LogLevel::Info) out.push_back(l.text);
        return out;
    }

    // A press and, a frame later, its release at the centre of the button (screen pixels: the
    // overlay canvas's world space).
    void tapButton() {
        auto* rt = component<RectTransform>("Canvas/Pulsante");
        // Leaves only this helper, not the calling test; the failure is still recorded.
        ASSERT_NE(rt, nullptr);
        Vec3 centre = rt->toWorld(rt->rect().center());
        input_->pressPointer(centre.xy());
        // The frame in between lets the press be processed before the release arrives.
        h_->frames(1);
        input_->releasePointer(centre.xy());
        // Processes the release, so a caller can check the effects of the click at once.
        h_->frames(1);
    }

    // Declared before h_, so it is destroyed after it and the folder outlives the engine.
    TempFolder dati_;
    std::unique_ptr<Harness> h_;
    RenderSystem* render_ = nullptr;
    InputSystem* input_ = nullptr;
};

TEST_F(DemoSceneTest, LoadsAndRunsWithoutWarningsOrErrors) {
    h_->frames(120);
    EXPECT_EQ(complaints(), std::vector<std::string>{});
    // An empty list of complaints would also pass if nothing had run; this information line shows
    // that the demo did.
    EXPECT_TRUE(h_->log().contains("demo: Spinner at"));
}

TEST_F(DemoSceneTest, ThumbMarkerPulsesThroughItsLoopingClip) {
    auto* animator = component<Animator>("Pollice");
    auto* sprite = component<SpriteRenderer>("Pollice");
    ASSERT_TRUE(animator && sprite);
    GameObject* pollice = object("Pollice");

    // The starting values are taken only after the animator has had frames to enter its state.
    h_->frames(2);
    ASSERT_TRUE(animator->currentState(0).isName("pulsa"));
    EXPECT_TRUE(animator->currentState(0).loop);
    const float startTime = animator->currentState(0).normalizedTime;
    const float startScale = pollice->transform().localScale().x;
    ASSERT_TRUE(sprite->sprite);
    const std::string startSprite = sprite->sprite->name;
    const Color startColor = sprite->color;

    // Half a pass in, at the peak of the pulse: bigger, tinted, the other sprite.
    h_->seconds(0.6f);
    // 0.6 s is about half a pass, so the normalized time should rise by roughly 0.5; asking for
    // 0.4 leaves room for whole frame steps.
    EXPECT_GT(animator->currentState(0).normalizedTime, startTime + 0.4f);
    EXPECT_GT(pollice->transform().localScale().x, startScale + 0.2f);
    EXPECT_LT(sprite->color.r, startColor.r - 0.3f);
    ASSERT_TRUE(sprite->sprite);
    EXPECT_NE(sprite->sprite->name, startSprite);

    // A pass later it starts over instead of holding the last pose.
    h_->seconds(0.6f);
    // The normalized time counts on past 1 over repeated passes, so a value above 1 means that the
    // first pass is complete.
    EXPECT_GT(animator->currentState(0).normalizedTime, 1.0f);
    // The peak was at least 0.2 above the start, so a tolerance of 0.1 cannot accept a pose held
    // there.
    EXPECT_NEAR(pollice->transform().localScale().x, startScale, 0.1f);
    EXPECT_EQ(sprite->sprite->name, startSprite);
}

TEST_F(DemoSceneTest, MenuSongPlaysOnTheMusicSourceThroughTheMusicGroup) {
    auto* musica = component<AudioSource>("OrigineAudioMusica");
    auto* sequencer = component<PellowSequencerLoops>("OrigineAudioMusica");
    ASSERT_TRUE(musica && sequencer);
    h_->frames(10);
    EXPECT_TRUE(musica->isPlaying());
    EXPECT_TRUE(musica->loop);
    EXPECT_EQ(musica->output, "Musica");
    EXPECT_EQ(sequencer->branoCorrente, "Musica/Menu/Menu");
    ASSERT_TRUE(musica->clip);
    // The song is longer than one loop: it was joined from several.
    EXPECT_GT(musica->clip->length(), 4.0f);

    // The largest absolute sample of the last mix. isPlaying() alone would not notice silence, and
    // an empty mix leaves the peak at 0 and fails too.
    float peak = 0;
    for (float s : h_->engine().system<AudioSystem>()->lastMix()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.001f) << "the music mixes to silence";

    // Still going after the first loop would have ended on its own.
    h_->seconds(2.5f);
    EXPECT_TRUE(musica->isPlaying());
    // A position beyond 2 s shows that playback is moving through the joined clip and has not just
    // restarted.
    EXPECT_GT(musica->time(), 2.0f);
}

TEST_F(DemoSceneTest, TappingTheButtonClicksAndCountsInItsLabel) {
    auto* suoni = component<AudioSource>("OrigineAudioSuoni");
    auto* etichetta = component<Text>("Canvas/Pulsante/Etichetta");
    ASSERT_TRUE(suoni && etichetta);
    h_->frames(5);
    const std::string before = etichetta->text;
    EXPECT_FALSE(suoni->isPlaying());
    // The spinner's line may already be in the log from the first frames; clearing it means that
    // the check after the tap can only find a new one.
    h_->log().clear();

    tapButton();
    EXPECT_EQ(etichetta->text, "Premuto: 1");
    EXPECT_NE(etichetta->text, before);
    EXPECT_TRUE(suoni->isPlaying()) << "no click on the sound source";
    EXPECT_TRUE(h_->log().contains("demo: Spinner at")) << "the spinner's bound handler did not run";

    // The click is short and over, the music goes on, and the next press counts on.
    h_->seconds(0.2f);
    // Silence here matters for the second tap: otherwise isPlaying() could still be true from the
    // first click.
    EXPECT_FALSE(suoni->isPlaying());
    EXPECT_TRUE(component<AudioSource>("OrigineAudioMusica")->isPlaying());
    tapButton();
    EXPECT_EQ(etichetta->text, "Premuto: 2");
    EXPECT_TRUE(suoni->isPlaying());
}

TEST_F(DemoSceneTest, SwitchedOffSoundSourceKeepsTheClickQuiet) {
    auto* suoni = component<AudioSource>("OrigineAudioSuoni");
    auto* etichetta = component<Text>("Canvas/Pulsante/Etichetta");
    ASSERT_TRUE(suoni && etichetta);
    // Only the sound source is switched off. The label must still count the tap, and the click
    // must neither sound nor log a complaint.
    suoni->setEnabled(false);
    h_->frames(2);
    tapButton();
    EXPECT_EQ(etichetta->text, "Premuto: 1");
    EXPECT_FALSE(suoni->isPlaying());
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// Each sprite shows in the picture: the pixels around its centre change when its renderer alone is
// switched off. Time stands still meanwhile, so nothing else moves between the pictures.
TEST_F(DemoSceneTest, ScreenshotShowsEverySpriteOnTheBackground) {
    const std::vector<std::string> sprites = {"Sfondo", "Spinner", "Spinner/Arm", "PlayerShip", "Nemico",
                                              "Gemma",  "Mela",    "Cassa",       "Pavimento",  "Pollice"};
    h_->frames(30);
    Time::setTimeScale(0);
    // One frame at time scale 0, so that the reference pixels come from the scene already standing
    // still.
    h_->frames(1);

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // Samples a grid of 7 by 7 points, 2 pixels apart, around the object's position. Points
    // without a pixel are left out, so the result can hold fewer than 49 colours, or none when the
    // object is off screen.
    auto patch = [&](const std::string& name) {
        Vec3 p = camera->worldToScreenPoint(object(name)->transform().position());
        std::vector<Color> out;
        for (int dy = -6; dy <= 6; dy += 2)
            for (int dx = -6; dx <= 6; dx += 2)
                if (auto c = render_->screenPixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy))
                    out.push_back(*c);
        return out;
    };
    std::vector<std::vector<Color>> shown;
    // All reference patches are taken before any renderer is touched, so each shows the complete
    // picture.
    for (const std::string& n : sprites) shown.push_back(patch(n));

    TempFolder out;
    const auto png = out.path() / "demo.png";
    ASSERT_TRUE(render_->saveScreenshot(png));
    std::ifstream f(png, std::ios::binary);
    char signature[4] = {};
    f.read(signature, 4);
    // A PNG file starts with a non-text byte followed by the letters PNG, so the comparison skips
    // the first byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    for (std::size_t i = 0; i < sprites.size(); ++i) {
        SCOPED_TRACE(sprites[i]);
        auto* renderer = component<SpriteRenderer>(sprites[i]);
        ASSERT_NE(renderer, nullptr);
        renderer->setEnabled(false);
        // The switch shows in the pixels only once another frame has been drawn.
        h_->frames(1);
        const std::vector<Color> hidden = patch(sprites[i]);
        // Switched back on before the assertions and the next sprite, whose own frame draws this
        // one again; each comparison therefore differs by one renderer.
        renderer->setEnabled(true);
        ASSERT_FALSE(hidden.empty()) << "off screen";
        // The sums below pair the samples by index, which needs equal sizes.
        ASSERT_EQ(hidden.size(), shown[i].size());
        float change = 0;
        for (std::size_t k = 0; k < hidden.size(); ++k)
            change += std::abs(hidden[k].r - shown[i][k].r) + std::abs(hidden[k].g - shown[i][k].g) +
                      std::abs(hidden[k].b - shown[i][k].b);
        // The change is summed over three channels and up to 49 samples, so 0.5 asks for only
        // about 0.01 per sample on average.
        EXPECT_GT(change, 0.5f);
    }
}

}  // namespace
}  // namespace zv::test
