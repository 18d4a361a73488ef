/*
 * Registers the animator's editable properties, and one loader per data type; both take .json, so
 * the requested type decides how a file is read.
 */
#include "platform/anim/AnimTypes.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/Resources.hpp"

namespace zv {

void registerAnimTypes() {
    auto& r = TypeRegistry::instance();
    // Makes a repeated call do nothing.
    if (r.find<Animator>()) return;
    r.add<Animator>("Animator")
        .property("controller", &Animator::controller,
                  static_cast<void (Animator::*)(std::shared_ptr<AnimatorController>)>(&Animator::setController))
        .field("speed", &Animator::speed)
        .field("updateMode", &Animator::updateMode);
    Resources::registerLoader<AnimatorController>({".json"}, [](const Resources::FilePath& file, const std::string&) {
        return AnimatorController::load(file.string());
    });
    Resources::registerLoader<AnimationClip>({".json"}, [](const Resources::FilePath& file, const std::string& path) {
        // The clip is named after the last path part: "Animation/Volo" gives "Volo". Without a
        // slash, npos + 1 wraps to 0 and the whole path is kept.
        return AnimationClip::load(file.string(), path.substr(path.find_last_of('/') + 1));
    });
}

}  // namespace zv
