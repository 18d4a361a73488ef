/*
 * Writes the state at the end of a run as lines of text, so that two runs can be compared and
 * their first difference named. `recordRun` goes through the object tree depth first, each parent
 * before its children, so the order of siblings counts as well as their values.
 */
#include "support/RunRecord.hpp"

#include <cstdio>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/SceneManager.hpp"

namespace zv::test {

namespace {
void recordObject(const GameObject& go, const std::string& parentPath, RunRecord& r) {
    const std::string path = parentPath.empty() ? go.name() : parentPath + "/" + go.name();
    const Vec3 p = go.transform().position();
    char line[256];
    // Four decimals hide tiny differences: 1.00001 and 1.00002 both print as 1.0000. The path
    // stays out of the fixed buffer, so its length has no limit.
    std::snprintf(line, sizeof line, " %s (%.4f, %.4f, %.4f)", go.activeSelf() ? "on" : "off", p.x, p.y, p.z);
    r.add(path + line);
    for (Transform* child : go.transform().children()) recordObject(child->gameObject(), path, r);
}
}  // namespace

std::string RunRecord::diff(const RunRecord& other) const {
    for (std::size_t i = 0; i < lines.size() || i < other.lines.size(); ++i) {
        const std::string a = i < lines.size() ? lines[i] : "<none>";
        const std::string b = i < other.lines.size() ? other.lines[i] : "<none>";
        if (a != b) return "line " + std::to_string(i) + ": \"" + a + "\" vs \"" + b + "\"";
    }
    return "";
}

RunRecord recordRun(Engine& engine) {
    RunRecord r;
    r.add("scene " + SceneManager::activeSceneName());
    for (const GameObject* root : engine.scene().rootObjects()) recordObject(*root, "", r);
    RandomGenerator next = Random::shared();  // a copy: the run's own generator is left as it is
    std::string draws = "generator";
    for (int i = 0; i < 4; ++i) draws += " " + std::to_string(next.next());
    r.add(draws);
    r.add("clock " + std::to_string(Random::wallClockMilliseconds()));
    return r;
}

}  // namespace zv::test
