// Game clocks. Scaled time stops while timeScale is 0; unscaled time never does.
// Headless runs advance a fixed real delta per frame (1 / targetFrameRate), so tests are deterministic.
#pragma once

namespace zv {

class Time {
public:
    static float deltaTime();  // scaled; inside fixedUpdate it is fixedDeltaTime
    static float unscaledDeltaTime();
    static float time();  // scaled seconds since start
    static float unscaledTime();
    static float timeSinceLevelLoad();  // scaled seconds since the active scene was loaded
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float dt);
    static float timeScale();
    static void setTimeScale(float scale);  // global; survives scene loads; negative is clamped to 0
    static long frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);  // <= 0: the default, 60
    static bool inFixedStep();
};

// The clock state behind Time; owned by the Engine.
struct TimeState {
    double time = 0, unscaledTime = 0, levelLoadTime = 0, realtime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    long frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

}  // namespace zv
