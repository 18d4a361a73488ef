/*
 * Leaves the level by handing the scene change to the fade.
 */
#include "screens/TempLivello.hpp"

#include "state/scenes/AvviaDissolvenza.hpp"

namespace zv {

void TempLivello::tornaAiLivelli() {
    AvviaDissolvenza::Dissolvi("Livelli", Color{0, 0, 0, 1}, 4, 0.5f);
}

}  // namespace zv
