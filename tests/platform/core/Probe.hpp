// A component that writes every hook it receives into one journal, and can run an extra action per
// hook, so that tests state the order of events as a plain list.
#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "support/Harness.hpp"

namespace zv::test {

// "<label>.<hook>" for every hook of every Probe, in call order.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public Component {
public:
    // Registered fields (templates, copyFields and remapping work on these).
    std::string label;  // empty: the object's name
    int counter = 0;
    float speed = 0;
    std::vector<int> values;
    Ref<GameObject> target;
    Ref<Probe> other;
    // Not registered: per-test actions, run after the hook is journaled.
    std::map<std::string, std::function<void(Probe&)>> on;

    std::string who() const { return label.empty() ? name() : label; }

    void awake() override { hit("awake"); }
    void onEnable() override { hit("onEnable"); }
    void start() override { hit("start"); }
    void fixedUpdate() override { hit("fixedUpdate"); }
    void update() override { hit("update"); }
    void lateUpdate() override { hit("lateUpdate"); }
    void onDisable() override { hit("onDisable"); }
    void onDestroy() override { hit("onDestroy"); }
    void ping() { hit("ping"); }
    void boom() { throw std::runtime_error("boom"); }

    void hit(const std::string& hook) {
        journal().push_back(who() + "." + hook);
        if (auto it = on.find(hook); it != on.end()) it->second(*this);
    }
};

// A second type with an interface, for lookups by interface.
struct Damageable {
    virtual ~Damageable() = default;
    virtual int hp() const = 0;
};
class Shield : public Component, public Damageable {
public:
    int hp() const override { return 3; }
};

inline void registerProbeTypes() {
    auto& r = TypeRegistry::instance();
    if (r.find<Probe>()) return;
    r.add<Probe>("Probe")
        .field("label", &Probe::label)
        .field("counter", &Probe::counter)
        .field("speed", &Probe::speed)
        .field("values", &Probe::values)
        .field("target", &Probe::target)
        .field("other", &Probe::other)
        .method("ping", &Probe::ping)
        .method("boom", &Probe::boom);
    r.add<Shield>("Shield");
}

// Journals `tag.routine<i>` at each step, waiting one frame between steps.
inline Routine stepEachFrame(Probe& p, int steps) {
    for (int i = 0; i < steps; ++i) {
        p.hit("routine" + std::to_string(i));
        co_await nextFrame();
    }
}

// A headless engine on the given assets with the probe types, and an empty journal.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(std::filesystem::path assets = repoAssets())
        : h(std::move(assets), [] { registerProbeTypes(); }) {
        journal().clear();
    }
    ~EngineTest() override { journal().clear(); }

    Probe* probe(const std::string& name, GameObject* parent = nullptr) {
        return h.create(name, parent)->addComponent<Probe>();
    }
    // The journal since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(journal());
        return out;
    }

    Harness h;
};

using Lines = std::vector<std::string>;

}  // namespace zv::test
