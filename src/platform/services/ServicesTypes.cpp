/*
 * Adds the two overlay component types to the type registry, after the UI types.
 */
#include "platform/services/ServicesTypes.hpp"

#include "platform/core/TypeRegistry.hpp"
#include "platform/services/PlayGamesOverlay.hpp"
#include "platform/services/ReviewNoticeOverlay.hpp"
#include "platform/ui/UiTypes.hpp"

namespace zv {

void registerServicesTypes() {
    auto& r = TypeRegistry::instance();
    // Finding the first type stands for both being registered.
    if (r.find<PlayGamesOverlay>()) return;
    registerUiTypes();
    r.add<PlayGamesOverlay>("PlayGamesOverlay");
    r.add<ReviewNoticeOverlay>("ReviewNoticeOverlay");
}

}  // namespace zv
