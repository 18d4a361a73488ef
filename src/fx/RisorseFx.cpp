/*
 * Loads the shared white material and reseeds the shared random generator for other behaviours.
 */
#include "fx/RisorseFx.hpp"

#include <cstdint>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/data/Resources.hpp"

namespace zv {

std::shared_ptr<Material> caricaMaterialeBianco(std::string_view chi) {
    auto m = Resources::load<Material>("Materiali/Bianco");
    if (!m)
        Log::error("\"" + std::string(chi) +
                   "\": the white material \"Materiali/Bianco\" is missing; it will not flash");
    return m;
}

void riseminaDaOrologio() {
    // At most 1000 different sequences can follow, and two calls within the same millisecond
    // restart the same one.
    Random::initState(static_cast<std::uint32_t>(Random::wallClockMilliseconds() % 1000));
}

}  // namespace zv
