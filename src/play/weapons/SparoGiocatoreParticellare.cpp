/*
 * Turns the muzzle offset by the gun's transform on each update, switches emission to match
 * `abilitato` and moves the stream to the muzzle.
 */
#include "play/weapons/SparoGiocatoreParticellare.hpp"

#include "platform/core/Transform.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "play/weapons/DotazioneCannone.hpp"

namespace zv {

void SparoGiocatoreParticellare::impostaEmissione(bool acceso) {
    GameObject* f = flusso.get();
    if (!f) return;
    emissioneAttiva = acceso;
    for (ParticleSystem* ps : f->getComponentsInChildren<ParticleSystem>(true)) ps->emissionEnabled = acceso;
}

void SparoGiocatoreParticellare::update() {
    GameObject* f = flusso.get();
    if (gameObject().layer() == kStratoParteRaccoglibile || !f) return;
    if (!abilitato) {
        // The stream is not moved while the gun is off: it keeps its last position until
        // `abilitato` is set again.
        impostaEmissione(false);
        return;
    }
    offsetRuotato = offsetGirato(transform(), offsetSparo);
    impostaEmissione(true);
    f->transform().setPosition(transform().position() + offsetRuotato);
}

}  // namespace zv
