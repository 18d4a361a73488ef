// A drop shadow that switches itself off when it starts; nothing switches it back on, so an object
// with Ombra looks exactly as without it. Its settings stay on the templates that carry it.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace zv {

class Ombra : public Component {
public:
    Vec2 scarto{};  // shadow offset, world units
    std::shared_ptr<Material> materiale;
    Ref<SpriteRenderer> sprite;
    Ref<GameObject> ombra;
    Ref<GameObject> proprietario;
    bool spento = false;

    void start() override;
};

}  // namespace zv
