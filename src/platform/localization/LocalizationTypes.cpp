/*
 * Adds the localized text component to the shared type registry, unless a lookup shows that it is
 * already there.
 */
#include "platform/localization/LocalizationTypes.hpp"

#include "platform/core/TypeRegistry.hpp"
#include "platform/localization/LocalizedText.hpp"

namespace zv {

void registerLocalizationTypes() {
    auto& r = TypeRegistry::instance();
    if (r.find<LocalizedText>()) return;
    r.add<LocalizedText>("LocalizedText").field("key", &LocalizedText::key).method("refresh", &LocalizedText::refresh);
}

}  // namespace zv
