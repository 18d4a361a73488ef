// The in-app review prompt, placed on a scene that opens often. Level starts are counted in the
// record's `contatAvvioLivelli`; when this component starts with the count exactly at
// `sogliaAvvii`, the count restarts from 0 and the store's review flow is asked for. A count past
// the threshold restarts from 0 without asking. Needs "GameController" with its holder.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.hpp"

namespace zv {

class GestoreSalvataggi;

class Recensione : public Component {
public:
    std::int32_t sogliaAvvii = 10;  // set on the scene
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    void start() override;

    // Asks the store for the review flow and launches it when the request succeeds. Failures are
    // ignored and nothing waits for the flow.
    static void richiediRecensione();
};

}  // namespace zv
