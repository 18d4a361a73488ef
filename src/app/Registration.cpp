/*
 * Keeps two flat call lists, one that registers component types and one that installs systems on
 * an engine. runGame calls registerAllTypes before it constructs the Engine, and installSystems
 * once that engine already has a renderer. Input wiring and loading the start scene follow both,
 * so they find types and systems in place.
 */
#include "app/Registration.hpp"

#include "app/DemoSpinner.hpp"
#include "fx/FxTypes.hpp"
#include "platform/anim/AnimTypes.hpp"
#include "platform/anim/AnimatorSystem.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/core/CoreTypes.hpp"
#include "platform/core/Engine.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/particles/ParticleTypes.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/services/ServiceScreens.hpp"
#include "platform/services/ServicesSystem.hpp"
#include "platform/services/ServicesTypes.hpp"
#include "platform/tilemap/TilemapTypes.hpp"
#include "platform/tween/TweenTypes.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTypes.hpp"
#include "play/PlayTypes.hpp"
#include "screens/ScreensTypes.hpp"
#include "state/StateTypes.hpp"

namespace zv::app {

void registerAllTypes() {
    registerCoreTypes();
    registerUiTypes();
    registerLocalizationTypes();
    registerDemoTypes();
    registerTweenTypes();
    registerStateTypes();
    registerAudioTypes();
    registerAnimTypes();
    registerRenderTypes();
    registerParticleTypes();
    registerPhysicsTypes();
    registerTilemapTypes();
    registerFxTypes();
    registerServicesTypes();
    registerScreensTypes();
    registerPlayTypes();
}

void installSystems(Engine& engine) {
    installServices(engine);
    installServiceScreens(engine);
    installState(engine);
    installPlay(engine);
    // The flag is set for runs that want no window, screenshot runs included.
    installAudio(engine, engine.options().headless);
    installAnim(engine);
    // runGame has already installed a renderer with its chosen backend and title, so this call
    // must stay harmless when repeated.
    installRender(engine);
    installPhysics(engine);
    // playInputFile looks this system up right after installSystems and refuses an input file
    // without it.
    installInput(engine);
    installUi(engine);
}

}  // namespace zv::app
