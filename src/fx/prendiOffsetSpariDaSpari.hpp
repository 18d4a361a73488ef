// A marker on gun objects that names the ship-model data it belongs to; nothing reads it.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class DatiModelloAstronave;

class prendiOffsetSpariDaSpari : public Component {
public:
    Ref<DatiModelloAstronave> datiModello;
};

}  // namespace zv
