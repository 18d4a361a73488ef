// The model switch on "PlayerShip". The ship template carries one child per model ("Astro1",
// "Astro2", ...), each with its sprite, collision outline, DatiModelloAstronave and a shot holder
// "OggettoSparo" with its guns. A switch does not show the child: it copies the model's look and
// numbers onto the ship itself, and the first model applied in a level gives the ship its shot holder.
//
// The ship has no model until the first Reset, which the level manager's ripristinaNave runs at level
// start and at each death. `modelloBase` is valid from the ship's awake on: `modelloForzato` when set,
// otherwise the model chosen in the hangar (the save record's `modelloAstronave`).
// A model name that names no child is logged and changes nothing (the ship keeps its model).
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "play/player/OggettoDiScena.hpp"

namespace zv {

class DatiModelloAstronave;

class Trasformatore : public Component {
public:
    std::string modelloBase;
    std::string modelloForzato;             // set on the template; empty by default
    Ref<GameObject> fiamma;                 // the ship's child "Fiamma", found at awake
    Ref<DatiModelloAstronave> datiModello;  // data of the model applied last
    Ref<DatiModelloAstronave> datiNave;     // the ship's own data
    Ref<GameObject> barraScudo;             // "BarraScudo", once a model with a shield was applied

    // Switches to the model child `nome`. Unless `mantieniComponenti`, every ship component is
    // switched off first (also when the name is unknown).
    void Trasforma(std::string_view nome, bool mantieniComponenti);
    // Back to `modelloBase` without components, with the shield bar emptied and hidden.
    void Reset();
    // Copies `modello` (a model child) onto the ship.
    void ApplicaModello(GameObject& modello);
    // The ship's direct child named `nome`, or null.
    GameObject* TrovaModello(std::string_view nome) const;
    // "Astro" followed by i + 1.
    static std::string NomeModello(int i);
    // The first direct child of `padre` whose name equals `nome`; null when none (or no parent).
    static GameObject* CercaFiglio(const GameObject* padre, std::string_view nome);
    // Activates the children of `padre` named `nome` and deactivates the others, then shows `fiamma`.
    void AttivaSoloFiglio(GameObject* padre, std::string_view nome);

    void awake() override;

private:
    void copiaDati(DatiModelloAstronave& nave, const DatiModelloAstronave& m);
    void copiaAspetto(GameObject& modello);
    void mostraScudoPieno();
    void prendiOggettoSparo(GameObject& modello);

    OggettoDiScena gameController_, pollice_, barraEnergia_, barraScudoScena_;
};

}  // namespace zv
