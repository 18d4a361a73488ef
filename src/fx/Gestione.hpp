// Data of an inventory icon: `nomeElemento` names the element the icon stands for (icons are looked
// up by it) and `quantita` is how many of it the player holds.
#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace zv {

class Gestione : public Component {
public:
    int quantita = 0;
    std::string nomeElemento;
};

}  // namespace zv
