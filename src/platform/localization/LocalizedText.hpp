// Shows the translation of `key` in the Text on the same object: set when the component is
// enabled, at its start (so a key given in code right after adding the component counts) and again
// at every language change while it stays enabled. An empty key leaves the text alone.
#pragma once
#include <string>
#include "platform/core/Component.hpp"
#include "platform/localization/Localization.hpp"

namespace zv {

class LocalizedText : public Component {
public:
    std::string key;

    // Writes the current translation into the Text (does nothing without a Text or a key).
    void refresh();

    void onEnable() override;
    void start() override { refresh(); }
    void onDisable() override;
    ~LocalizedText() override;

private:
    Localization::ListenerId listener_ = 0;
};

}  // namespace zv
