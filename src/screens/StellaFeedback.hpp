// The feedback screen's five-star rating: a tap on star k colours the "StellaText" of stars 1..k
// yellow and the others grey. The choice is only shown, never stored or sent.
#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class StellaFeedback : public Component {
public:
    // Set on the scene: the five stars, first to fifth. Each carries a Button and has a child text
    // "StellaText".
    std::vector<Ref<GameObject>> stelle;

    void start() override;

    // `stella` is 1-based; out of range only greys them all.
    void seleziona(int stella);

    static constexpr Color grigio{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color giallo{1, 0.92156863f, 0.015686275f, 1};

private:
    void colora(std::size_t indice, Color colore);
};

}  // namespace zv
