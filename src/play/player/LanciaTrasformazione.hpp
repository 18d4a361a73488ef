// A level trigger that switches the ship to the model `nomeModello` (without keeping its parts) on
// any trigger contact.
#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class LanciaTrasformazione : public Component {
public:
    std::string nomeModello;
    Ref<GameObject> nave;  // "PlayerShip", found at start

    void start() override;
    void onTriggerEnter2D(Collider2D& altro) override;
};

}  // namespace zv
