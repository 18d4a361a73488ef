/*
 * Works out the view's edges from the main camera and sets the wall's x from them, both at start
 * and whenever `aggancia` is called again.
 */
#include "play/level/AttaccaABordiCamera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"

namespace zv {

void AttaccaABordiCamera::start() {
    aggancia();
}

void AttaccaABordiCamera::aggancia() {
    if (!bordoSinistro && !bordoDestro) return;
    const Camera* cam = Camera::main();
    if (!cam) {
        Log::error("AttaccaABordiCamera: no main camera; \"" + name() + "\" left where it is");
        return;
    }
    float w = larghezza;
    if (!larghezzaFissa) {
        const auto* box = getComponent<BoxCollider2D>();
        if (!box) {
            Log::error("AttaccaABordiCamera: \"" + name() + "\" has no BoxCollider2D; left where it is");
            return;
        }
        w = box->size().x;
    }
    const float h = cam->orthographicSize;
    const float a = cam->aspect();
    const float sinistra = cam->screenToWorldPoint({0, static_cast<float>(cam->pixelHeight()), 0}).x;
    Vec3 p = transform().localPosition();
    // `orthographicSize` is half the view's height, so 2 * h * a is its width. With h 5, a 0.5,
    // the left edge at -2.5 and w 1, the left wall goes to -3.626 and the right one to 3.626.
    p.x = bordoSinistro ? sinistra - w - distanzaDalBordo : 2 * h * a + sinistra + w + distanzaDalBordo;
    transform().setLocalPosition(p);
}

}  // namespace zv
