// The custom properties a map object carries, as typed in the map editor (texts, "" when not set).
// Filled by the map import (the level maps name this component as their property holder); read by the
// level loader. No behaviour of its own.
#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace zv {

class DatiPersonalizzatiTile : public Component {
public:
    std::string attivo;
    std::string velocita;
    std::string velocitaMassima;
    std::string sprite;
    std::string vita;
    std::string danno;
    std::string puntiMorte;
    std::string puntiColpo;
    std::string dropMin;
    std::string dropMax;
    std::string quantita;
};

}  // namespace zv
