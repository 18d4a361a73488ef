/*
 * Describes the UI components to the type registry, so that data can name a component and fill its
 * members by key. The font and sprite loaders go in first, then the types, with each base added
 * before the types that name it: Graphic before Image and Text, Shadow before Outline, Selectable
 * before the controls built on it. A `.field` is tied straight to a member, while a `.property`
 * goes through a getter and a setter. Dropdown needs a converter of its own for its options, which
 * stands ahead of the registrations.
 */
#include "platform/ui/UiTypes.hpp"

#include "platform/core/TypeRegistry.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

namespace zv {

// {"text": "English", "image": "flags/en"}
template <>
struct FieldTraits<DropdownOption> {
    // Takes two forms. The plain string "English" sets the text and leaves the image as it was. An
    // object may carry either key, and a missing key leaves its member alone, so {} changes
    // nothing and reports nothing. Other JSON, such as a number, an array or null, is reported as
    // an error and leaves the option untouched.
    static void read(DropdownOption& v, const Json& j, LoadContext& ctx) {
        if (j.is_string()) {
            v.text = j.get<std::string>();
            return;
        }
        if (!j.is_object()) {
            ctx.error("expected {\"text\": ..., \"image\": sprite}");
            return;
        }
        if (j.contains("text")) FieldTraits<std::string>::read(v.text, j["text"], ctx);
        if (j.contains("image")) FieldTraits<std::shared_ptr<Sprite>>::read(v.image, j["image"], ctx);
    }
    // Writes the object form with both keys even for an option that was read from a plain string,
    // so "English" comes back as an object with `text` and `image`; read accepts both.
    static Json write(const DropdownOption& v) {
        return Json{{"text", v.text}, {"image", FieldTraits<std::shared_ptr<Sprite>>::write(v.image)}};
    }
    // Nothing to redirect: the text and the shared sprite are not Refs to scene objects.
    static void remap(DropdownOption&, const RemapTable&) {}
};

void registerUiTypes() {
    // Both loaders are registered ahead of the guard, so they run on every call, not just the
    // first.
    registerFontLoader();
    registerSpriteLoader();
    auto& r = TypeRegistry::instance();
    // Canvas stands for the whole list: once it is known, none of the types below is added again.
    // Registering it somewhere else first would therefore leave the others out.
    if (r.find<Canvas>()) return;
    r.add<Canvas>("Canvas")
        .field("renderMode", &Canvas::renderMode)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("overrideSorting", &Canvas::overrideSorting);
    // The position goes through setAnchoredPosition, while anchors, pivot and size are written
    // straight to their members.
    r.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
    r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .field("paddingLeft", &HorizontalLayoutGroup::paddingLeft)
        .field("paddingRight", &HorizontalLayoutGroup::paddingRight)
        .field("paddingTop", &HorizontalLayoutGroup::paddingTop)
        .field("paddingBottom", &HorizontalLayoutGroup::paddingBottom)
        .field("spacing", &HorizontalLayoutGroup::spacing)
        .field("childAlignment", &HorizontalLayoutGroup::childAlignment);
    // No keys of its own: having the component on the object is all that data can say about it.
    r.add<RectMask2D>("RectMask2D");
    r.add<Graphic>("Graphic").field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
    // `color` and `raycastTarget` are not repeated here, since they are registered on Graphic, the
    // base.
    r.add<Image>("Image")
        .base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("imageType", &Image::type)  // "type" names the component in data
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
    r.add<Text>("Text")
        .base<Graphic>()
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("lineSpacing", &Text::lineSpacing)
        .field("fontStyle", &Text::fontStyle)
        .field("supportRichText", &Text::supportRichText)
        .field("alignment", &Text::alignment)
        .field("horizontalOverflow", &Text::horizontalOverflow)
        .field("verticalOverflow", &Text::verticalOverflow)
        .field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .field("resizeTextMinSize", &Text::resizeTextMinSize)
        .field("resizeTextMaxSize", &Text::resizeTextMaxSize);
    r.add<Shadow>("Shadow")
        .field("effectColor", &Shadow::effectColor)
        .field("effectDistance", &Shadow::effectDistance)
        .field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    // Adds no keys to the three of Shadow.
    r.add<Outline>("Outline").base<Shadow>();
    r.add<Selectable>("Selectable")
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("highlightedColor", &Selectable::highlightedColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("disabledColor", &Selectable::disabledColor)
        .property("interactable", &Selectable::interactable, &Selectable::setInteractable);
    r.add<Button>("Button").base<Selectable>().field("onClick", &Button::onClick).method("press", &Button::press);
    // `isOn` is set through setIsOnWithoutNotify, as `value` is set through its own setter on
    // Slider, Scrollbar and Dropdown, so data does not write straight to the state behind them.
    r.add<Toggle>("Toggle")
        .base<Selectable>()
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged)
        .property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify);
    r.add<Slider>("Slider")
        .base<Selectable>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .property("value", &Slider::value, &Slider::setValueWithoutNotify);
    r.add<Scrollbar>("Scrollbar")
        .base<Selectable>()
        .field("direction", &Scrollbar::direction)
        .field("handleRect", &Scrollbar::handleRect)
        .field("onValueChanged", &Scrollbar::onValueChanged)
        .property("size", &Scrollbar::size, &Scrollbar::setSize)
        .property("value", &Scrollbar::value, &Scrollbar::setValueWithoutNotify);
    // Names no base, so the Selectable colours and `interactable` are not among its keys.
    r.add<ScrollRect>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .field("onValueChanged", &ScrollRect::onValueChanged);
    // `options` relies on the DropdownOption traits above, which have to be declared before this
    // use.
    r.add<Dropdown>("Dropdown")
        .base<Selectable>()
        .field("options", &Dropdown::options)
        .field("captionText", &Dropdown::captionText)
        .field("captionImage", &Dropdown::captionImage)
        .field("itemHeight", &Dropdown::itemHeight)
        .field("itemFontSize", &Dropdown::itemFontSize)
        .field("onValueChanged", &Dropdown::onValueChanged)
        .property("value", &Dropdown::value, &Dropdown::setValueWithoutNotify);
}

}  // namespace zv
