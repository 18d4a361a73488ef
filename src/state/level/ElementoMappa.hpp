// The spawn record of one map object: what the element generator spawns, where, and with which
// tile properties, once the camera reaches it. World units; numbers already parsed.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Math.hpp"

namespace zv {

struct ElementoMappa {
    std::string nome;  // template name: the object's name up to its first space
    Vec3 posizione;
    Quat rotazione;
    float generato = 0;
    bool attivo = false;  // only the text "si" makes it spawnable
    float velocita = 0;
    float velocitaMassima = 0;
    std::string sprite;
    float vita = 0;
    std::int32_t danno = 0;
    std::int32_t puntiMorte = 0;
    std::int32_t puntiColpo = 0;
    std::int32_t dropMin = 0;
    std::int32_t dropMax = 0;  // exclusive
    std::int32_t quantita = 0;

    friend bool operator==(const ElementoMappa&, const ElementoMappa&) = default;
};

}  // namespace zv
