/*
 * Ties the button to the handler at start; the lambda captures this component, which is also
 * passed along.
 */
#include "screens/TheEnd.hpp"

#include "platform/data/SceneManager.hpp"
#include "screens/CollegaPulsante.hpp"

namespace zv {

void TheEnd::start() {
    collegaPulsante("TheEnd", "Indietro", *this, [this] { vaiAiRisultati(); });
}

void TheEnd::vaiAiRisultati() {
    SceneManager::loadScene("Risultati");
}

}  // namespace zv
