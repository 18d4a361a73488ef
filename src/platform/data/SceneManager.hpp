// Scenes by name: assets/Scenes/<name>.json, and the ordered build list assets/Scenes/build.json
// ({"scenes": ["Start", "Livelli", ...]}).
//
// loadScene takes effect at the end of the frame: every object not marked to survive is destroyed,
// the new scene's objects are built and woken, timeSinceLevelLoad restarts, then `sceneLoaded` fires.
// loadSceneAsync reports progress that stops at 0.9 until allowSceneActivation is set.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.hpp"

namespace zv {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
};

struct SceneManagerState {
    std::vector<std::string> build;
    std::string active;
    std::string pending;
    std::shared_ptr<AsyncOperation> async;
    Event<const std::string&> sceneLoaded;
};

class SceneManager {
public:
    // Reads build.json of the engine's assets folder (called by the Engine at start).
    static bool loadBuildList();
    static const std::vector<std::string>& buildScenes();
    static bool isInBuild(const std::string& name);
    static int buildIndex(const std::string& name);  // -1 when not in the build

    static const std::string& activeSceneName();
    // At the end of the frame. A name not in the build is refused with a logged error.
    static bool loadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    // Replaces the scene at once (start-up, tests). Not from inside a component callback.
    static bool loadSceneNow(const std::string& name);
    static Event<const std::string&>& sceneLoaded();

    // Called by the Engine at the end of each frame.
    static void processPending();
};

}  // namespace zv
