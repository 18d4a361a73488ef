// The closing screen ("TheEnd"), shown the first time every planet is done: "Indietro" loads the
// results "Risultati" at once.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class TheEnd : public Component {
public:
    void start() override;
    void vaiAiRisultati();
};

}  // namespace zv
