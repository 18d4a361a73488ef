// A picture in a UI rectangle: a sprite (or, without one, a plain rectangle of the colour), tinted
// by the colour. Filled images show a part of the picture: horizontal (fillOrigin 0 left, 1 right),
// vertical (0 bottom, 1 top) or radial (a sweep round the centre starting at fillOrigin 0 bottom,
// 1 right, 2 top, 3 left; clockwise unless fillClockwise is off). fillAmount is kept in 0..1.
// preserveAspect fits the sprite's proportions inside the rectangle, centred. Sliced and tiled
// types draw as simple; the 90 and 180 degree radial methods sweep the full circle.
#pragma once
#include <memory>
#include "platform/ui/Graphic.hpp"

namespace zv {

class Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v);

protected:
    void fill(UiMesh& out) override;

private:
    void fillRadial(UiMesh& out, const Rect& r, const Rect& uv) const;
    float fillAmount_ = 1;
};

}  // namespace zv
