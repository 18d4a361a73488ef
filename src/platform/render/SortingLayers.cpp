/*
 * Keeps the list of layer names and turns a name into its index, the position to sort by. The list
 * and the names already warned about sit in one State, made on first use and put back to just
 * "Default" by a process reset. Code and loadSettings both replace the list through define, which
 * makes sure "Default" is in it.
 */
#include "platform/render/SortingLayers.hpp"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/Log.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/data/Resources.hpp"

namespace zv {
namespace {
struct State {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> warned;
};
State& state() {
    static State s;
    [[maybe_unused]] static const bool resettable = addProcessReset("SortingLayers", [] { s = State{}; });
    return s;
}
}  // namespace

void SortingLayers::define(std::vector<std::string> names) {
    // order falls back by calling itself with "Default", which would never end if that name were
    // missing. {"A", "B"} becomes {"Default", "A", "B"}.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    state().names = std::move(names);
    state().warned.clear();
}

void SortingLayers::loadSettings() {
    const char* path = "Config/SortingLayers";
    if (!Resources::resolve(path, {".json"}, false)) return;
    auto text = Resources::load<TextAsset>(path);
    if (!text) return;
    // With exceptions off, a syntax error gives a discarded value, which the is_object check below
    // refuses.
    auto j = nlohmann::json::parse(text->text, nullptr, false);
    if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array()) {
        Log::error(std::string(path) + ".json: expected {\"layers\": [names]}; keeping the layers as they are");
        return;
    }
    std::vector<std::string> names;
    for (const auto& n : j["layers"])
        if (n.is_string())
            names.push_back(n.get<std::string>());
        else
            Log::error(std::string(path) + ".json: a layer name that is not a string is skipped");
    define(std::move(names));
}

const std::vector<std::string>& SortingLayers::names() {
    return state().names;
}

int SortingLayers::order(std::string_view name) {
    State& s = state();
    for (std::size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    if (s.warned.insert(std::string(name)).second)
        Log::warning("Unknown sorting layer \"" + std::string(name) + "\"; drawn as \"Default\"");
    return order("Default");
}

}  // namespace zv
