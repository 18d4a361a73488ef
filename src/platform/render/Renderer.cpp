#include "platform/render/Renderer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/SortingLayers.hpp"

namespace zv {
namespace {
ActiveList<Renderer>& list() {
    static ActiveList<Renderer> l;
    return l;
}
}  // namespace

const ActiveList<Renderer>& Renderer::active() { return list(); }

// Also on destruction: a scene torn down without callbacks must not leave a dangling entry.
Renderer::~Renderer() { list().remove(this); }

void Renderer::onEnable() {
    if (gameObject().scene().isLive()) list().add(this);
}
void Renderer::onDisable() { list().remove(this); }

DrawKey Renderer::key(std::uint64_t serial) const {
    return {SortingLayers::order(sortingLayerName), sortingOrder, serial};
}

Placement Renderer::placement() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), t.lossyScale()};
}

}  // namespace zv
