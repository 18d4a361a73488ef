// Lays its active children with a RectTransform out in a row, left to right, inside its own
// rectangle less the padding, `spacing` units apart, each at its own width and height. Children are
// placed at the top, middle or bottom of the row by childAlignment's row (UpperLeft, MiddleLeft, ...;
// the column part moves the whole row left, centre or right). Runs in the UI system's layout step.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/TextLayout.hpp"

namespace zv {

class HorizontalLayoutGroup : public Component {
public:
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Width the row needs: padding, the children's widths and the spacing between them.
    float preferredWidth() const;
    void arrange();
};

}  // namespace zv
