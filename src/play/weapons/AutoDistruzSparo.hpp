// The lifetime of a shot: after `vita` seconds of game time it shows its optional final effect and
// goes back to the pool. At a game time scale below 1 (the level's default 0.5) shots do not expire
// by time: the off-screen removal or their hit points remove them.
#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace zv {

class AutoDistruzSparo : public Component {
public:
    std::string effettoFinale;  // particle-effect name; empty for none
    float vita = 0.5f;          // seconds left
    float vitaIniziale = 0.5f;
    float scalaTempo = 1;  // the level's Gestore.scalaTempo, copied at start

    void autodistruggi();
    // Called by the destroy-or-return helper when the shot is recycled.
    void reimpostaTempo() { vita = vitaIniziale; }

    void start() override;
    void update() override;
};

}  // namespace zv
