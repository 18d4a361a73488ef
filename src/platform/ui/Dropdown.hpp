// A choice among options (a text and an optional image each). setValue clamps to the options and
// runs onValueChanged(index) synchronously, only on a change; the caption text and image show the
// chosen option. A click opens a list under the dropdown (one row per option, built in code as the
// child "Dropdown List", a canvas layer of its own above the rest of the screen); a click on a row
// closes the list and chooses the row; another click on the dropdown closes the list unchanged.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace zv {

class Image;
class Sprite;
class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
};

class Dropdown : public Selectable {
public:
    std::vector<DropdownOption> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    static constexpr int kListSortingOrder = 30000;  // the open list's layer
    float itemHeight = 60;
    int itemFontSize = 32;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    void setValue(int v);
    void setValueWithoutNotify(int v);
    void refreshShownValue();
    bool isExpanded() const { return static_cast<bool>(list_); }
    void show();
    void hide();

    int pointerEvents() const override { return Selectable::pointerEvents() | Click; }
    void onPointerClick(const PointerEventData&) override;
    void onEnable() override;
    void onDisable() override;

private:
    int value_ = 0;
    Ref<GameObject> list_;
};

}  // namespace zv
