// A stream gun: keeps the particle stream `flusso` at its muzzle and switches the emission of the
// stream and all its child systems on while `abilitato`, off otherwise. Not gated by SparoAttivo;
// silent on layer 20.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class SparoGiocatoreParticellare : public Component {
public:
    bool abilitato = false;
    Vec3 offsetSparo{0, 0.1f, 0};
    Ref<GameObject> flusso;
    Vec3 offsetRuotato{};
    bool emissioneAttiva = true;  // the last emission state set

    // Nothing when there is no stream.
    void impostaEmissione(bool acceso);

    void update() override;
};

}  // namespace zv
