// The engine system behind the canvases: lays them out, routes the primary pointer (left mouse
// button or first finger) to the topmost raycast target, and draws the canvases and the
// immediate-mode pass after the world.
//
// Frame: beginFrame (after the input system's) lays out every canvas and sends pointer events:
// enter/exit as the pointer moves over targets, down at the press, up at the release to what got
// the down, and click when the release lands on the object that got the down and no other object
// took the gesture as a drag. Drags begin once the pointer has moved 10 pixels from the press.
// render (after the render system's) lays out again, draws world-space canvases through the main
// camera and then the overlays, runs the interface pass (Scene::runGui, once per frame) and draws
// what it asked for. A RectMask2D confines the drawing and the pointer hits of its subtree to its
// rectangle. Nothing here reads scaled time, so the UI works at time scale 0.
#pragma once
#include <optional>
#include <vector>
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/Gui.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace zv {

class Canvas;
class Graphic;
class RectTransform;
class RenderDevice;
struct UiMesh;

class UiSystem : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;
    static UiSystem* current();

    void beginFrame() override;
    void render() override;
    // Lays out, draws the canvases and runs the interface pass; draws nothing without a device.
    void drawInterface(RenderDevice* device);
    void sceneUnloading() override;

    // Whether the pointer (or a given screen point) is over a raycast target of an active canvas:
    // the game ignores such touches. False without a UI system.
    static bool isPointerOverUI();
    static bool isPointerOverUI(Vec2 screen);
    // The topmost raycast target under a screen point, or null.
    Graphic* raycast(Vec2 screen);
    // A screen point in a rectangle's local units (relative to its pivot); none when the rectangle's
    // canvas cannot map it (a world canvas without a camera).
    static std::optional<Vec2> screenToLocal(const RectTransform& rect, Vec2 screen);

    // Lays out every active canvas now (the system does it every frame).
    void layout();
    // Quads drawn in the last render.
    std::size_t quadsDrawn() const { return quadsDrawn_; }

private:
    std::vector<Canvas*> sortedCanvases();
    void dispatchPointer();
    void draw(RenderDevice& device);
    void drawQuads(RenderDevice& device, const UiMesh& mesh, const Transform& t, const Canvas& canvas,
                   const std::optional<Rect>& area);
    void drawGui(RenderDevice& device, const std::vector<Gui::Command>& commands);

    Ref<GameObject> hovered_, pressed_, dragging_, clickTarget_;
    Vec2 pressPosition_, lastPosition_;
    bool dragStarted_ = false;
    std::shared_ptr<Texture> white_;
    std::size_t quadsDrawn_ = 0;
};

// Adds the UI system (once) and registers the font loader.
UiSystem* installUi(Engine& engine);

}  // namespace zv
