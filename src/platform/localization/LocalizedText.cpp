/*
 * Copies a translation into the Text beside it, and holds one language listener from enable to
 * disable.
 */
#include "platform/localization/LocalizedText.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

void LocalizedText::refresh() {
    if (key.empty()) return;
    Text* text = getComponent<Text>();
    if (!text) return;
    Localization& loc = Localization::instance();
    loc.ensureLoaded();
    text->text = loc.get(key);
}

void LocalizedText::onEnable() {
    refresh();
    if (!listener_) listener_ = Localization::instance().addLanguageListener([this](const std::string&) { refresh(); });
}

void LocalizedText::onDisable() {
    if (listener_) Localization::instance().removeLanguageListener(listener_);
    listener_ = 0;
}

// The listener captures this, so it has to go before the object does; an id of 0 means none is
// held.
LocalizedText::~LocalizedText() {
    onDisable();
}

}  // namespace zv
