// One row of the map-element census: an element template and its counts on the maps counted so far.
#pragma once
#include <string>

namespace zv {

struct VoceCensimento {
    std::string nome;   // element template name (file name without extension)
    int conteggio = 0;  // count on the map being counted
    // Per map counted: its name, "|", its count, "|".
    std::string testo;
};

}  // namespace zv
