// A trail of after-images behind a moving sprite. At start it builds a hidden template
// "GhostStampoScia" carrying a copy of `componenteDaCopiare` (the object's sprite renderer) showing
// `spriteScia` one sorting step behind the object, plus a GhostLive, and pre-warms the pool with 20
// of it. Then every `intervallo` seconds of game time (the first one `intervallo` after start)
// unless `fermo`, it takes an instance at the object's position, rotation and scale, names it
// "GhostScia" and starts its fade. After-images do not follow the object. The template goes with
// the Ghost. Without a sprite renderer to copy no after-images are made (logged).
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace zv {

class Ghost : public Component {
public:
    static constexpr int precarica = 20;

    bool fermo = false;
    float intervallo = 5;           // seconds
    float velocitaDissolvenza = 2;  // alpha per second
    float tempoRimasto = 0;
    Ref<GameObject> stampo;
    Ref<SpriteRenderer> componenteDaCopiare;
    std::shared_ptr<Sprite> spriteScia;
    Ref<GameObject> ultimaScia;

    // Adds to `destinazione` a component of `sorgente`'s registered type with its field values.
    static Component* copiaComponente(const Component& sorgente, GameObject& destinazione);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void creaStampo();
    void lasciaScia();
};

}  // namespace zv
