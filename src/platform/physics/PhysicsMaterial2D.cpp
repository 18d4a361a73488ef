/*
 * Builds a surface material from a JSON file, starting from the struct's defaults and replacing
 * just the fields that pass their range check, so a faulty file still yields a usable material.
 */
#include "platform/physics/PhysicsMaterial2D.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"

namespace zv {

std::shared_ptr<PhysicsMaterial2D> loadPhysicsMaterial(const std::filesystem::path& file, const std::string& path) {
    auto m = std::make_shared<PhysicsMaterial2D>();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
    // the name; "Surfaces/Ice" gives "Ice".
    m->name = path.substr(path.find_last_of('/') + 1);
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // The false argument makes a syntax error yield a discarded value instead of an exception.
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!in || j.is_discarded() || !j.is_object()) {
        Log::error("Physics material \"" + path + "\": not a JSON object; using friction 0.4, bounciness 0");
        return m;
    }
    auto number = [&](const char* key, float& out, float lo, float hi) {
        if (!j.contains(key)) return;
        // The range is checked as a double, before narrowing; a bounciness of 1.5 is logged and 0
        // stays.
        if (!j[key].is_number() || !std::isfinite(j[key].get<double>()) || j[key].get<double>() < lo ||
            j[key].get<double>() > hi) {
            Log::error("Physics material \"" + path + "\": \"" + key + "\" must be a number in " + std::to_string(lo) +
                       ".." + std::to_string(hi) + "; kept " + std::to_string(out));
            return;
        }
        out = j[key].get<float>();
    };
    number("friction", m->friction, 0, 1e6f);
    number("bounciness", m->bounciness, 0, 1);
    return m;
}

void registerPhysicsMaterialLoader() {
    Resources::registerLoader<PhysicsMaterial2D>({".json"}, loadPhysicsMaterial);
}

}  // namespace zv
