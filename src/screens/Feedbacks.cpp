/*
 * Settles the two links first, then wires the three buttons. The link is read from its field at
 * the moment of the click, so a value changed after start is the one opened.
 */
#include "screens/Feedbacks.hpp"

#include "platform/core/Time.hpp"
#include "platform/services/Services.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/scenes/AvviaDissolvenza.hpp"

namespace zv {

void Feedbacks::start() {
    Time::setTargetFrameRate(30);
    if (linkForum.empty()) linkForum = Services::settings().link("forum");
    if (linkEmail.empty()) linkEmail = Services::settings().link("email");
    // The results are ignored on purpose of order: a missing button is logged and the next ones
    // are still wired.
    collegaPulsante("Feedbacks", "ButtonEsci", *this, [this] { esci(); });
    collegaPulsante("Feedbacks", "Forum", *this, [this] { apriForum(); });
    collegaPulsante("Feedbacks", "Email", *this, [this] { apriEmail(); });
}

void Feedbacks::esci() {
    AvviaDissolvenza::Dissolvi("Start", Color{0, 0, 0, 1}, 4, 0.5f);
}

bool Feedbacks::apriForum() {
    return Services::links().openUrl(linkForum);
}

bool Feedbacks::apriEmail() {
    return Services::links().openUrl(linkEmail);
}

}  // namespace zv
