// The feedback screen ("Feedback"), at 30 frames per second: "ButtonEsci" fades back to the menu
// "Start"; "Forum" and "Email" hand `linkForum` and `linkEmail` to the system's link handler.
// A link left empty on the scene is taken from the services settings ("forum", "email"). Only
// http(s) and mailto links of plain URL characters are ever handed over (see LinkOpener).
#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace zv {

class Feedbacks : public Component {
public:
    std::string linkForum;
    std::string linkEmail;

    void start() override;

    void esci();
    // True when the system's link handler was started.
    bool apriForum();
    bool apriEmail();
};

}  // namespace zv
