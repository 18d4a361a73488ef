/*
 * Keeps renderers of all kinds in one live list, since the base class joins and leaves it, and
 * supplies their sort key and world placement.
 */
#include "platform/render/Renderer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/SortingLayers.hpp"

namespace zv {
const ActiveList<Renderer>& Renderer::active() {
    return LiveInstances<Renderer>::list();
}

Renderer::~Renderer() {
    LiveInstances<Renderer>::leave(this);
}

void Renderer::onEnable() {
    LiveInstances<Renderer>::join(this);
}
void Renderer::onDisable() {
    LiveInstances<Renderer>::leave(this);
}

// The layer name is resolved on each call, so a changed sortingLayerName counts from the next call
// on.
DrawKey Renderer::key(std::uint64_t serial) const {
    return {SortingLayers::order(sortingLayerName), sortingOrder, serial};
}

Placement Renderer::placement() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), t.lossyScale()};
}

}  // namespace zv
