// A caption that follows a moving sprite (collectible captions, "Prefabbricati/UIWorld/
// TestoSottoOggetto"): every frame it stands `scartoY` below the followed object; once that
// object is gone it stays where it was. The caption's text widget is in a child.
#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;

class MostraTestoSottoSprite : public Component {
public:
    std::string testo;      // the caption as shown
    float scartoY = -0.6f;  // vertical offset from the followed object
    Ref<GameObject> seguito;

    void update() override;

    // Sets the caption and the object to follow; an empty text changes nothing. A text with "<br>"
    // shows on lines in size 14 and 0.8 below; otherwise size 17. The offset is not set back for a
    // later one-line caption on the same (pooled) label.
    void impostaTesto(GameObject* daSeguire, const std::string& t);
    // Shows or hides the caption's text widget.
    void mostraTesto(bool visibile);
};

}  // namespace zv
