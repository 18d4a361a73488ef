// Shifts its object vertically once, at start, by `spostamentoY` world units (negative moves it down).
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class RetrocediOggettoAllavvio : public Component {
public:
    float spostamentoY = 0;

    void start() override;
};

}  // namespace zv
