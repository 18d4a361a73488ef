/*
 * At start greys the stars and gives each button a listener that carries its star's number and
 * repaints the whole row.
 */
#include "screens/StellaFeedback.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "screens/CollegaPulsante.hpp"

namespace zv {

void StellaFeedback::start() {
    if (stelle.size() != 5) Log::warning("StellaFeedback: " + std::to_string(stelle.size()) + " stars instead of 5");
    for (std::size_t i = 0; i < stelle.size(); ++i) {
        colora(i, grigio);
        Button* b = stelle[i] ? stelle[i]->getComponent<Button>() : nullptr;
        if (!b) {
            Log::error("StellaFeedback: star " + std::to_string(i + 1) + " has no button");
            continue;
        }
        // Captured by value, so each listener keeps its own number: i = 2 gives k = 3, and a tap
        // colours indices 0 to 2.
        const int k = static_cast<int>(i) + 1;
        b->onClick.addListener(guardato(*this, [this, k] { seleziona(k); }));
    }
}

void StellaFeedback::seleziona(int stella) {
    for (std::size_t i = 0; i < stelle.size(); ++i) colora(i, static_cast<int>(i) < stella ? giallo : grigio);
}

// A star without the child text is skipped, but indice is not checked and must be below
// stelle.size().
void StellaFeedback::colora(std::size_t indice, Color colore) {
    GameObject* stella = stelle[indice].get();
    Transform* t = stella ? stella->transform().find("StellaText") : nullptr;
    if (Text* testo = t ? t->gameObject().getComponent<Text>() : nullptr) testo->color = colore;
}

}  // namespace zv
