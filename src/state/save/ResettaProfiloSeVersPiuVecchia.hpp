// Resets the whole profile (the save manager's `azzera`) when the stored app version, the one the
// main menu last saw, is older than a reference version. Runs once, when its scene starts, and
// only with `attivo` set.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class ResettaProfiloSeVersPiuVecchia : public Component {
public:
    bool attivo = false;              // set on the scene: the check runs at all
    std::string versioneRiferimento;  // set on the scene; empty means the app's own version
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    bool profiloVecchio = false;  // result of the last comparison

    void start() override;

    // Whether version `riferimento` is newer than `memorizzata`. Versions are two to four dotted
    // non-negative numbers (major.minor[.build[.revision]]) compared from the left, a missing part
    // below any present one. Nullopt when either is not such a version.
    static std::optional<bool> piuRecente(std::string_view riferimento, std::string_view memorizzata);
};

}  // namespace zv
