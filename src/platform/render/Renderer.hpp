// Base of everything the render system draws in the world (sprites, particles): material, sorting
// layer and order in layer. Only renderers that are enabled on active objects of the live scene are
// drawn; the render system asks each of them for its quads once per camera per frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/render/ActiveList.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Material.hpp"

namespace zv {

class Renderer : public Component {
public:
    // Never null in practice: the shared default unless data or code sets another (a null set by
    // code draws as the default).
    std::shared_ptr<Material> material = Material::defaultMaterial();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    const Material& effectiveMaterial() const { return material ? *material : *Material::defaultMaterial(); }
    // World-space box around what the renderer shows (empty at the object's position when it
    // shows nothing).
    virtual Rect bounds() const = 0;
    // Appends this frame's quads; `serial` orders renderers that tie on every key.
    virtual void collect(std::vector<DrawItem>& out, std::uint64_t serial) const = 0;

    static const ActiveList<Renderer>& active();

    ~Renderer() override;
    void onEnable() override;
    void onDisable() override;

protected:
    DrawKey key(std::uint64_t serial) const;
    Placement placement() const;
};

}  // namespace zv
