// The root of a UI tree. Every Graphic below it (in hierarchy order, later siblings on top) is drawn
// by the UI system after the world.
//
// Screen overlay: the canvas spans the screen. Canvas units are scaled from the game's reference
// resolution, 1080 x 1920 (portrait): scaleFactor = 2^lerp(log2(screenW / 1080), log2(screenH / 1920),
// matchWidthOrHeight), so with the default match of 0 (width) a canvas is always 1080 units wide and
// its height follows the screen's aspect. The canvas object's Transform is placed by the canvas
// (the screen's centre in screen pixels, scaled by scaleFactor): its world space is screen pixels,
// (0, 0) bottom-left. Overlays draw above world-space canvases, in rising sortingOrder.
// World space: the canvas object's own Transform places it in the world (a scale of 0.01 makes 100
// canvas units one world unit); its size is its RectTransform's sizeDelta; it is seen through the
// main camera and drawn before the overlays, in rising sortingOrder.
// A Canvas below another canvas belongs to the enclosing one: it is placed, scaled and laid out by it.
// With `overrideSorting` it is drawn and hit as a layer of its own, in rising sortingOrder among the
// root canvases of its kind (overlay or world), after those of equal order; its enclosing canvas
// leaves it out, and the masks above it do not clip it (a dropdown's open list is drawn so).
#pragma once
#include <optional>
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/ActiveList.hpp"

namespace zv {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    bool overrideSorting = false;  // below another canvas: a layer of its own (see above)

    bool isWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
    // Screen pixels per canvas unit (overlay); 1 in world space, where the Transform's scale rules.
    float scaleFactor() const;
    // The canvas at the top of this one's hierarchy (itself for a root).
    Canvas* rootCanvas();
    bool isRootCanvas() const;
    // A root canvas, or one below another that draws as a layer of its own.
    bool drawsOnItsOwn() const;
    // Sizes and places the root for the current screen (overlays); called by the UI system.
    void updateRoot();
    // Where a point of this canvas's world space is drawn, in screen pixels ((0, 0) bottom-left); a
    // world canvas shakes with the main camera's picture, and without a main camera it has none.
    std::optional<Vec2> toScreen(Vec3 world) const;

    static const ActiveList<Canvas>& active();

    ~Canvas() override;
    void onEnable() override;
    void onDisable() override;
};

// The canvas a UI object belongs to (the nearest enclosing canvas's root), or null.
Canvas* canvasOf(const Component& c);

}  // namespace zv
