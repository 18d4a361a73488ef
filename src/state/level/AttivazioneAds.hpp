// Copies the scene's two advertising switches into the save record when the scene starts. Sits
// on "GameController" beside the persistence holder.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class AttivazioneAds : public Component {
public:
    bool attivate = false;            // set on the scene: becomes `AdsAttivate`
    bool attivateAncheSePay = false;  // set on the scene: becomes `AdsAttivateAncheSePay`
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    void start() override;
};

}  // namespace zv
