/*
 * Reads and writes the TimeState of the current Engine, fetched anew on each call so that no clock
 * value is cached here, with the setters limiting their input before it is stored.
 */
#include "platform/core/Time.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"

namespace zv {
namespace {
TimeState& st() {
    return Engine::current().clock();
}
}  // namespace

float Time::deltaTime() {
    // In a fixed step the scale acts only as a switch: at timeScale 0.5 this still returns the
    // full fixedDeltaTime, and at 0 it returns 0.
    return st().inFixedStep ? st().fixedDeltaTime * (st().timeScale > 0 ? 1.0f : 0.0f) : st().deltaTime;
}
float Time::unscaledDeltaTime() {
    return st().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(st().inFixedStep ? st().fixedTime : st().time);
}
float Time::unscaledTime() {
    return static_cast<float>(st().unscaledTime);
}
float Time::timeSinceLevelLoad() {
    // Uses the frame clock in a fixed step too, unlike time().
    return static_cast<float>(st().time - st().levelLoadTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(st().realtime);
}
float Time::fixedDeltaTime() {
    return st().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float dt) {
    st().fixedDeltaTime = std::max(0.0001f, dt);
}
float Time::timeScale() {
    return st().timeScale;
}
void Time::setTimeScale(float scale) {
    st().timeScale = std::max(0.0f, scale);
}
long Time::frameCount() {
    return st().frameCount;
}
int Time::targetFrameRate() {
    return st().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    st().targetFrameRate = fps > 0 ? fps : 60;
}
bool Time::inFixedStep() {
    return st().inFixedStep;
}

}  // namespace zv
