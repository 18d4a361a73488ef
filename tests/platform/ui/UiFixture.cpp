/*
 * Runs a harness engine with a renderer, input and UI installed, builds canvases and rects in its
 * scene, and feeds pointer events to the input system. Each pointer helper hands over its event
 * and then steps one frame, so a test reads the state after that frame. A tap therefore takes two
 * frames, with press and release in different ones.
 */
#include "UiFixture.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTypes.hpp"

namespace zv::test {

UiFixture::UiFixture(RenderBackend backend) {
    HarnessOptions o;
    o.registerTypes = registerUiTypes;
    // The hook writes to this object's members, so render_, input_ and ui_ stay null until the
    // harness has run it.
    o.install = [this, backend](Engine& e) {
        render_ = &installRender(e, RenderOptions{backend});
        input_ = installInput(e);
        ui_ = installUi(e);
    };
    h_ = std::make_unique<Harness>(o);
}

GameObject* UiFixture::canvas(int sortingOrder) {
    GameObject* go = h_->create("Canvas");
    go->addComponent<RectTransform>();
    go->addComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

GameObject* UiFixture::rectObject(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                                  Vec2 sizeDelta, Vec2 position, Vec2 pivot) {
    GameObject* go = h_->create(name, parent);
    auto* rt = go->addComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = sizeDelta;
    rt->pivot = pivot;
    rt->setAnchoredPosition(position);
    return go;
}

void UiFixture::press(Vec2 s) {
    input_->pressPointer(s);
    frame();
}

void UiFixture::move(Vec2 s) {
    input_->movePointer(s);
    frame();
}

void UiFixture::release(Vec2 s) {
    input_->releasePointer(s);
    frame();
}

void UiFixture::tap(Vec2 s) {
    press(s);
    release(s);
}

}  // namespace zv::test
