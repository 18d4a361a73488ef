// On a separate ship body: passes its trigger contacts to the damage handler of `nave`.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;

class GestoreDannoTrasformata : public Component {
public:
    Ref<GameObject> nave;  // the ship whose GestoreDanno takes the contacts (set on the template)

    void onTriggerEnter2D(Collider2D& altro) override;
};

}  // namespace zv
