/*
 * Keeps the chosen index inside the options, mirrors it in the caption, and builds the open list
 * from ordinary UI objects. Changes to the index go through setValueWithoutNotify, so clamping and
 * refreshing the caption stay together; setValue adds the notification. show and hide manage the
 * list through list_, which is also what isExpanded reads, and a row's click comes back through a
 * listener holding a Ref to the dropdown.
 */
#include "platform/ui/Dropdown.hpp"

#include <algorithm>
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

void Dropdown::setValueWithoutNotify(int v) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case must be split off, because
    // std::clamp is undefined when the upper bound (-1) is below the lower.
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    refreshShownValue();
}

void Dropdown::setValue(int v) {
    const int before = value_;
    setValueWithoutNotify(v);
    // Compared after clamping: with three options and value 2, setValue(9) ends at 2 again and
    // notifies nobody.
    if (value_ != before) onValueChanged.invoke(value_);
}

void Dropdown::refreshShownValue() {
    // options is public and may have shrunk since value_ was clamped; an index past the end gives
    // an empty caption.
    const DropdownOption* o = value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : "";
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        // An enabled Image without a sprite would draw a plain coloured rectangle.
        i->setEnabled(i->sprite != nullptr);
    }
}

void Dropdown::onEnable() {
    Selectable::onEnable();
    // Clamps again, silently, in case the options changed in the meantime.
    setValueWithoutNotify(value_);
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    hide();
}

void Dropdown::onPointerClick(const PointerEventData&) {
    if (!live()) return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::hide() {
    if (GameObject* l = list_.get()) destroy(l);
    list_.reset();
}

void Dropdown::show() {
    hide();
    auto* own = getComponent<RectTransform>();
    if (!own || options.empty()) return;
    Scene& scene = gameObject().scene();
    GameObject* list = scene.createObject("Dropdown List", &gameObject());
    list_ = list;
    auto* lr = list->addComponent<RectTransform>();
    // Anchored to the dropdown's bottom edge with the pivot at the list's top, so it hangs below:
    // five rows of 60 make it 300 high.
    lr->anchorMin = {0, 0};
    lr->anchorMax = {1, 0};
    lr->pivot = {0.5f, 1};
    lr->sizeDelta = {0, itemHeight * static_cast<float>(options.size())};
    lr->setAnchoredPosition({0, 0});
    // Drawn and hit above everything its canvas holds, the controls laid out after the dropdown too.
    auto* layer = list->addComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = kListSortingOrder;
    list->addComponent<Image>()->color = {0.15f, 0.15f, 0.15f, 0.95f};
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* row = scene.createObject("Item " + std::to_string(i) + ": " + options[i].text, list);
        auto* rr = row->addComponent<RectTransform>();
        rr->anchorMin = {0, 1};
        rr->anchorMax = {1, 1};
        rr->pivot = {0.5f, 1};
        rr->sizeDelta = {0, itemHeight};
        // Offsets go down from the list's top: row 2 at height 60 sits at -120.
        rr->setAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        auto* bg = row->addComponent<Image>();
        bg->color = static_cast<int>(i) == value_ ? Color{0.35f, 0.35f, 0.35f, 1} : Color{0.2f, 0.2f, 0.2f, 1};
        auto* b = row->addComponent<Button>();
        const int index = static_cast<int>(i);
        Ref<Dropdown> self(this);
        b->onClick.addListener([self, index] {
            if (Dropdown* d = self.get()) {
                // Closed first, so onValueChanged listeners already see isExpanded() as false.
                d->hide();
                d->setValue(index);
            }
        });
        GameObject* label = scene.createObject("Item Label", row);
        auto* tr = label->addComponent<RectTransform>();
        tr->anchorMin = {0, 0};
        tr->anchorMax = {1, 1};
        tr->sizeDelta = {-20, 0};
        auto* t = label->addComponent<Text>();
        t->text = options[i].text;
        t->fontSize = itemFontSize;
        t->alignment = TextAnchor::MiddleLeft;
        t->raycastTarget = false;
        if (Text* cap = captionText.get()) t->font = cap->font, t->color = cap->color;
    }
}

}  // namespace zv
