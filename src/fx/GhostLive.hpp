// The fade of one after-image made by Ghost: avviaDissolvenza starts a routine that sets the
// image's alpha to 0.7, takes `velocitaDissolvenza` × frame time off it that same frame and every
// frame after, and hands the image back through UtilitaOggetti::DistruggiOggetto once the alpha is
// 0 or less (0.35 s of game time at the default speed 2). The routine stops with the object.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Routine.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace zv {

class GhostLive : public Component {
public:
    static constexpr float alfaIniziale = 0.7f;

    float velocitaDissolvenza = 2;  // alpha per second
    Ref<SpriteRenderer> sprite;

    void avviaDissolvenza();

private:
    Routine routineDissolvenza();
};

}  // namespace zv
