/*
 * Makes the render components known to the TypeRegistry, with the names under which their fields
 * are reached, and registers the loaders for the sprites and materials that some of those fields
 * hold.
 */
#include "platform/render/RenderTypes.hpp"

#include "platform/core/TypeRegistry.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Light2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace zv {

void registerRenderTypes() {
    registerSpriteLoader();
    registerMaterialLoader();
    auto& r = TypeRegistry::instance();
    // Renderer is the first type added below, so finding it means an earlier call has been through
    // and the types must not be added again.
    if (r.find<Renderer>()) return;
    r.add<Renderer>("Renderer")
        .field("material", &Renderer::material)
        .field("sortingLayerName", &Renderer::sortingLayerName)
        .field("sortingOrder", &Renderer::sortingOrder);
    r.add<SpriteRenderer>("SpriteRenderer")
        .base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);
    // Animations drive the two shake fields by these names, so changing either string would break
    // that link.
    r.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("rect", &Camera::rect)
        .field("depth", &Camera::depth)
        .field("greyscale", &Camera::greyscale)
        .field("shakeOffset", &Camera::shakeOffset)
        .field("shakeRoll", &Camera::shakeRoll);
    r.add<Light2D>("Light2D")
        .field("color", &Light2D::color)
        .field("intensity", &Light2D::intensity)
        .field("range", &Light2D::range);
}

}  // namespace zv
