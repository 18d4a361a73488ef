/*
 * Holds a caption and keeps it near another object. `impostaTesto` chooses font size and offset
 * from the text and stores the target; `update` then applies that offset every frame.
 */
#include "play/hud/MostraTestoSottoSprite.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Text.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

namespace {
constexpr int kDimensioneRiga = 17;
constexpr int kDimensioneDueRighe = 14;
constexpr float kScartoDueRighe = -0.8f;
}  // namespace

void MostraTestoSottoSprite::impostaTesto(GameObject* daSeguire, const std::string& t) {
    if (t.empty()) return;
    Text* widget = getComponentInChildren<Text>(true);
    int dimensione = kDimensioneRiga;
    if (text::contains(t, "<br>")) {
        scartoY = kScartoDueRighe;
        dimensione = kDimensioneDueRighe;
    }
    testo = text::replaceAll(t, "<br>", "\n");
    // Only the drawing depends on the widget: without one, the caption is still stored and the
    // object still followed.
    if (widget) {
        widget->fontSize = dimensione;
        widget->text = testo;
    }
    seguito = daSeguire;
}

void MostraTestoSottoSprite::mostraTesto(bool visibile) {
    if (Text* widget = getComponentInChildren<Text>(true)) widget->setEnabled(visibile);
}

void MostraTestoSottoSprite::update() {
    GameObject* f = seguito.get();
    if (!f) return;
    const Vec3 p = f->transform().position();
    // With the target at y 3, the default offset gives 2.4 and a caption with a break gives 2.2.
    transform().setPosition({p.x, p.y + scartoY, p.z});
}

}  // namespace zv
