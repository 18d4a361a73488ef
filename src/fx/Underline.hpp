// Draws a line under the UI text on the same object (menu links, captions), fitted every frame to
// the laid-out characters from `indiceInizio` up to the cursor at `indiceFine`.
//
// At start the text takes the translation of the object's LocalizedText key (if it has one), a child
// "Underline" with an Image coloured `colore` is made, anchored at this object's pivot, and
// `indiceFine` becomes the text's length in characters (code points, as the layout counts them).
// Each frame the line is centred between the two cursors, h / 1.3 below the first one's line top
// (h: the first line's height), as wide as the cursors are apart, and h / 10 screen pixels thick
// (so it is thinner in canvas units on screens narrower than the reference). Positions are canvas
// units relative to the text's pivot. While the range is empty or runs past the laid-out characters,
// or nothing is laid out, the line is hidden and left where it was.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Text;
class Image;
class RectTransform;

class Underline : public Component {
public:
    static constexpr float kDistanzaSottoRiga = 1.3f;  // the line sits h / this below the line top
    static constexpr float kSpessoreSuAltezza = 10;    // the line is h / this thick

    int indiceInizio = 0;
    int indiceFine = 0;  // overwritten at start with the text's length
    Color colore{0.5f, 0.5f, 0.5f, 1};

    void start() override;
    void update() override;

    // The line object made at start (null before it).
    GameObject* linea() const { return linea_.get(); }

private:
    Ref<Text> testo_;
    Ref<RectTransform> rect_;
    Ref<GameObject> linea_;
    Ref<Image> immagine_;
    Ref<RectTransform> rettaLinea_;
};

}  // namespace zv
