/*
 * Lays the canvases out, turns mouse state into pointer events, and draws the canvases with the
 * immediate GUI on top. sortedCanvases gives one back-to-front order, which drawing follows and
 * hit testing walks in reverse; both go through walkClipped, so masks limit clicks just as they
 * limit pixels. beginFrame must lay out before it dispatches events, and drawInterface lays out
 * again before it draws. What was pressed or dragged is remembered from press to release, and the
 * handler is looked up again from there at each step.
 */
#include "platform/ui/UiSystem.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <iterator>
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Gui.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"

namespace zv {
namespace {

UiSystem* g_current = nullptr;
constexpr float kDragThreshold = 10;

// Depth first, in hierarchy order, over the active objects of a canvas tree.
template <class Fn>
void walk(GameObject& go, Fn&& fn) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!go.activeInHierarchy()) return;
    fn(go);
    for (Transform* c : go.transform().children()) walk(c->gameObject(), fn);
}

// A canvas below another that is drawn as a layer of its own, so its enclosing canvas skips it.
bool ownLayer(const GameObject& go) {
    const Canvas* c = go.getComponent<Canvas>();
    return c && c->isActiveAndEnabled() && c->overrideSorting && !c->isRootCanvas();
}

// The walk of what one canvas layer draws (its own canvas's subtree, the layers of their own below it
// left out), handing each object the screen rectangle its masks leave visible (none: no mask above
// it). A subtree its masks hide entirely is skipped. `root` is the canvas that places the layer.
template <class Fn>
void walkClipped(GameObject& go, const Canvas& root, std::optional<Rect> clip, Fn&& fn, bool top = true) {
    // `top` exempts the starting object from the layer test; without it a nested canvas with its
    // own layer would skip itself and draw nothing.
    if (!go.activeInHierarchy() || (!top && ownLayer(go))) return;
    if (auto* mask = go.getComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
        // clip is this call's own copy, so narrowing it reaches the object and its descendants but
        // not its siblings.
        clip = mask->clip(root, clip);
        if (clip->width <= 0 || clip->height <= 0) return;
    }
    fn(go, clip);
    for (Transform* c : go.transform().children()) walkClipped(c->gameObject(), root, clip, fn, false);
}

// Whole device pixels covering a rectangle of device pixels.
PixelRect wholePixels(const Rect& r) {
    // Rounds outward so that partly covered pixels stay in: xMin 10.2 and xMax 20.5 give 10 and
    // 21, a width of 11.
    const int x0 = static_cast<int>(std::floor(r.xMin())), x1 = static_cast<int>(std::ceil(r.xMax()));
    const int y0 = static_cast<int>(std::floor(r.yMin())), y1 = static_cast<int>(std::ceil(r.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Result of clipQuad. Only Cut means the vertices were rewritten; for Turned they are unchanged
// and the caller must set the device's clip around the draw.
enum class Clipped { Whole, Cut, Hidden, Turned };

// Cuts a quad whose edges run along the axes to `area` (both in device pixels), moving its corners
// and, unless `keepUv` (a plain colour), their texture coordinates with them. A quad turned off the
// axes is reported as such and left to the device's clip.
Clipped clipQuad(DeviceVertex (&v)[4], const Rect& area, bool keepUv) {
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (const DeviceVertex& p : v)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // A quad that merely touches the area's edge counts as hidden, since it would cover no pixels
    // inside.
    if (x1 <= area.xMin() || x0 >= area.xMax() || y1 <= area.yMin() || y0 >= area.yMax()) return Clipped::Hidden;
    if (x0 >= area.xMin() && x1 <= area.xMax() && y0 >= area.yMin() && y1 <= area.yMax()) return Clipped::Whole;
    constexpr float eps = 1e-3f;
    const DeviceVertex *c00 = nullptr, *c10 = nullptr, *c01 = nullptr;
    for (const DeviceVertex& p : v) {
        const bool left = std::fabs(p.x - x0) < eps, right = std::fabs(p.x - x1) < eps;
        const bool top = std::fabs(p.y - y0) < eps, bottom = std::fabs(p.y - y1) < eps;
        // Each corner must lie on both an x extreme and a y extreme of the bounds; one that does
        // not means the quad is turned or skewed.
        if (!(left || right) || !(top || bottom)) return Clipped::Turned;
        if (left && top) c00 = &p;
        if (right && top) c10 = &p;
        if (left && bottom) c01 = &p;
    }
    // Also catches quads too thin to divide by their width or height below.
    if (!c00 || !c10 || !c01 || x1 - x0 < eps || y1 - y0 < eps) return Clipped::Turned;
    // Texture coordinates are taken as linear across the quad, so three corners define them, and
    // mirrored or rotated mappings survive the cut. For a quad from x 0 to 100 with u from 0 to 1,
    // cut at x 25, the left corners get fx 0.25 and so u 0.25.
    const Vec2 uv00{c00->u, c00->v}, du{c10->u - c00->u, c10->v - c00->v}, dv{c01->u - c00->u, c01->v - c00->v};
    DeviceVertex out[4];
    for (int i = 0; i < 4; ++i) {
        out[i] = v[i];
        out[i].x = std::clamp(v[i].x, area.xMin(), area.xMax());
        out[i].y = std::clamp(v[i].y, area.yMin(), area.yMax());
        if (keepUv) continue;
        const float fx = (out[i].x - x0) / (x1 - x0), fy = (out[i].y - y0) / (y1 - y0);
        out[i].u = uv00.x + du.x * fx + dv.x * fy;
        out[i].v = uv00.y + du.y * fx + dv.y * fy;
    }
    std::copy(std::begin(out), std::end(out), std::begin(v));
    return Clipped::Cut;
}

// Climbs from the object through its parents and returns the first enabled handler that accepts at
// least one of the event bits in `kind`. A disabled handler, or one without those bits, is passed
// over and the climb goes on. A null start gives null, so callers can pass an empty hit or
// reference straight in.
PointerHandler* handlerFor(GameObject* from, int kind) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (Component* c : t->gameObject().getComponents<Component>())
            if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->isActiveAndEnabled() && (h->pointerEvents() & kind))
                return h;
    return nullptr;
}

// Requires a handler that is also a Component, which holds for those from handlerFor because it
// finds them by casting from a Component.
GameObject* ownerOf(PointerHandler* h) {
    return h ? &dynamic_cast<Component*>(h)->gameObject() : nullptr;
}

// One white pixel lets plain-colour quads take the same textured path, with the vertex colour
// giving the tint. Null if SDL cannot create the surface, which both draw paths check for.
std::shared_ptr<Texture> whiteTexture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return Texture::fromSurface(s, "ui white");
}

}  // namespace

UiSystem::UiSystem() {
    g_current = this;
}
UiSystem::~UiSystem() {
    // Clears the pointer only if it is still this system's; one constructed later has already
    // replaced it.
    if (g_current == this) g_current = nullptr;
}
UiSystem* UiSystem::current() {
    return g_current;
}

// Back-to-front order: world-space canvases first, then by sortingOrder, then roots before nested
// layers. A nested layer with order -1 therefore comes before its root at 0, while one at 0 comes
// after it. Full ties keep the order of the active list.
std::vector<Canvas*> UiSystem::sortedCanvases() {
    std::vector<Canvas*> out;
    for (const auto& e : Canvas::active().entries())
        if (e.item->isActiveAndEnabled() && e.item->drawsOnItsOwn()) out.push_back(e.item);
    // Roots first at equal order, so a layer of its own comes after the canvas it sits in.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        const bool wa = a->rootCanvas()->isWorldSpace(), wb = b->rootCanvas()->isWorldSpace();
        if (wa != wb) return wa;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->isRootCanvas() && !b->isRootCanvas();
    });
    return out;
}

void UiSystem::layout() {
    for (Canvas* c : sortedCanvases()) {
        if (!c->isRootCanvas()) continue;  // laid out with the canvas it sits in
        c->updateRoot();
        // Parents are visited before children, so a child is laid out against a rectangle already
        // settled, and a group arranges before the walk reaches its children. This walk does not
        // stop at nested layers, which is why they need no pass of their own.
        walk(c->gameObject(), [](GameObject& go) {
            if (auto* rt = go.getComponent<RectTransform>()) rt->applyLayout();
            if (auto* group = go.getComponent<HorizontalLayoutGroup>(); group && group->isActiveAndEnabled())
                group->arrange();
        });
    }
}

// Outside world space, screen coordinates serve directly as world coordinates at z 0. In world
// space the main camera converts the point, and without one there is no answer.
std::optional<Vec2> UiSystem::screenToLocal(const RectTransform& rect, Vec2 screen) {
    const Canvas* canvas = canvasOf(rect);
    Vec3 world{screen.x, screen.y, 0};
    if (canvas && canvas->isWorldSpace()) {
        const Camera* cam = Camera::main();
        if (!cam) return std::nullopt;
        world = cam->screenToWorldPoint({screen.x, screen.y, 0});
        // Moves the point to the depth of the rectangle's own position before the change to local
        // space.
        world.z = rect.transform().position().z;
    }
    return rect.transform().inverseTransformPoint(world).xy();
}

Graphic* UiSystem::raycast(Vec2 screen) {
    auto canvases = sortedCanvases();
    // Front layer first, so the first layer with a hit decides and those behind it are not tested.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* top = nullptr;
        const Canvas& root = *(*it)->rootCanvas();
        walkClipped((*it)->gameObject(), root, std::nullopt, [&](GameObject& go, const std::optional<Rect>& clip) {
            // Skips only this object's graphics; the walk still goes on to its children.
            if (clip && !clip->contains(screen)) return;
            for (Graphic* g : go.getComponents<Graphic>()) {
                if (!g->raycastTarget || !g->isActiveAndEnabled() || !g->rectTransform()) continue;
                // Later graphics are drawn over earlier ones, so the last hit in the walk replaces
                // the ones before it and is the topmost.
                if (auto local = screenToLocal(*g->rectTransform(), screen); local && g->hitTest(*local)) top = g;
            }
        });
        if (top) return top;
    }
    return nullptr;
}

bool UiSystem::isPointerOverUI() {
    return isPointerOverUI(Input::mousePosition());
}

bool UiSystem::isPointerOverUI(Vec2 screen) {
    // With no system alive the pointer counts as being over nothing.
    return g_current && g_current->raycast(screen) != nullptr;
}

void UiSystem::beginFrame() {
    // Hit tests read the rectangles, so these have to be brought up to date first.
    layout();
    dispatchPointer();
}

// Order within one call: hover, then press or drag, then release. The hit is found once at the
// start and used throughout, while the remembered objects go through handlerFor at each use, so a
// handler disabled in the meantime no longer receives events.
void UiSystem::dispatchPointer() {
    PointerEventData ev;
    ev.position = Input::mousePosition();
    ev.delta = ev.position - lastPosition_;
    ev.pressPosition = pressPosition_;
    lastPosition_ = ev.position;

    Graphic* hit = raycast(ev.position);
    GameObject* hitObject = hit ? &hit->gameObject() : nullptr;

    // Hover: exit the old target's handler, enter the new one's.
    GameObject* enterObj = ownerOf(handlerFor(hitObject, PointerHandler::Enter | PointerHandler::Exit));
    // Compares the objects that own the handler, not the graphics hit, so moving between two
    // children of one control sends no exit and enter.
    if (enterObj != hovered_.get()) {
        if (auto* h = handlerFor(hovered_.get(), PointerHandler::Exit)) h->onPointerExit(ev);
        hovered_ = enterObj;
        if (auto* h = handlerFor(enterObj, PointerHandler::Enter)) h->onPointerEnter(ev);
    }

    if (Input::getMouseButtonDown(0)) {
        pressPosition_ = ev.pressPosition = ev.position;
        dragStarted_ = false;
        PointerHandler* down = handlerFor(hitObject, PointerHandler::Down);
        PointerHandler* click = handlerFor(hitObject, PointerHandler::Click);
        // Without a Down handler the Click owner counts as pressed. The two may differ: a child
        // can take the press while its parent takes the click.
        pressed_ = ownerOf(down ? down : click);
        clickTarget_ = ownerOf(click);
        // May be an ancestor of the pressed object, so a drag can start on a control inside a
        // draggable area.
        dragging_ = ownerOf(handlerFor(hitObject, PointerHandler::BeginDrag | PointerHandler::Drag));
        if (down) down->onPointerDown(ev);
    } else if (Input::getMouseButton(0) && dragging_) {
        // Distance is measured from the press point, not per frame, so a slow drag starts too: an
        // offset of (6, 8) is exactly 10 and begins it. Once started, coming back closer does not
        // stop it.
        if (!dragStarted_ && Vec2::distance(ev.position, pressPosition_) >= kDragThreshold) {
            dragStarted_ = true;
            // If the same object is both pressed and dragged, the press stands and can still click
            // on release.
            if (dragging_.get() != pressed_.get()) {
                // Another object takes the gesture: the press is cancelled and will not click.
                if (auto* h = handlerFor(pressed_.get(), PointerHandler::Up)) h->onPointerUp(ev);
                // Up has just been sent; clearing this keeps the release below from sending it a
                // second time.
                pressed_.reset();
                clickTarget_.reset();
            }
            if (auto* h = handlerFor(dragging_.get(), PointerHandler::BeginDrag)) h->onBeginDrag(ev);
        }
        // Can follow onBeginDrag in the same frame. The delta covers this frame only; the movement
        // made before the threshold has to be taken from pressPosition.
        if (dragStarted_ && ev.delta != Vec2{})
            if (auto* h = handlerFor(dragging_.get(), PointerHandler::Drag)) h->onDrag(ev);
    }

    // Separate from the branches above, so a press and a release reported in one frame still give
    // Down, Up and Click.
    if (Input::getMouseButtonUp(0)) {
        if (auto* h = handlerFor(pressed_.get(), PointerHandler::Up)) h->onPointerUp(ev);
        GameObject* releasedOn = ownerOf(handlerFor(hitObject, PointerHandler::Click));
        // A click needs the release to find the same Click owner as the press did; letting go over
        // another control cancels it.
        if (clickTarget_ && releasedOn == clickTarget_.get())
            if (auto* h = handlerFor(releasedOn, PointerHandler::Click)) h->onPointerClick(ev);
        if (dragStarted_)
            if (auto* h = handlerFor(dragging_.get(), PointerHandler::EndDrag)) h->onEndDrag(ev);
        // Cleared whether or not a click or drag happened, so nothing carries over to the next
        // press.
        pressed_.reset();
        clickTarget_.reset();
        dragging_.reset();
        dragStarted_ = false;
    }
}

// dragStarted_ may stay set: with dragging_ empty no handler is found, and the next press resets
// it.
void UiSystem::sceneUnloading() {
    hovered_.reset();
    pressed_.reset();
    dragging_.reset();
    clickTarget_.reset();
}

// With a drawing backend, the first call installs the overlay, then draws and ends that frame
// itself; later calls find the overlay in place and leave the drawing to the render system.
void UiSystem::render() {
    Engine* engine = Engine::instance();
    RenderSystem* rs = engine ? engine->system<RenderSystem>() : nullptr;
    if (rs && rs->backend() != RenderBackend::Null && rs->drawing()) {
        // Drawn inside the render system's frame, over the cameras and before it is presented.
        if (!rs->hasOverlay()) {
            rs->setOverlay([this](RenderDevice& device) { drawInterface(&device); });
            drawInterface(&rs->device());
            rs->device().endFrame();
        }
        return;
    }
    // Nothing is drawn without a device, but layout and the scene's GUI code still run.
    drawInterface(nullptr);
}

void UiSystem::drawInterface(RenderDevice* device) {
    quadsDrawn_ = 0;
    // Handlers and other code may have changed objects since the layout in beginFrame.
    layout();
    if (device) draw(*device);
    Gui::beginPass();
    // Has to run between beginPass and endPass, which hands back the commands to draw over the
    // canvases.
    if (Engine* engine = Engine::instance()) engine->scene().runGui();
    const auto& commands = Gui::endPass();
    if (device) drawGui(*device, commands);
}

void UiSystem::draw(RenderDevice& device) {
    const float H = static_cast<float>(device.height());
    for (Canvas* layer : sortedCanvases()) {
        Canvas* canvas = layer->rootCanvas();
        walkClipped(layer->gameObject(), *canvas, std::nullopt, [&](GameObject& go, const std::optional<Rect>& clip) {
            // The masks' rectangle in device pixels (y down).
            std::optional<Rect> area;
            // Flips y: with H 600, a mask from y 400 to 500 becomes one from 100 to 200.
            if (clip) area = Rect{clip->xMin(), H - clip->yMax(), clip->width, clip->height};
            for (Graphic* g : go.getComponents<Graphic>()) {
                if (!g->isActiveAndEnabled() || !g->rectTransform()) continue;
                const Transform& t = go.transform();
                UiMesh mesh;
                auto a = canvas->toScreen(t.transformPoint({0, 0, 0}));
                auto b = canvas->toScreen(t.transformPoint({1, 0, 0}));
                if (!a || !b) return;
                // Screen length of one local unit along x, given to the graphic before it builds
                // its quads. The lower bound keeps it above zero for an object scaled to nothing.
                mesh.pixelScale = std::max(1e-3f, Vec2::distance(*a, *b));
                g->collect(mesh);
                drawQuads(device, mesh, t, *canvas, area);
            }
        });
    }
}

// Masked quads are cut to the mask here rather than by the device's clip: the software renderer
// drops a scaled copy whose clipped source comes to less than a texel (a plain-colour quad).
void UiSystem::drawQuads(RenderDevice& device, const UiMesh& mesh, const Transform& t, const Canvas& canvas,
                         const std::optional<Rect>& area) {
    if (!white_) white_ = whiteTexture();
    const float H = static_cast<float>(device.height());
    for (const UiQuad& q : mesh.quads) {
        const Texture* tex = q.texture ? q.texture.get() : white_.get();
        if (!tex || q.color.a <= 0) continue;
        DeviceVertex v[4];
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            auto s = canvas.toScreen(t.transformPoint({q.p[i].x, q.p[i].y, 0}));
            // One corner that cannot be projected drops the whole quad.
            if (!s)
                ok = false;
            else
                v[i] = {s->x, H - s->y, q.uv[i].x, q.uv[i].y, q.color};
        }
        if (!ok) continue;
        // An untextured quad keeps its texture coordinates, as the white pixel looks the same
        // everywhere.
        const Clipped c = area ? clipQuad(v, *area, !q.texture) : Clipped::Whole;
        if (c == Clipped::Hidden) continue;
        if (c == Clipped::Turned) device.setClip(wholePixels(*area));
        device.drawQuad(*tex, TextureVariant::Normal, BlendMode::Alpha, v);
        // Lifted at once so that the clip does not affect the next quad.
        if (c == Clipped::Turned) device.setClip(std::nullopt);
        ++quadsDrawn_;
    }
}

void UiSystem::drawGui(RenderDevice& device, const std::vector<Gui::Command>& commands) {
    if (!white_) white_ = whiteTexture();
    if (!white_) return;
    auto font = commands.empty() ? nullptr : Font::defaultFont();
    for (const Gui::Command& c : commands) {
        // Gui pixels are y down; lay out in a y-up space (y' = -y) and flip back.
        UiMesh mesh;
        // The lower edge becomes the negated bottom: y 20 with height 30 gives y -50, so the
        // rectangle spans -50 to -20, and negating again when drawing restores 20 to 50.
        const Rect up{c.rect.x, -(c.rect.y + c.rect.height), c.rect.width, c.rect.height};
        if (!c.isLabel) {
            // Plain rectangles need no font, so they are drawn even when none is available and
            // labels are left out.
            mesh.addRect(up, c.color);
        } else if (font) {
            TextSettings st;
            st.font = font;
            st.fontSize = c.style.fontSize;
            st.alignment = c.style.alignment;
            st.horizontalOverflow = c.style.wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
            st.verticalOverflow = VerticalWrapMode::Overflow;
            const TextLayout l = layoutText(c.text, st, up);
            for (const LaidGlyph& g : l.glyphs) {
                // Uses the size the layout settled on, so the pictures match the advances it
                // placed them by.
                const GlyphPicture& pic = font->picture(g.cp, l.fontSize, g.bold, g.italic);
                if (!pic.texture) continue;
                const float w = static_cast<float>(pic.width), h = static_cast<float>(pic.height);
                // topLeft is the upper edge in y-up space, while the rectangle starts at its lower
                // corner, hence the minus h.
                mesh.addRect({g.topLeft.x, g.topLeft.y - h, w, h}, g.tagColor ? g.color : c.color, pic.texture);
            }
        }
        for (const UiQuad& q : mesh.quads) {
            DeviceVertex v[4];
            for (int i = 0; i < 4; ++i) v[i] = {q.p[i].x, -q.p[i].y, q.uv[i].x, q.uv[i].y, q.color};
            device.drawQuad(q.texture ? *q.texture : *white_, TextureVariant::Normal, BlendMode::Alpha, v);
            ++quadsDrawn_;
        }
    }
}

// Can be called again: an engine that already has the system gets that one back, not a second.
UiSystem* installUi(Engine& engine) {
    registerFontLoader();
    if (auto* s = engine.system<UiSystem>()) return s;
    return engine.addSystem(std::make_unique<UiSystem>());
}

}  // namespace zv
