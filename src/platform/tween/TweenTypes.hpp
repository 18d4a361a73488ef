// Registers the tween components so that scenes and templates can name them. Safe to call again.
#pragma once

namespace zv {

void registerTweenTypes();

}  // namespace zv
