// One pool pre-warm entry of a level: a template name (looked up in its kind's folders) and how many
// instances the pool should hold.
#pragma once
#include <cstdint>
#include <string>

namespace zv {

struct PrecaricoPool {
    std::string nome;
    std::int32_t quantita = 0;

    friend bool operator==(const PrecaricoPool&, const PrecaricoPool&) = default;
};

}  // namespace zv
