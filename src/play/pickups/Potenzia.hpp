// A power-up pick-up (with the collectible's own components): on a trigger contact, or on the
// generator's delayed pick-up, it switches on the ship part `nomeComponente` under the ship's
// "Componenti", adds `missiliPerRaccolta` homing missiles to a launcher holding fewer than
// `maxMissili`, records it in the inventory bar with its countdown (`durata`, none below 3 s),
// may give the simple gun a new firing interval at start and may fill the shield bar. The paddle
// power-up hands its balls to the bricks paddle before switching it on.
//
// A part already on is left alone (`ignoraSeAttivo`). One pick-up applies once per life: a second
// ship collider in the same step, or the delayed pick-up after a contact, finds it applied.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;
class Gestore;
class Inventario;

class Potenzia : public Component {
public:
    // Set on the template (the generator sets the balls and the missiles of map records).
    std::string nomeComponente;
    std::int32_t missiliPerRaccolta = 0;
    std::int32_t maxMissili = 10;
    std::int32_t numeroPalline = 0;
    float intervalloSparo = 0;
    bool conScudo = false;
    float scudo = 10;
    float durata = 0;
    float durataInfinita = 0;
    bool ripristinaNave = false;
    bool ignoraSeAttivo = true;

    // Found at start.
    Ref<GameObject> componente;
    Ref<Gestore> gestore;
    Ref<Inventario> inventario;
    Ref<GameObject> canvas;
    Ref<GameObject> partePaletta;  // the bricks paddle, which takes the paddle power-up's balls

    void start() override;
    void onEnable() override;
    void onTriggerEnter2D(Collider2D& altro) override;

    void Applica();

private:
    void impostaIntervalloSparo();
    void trovaComponente();
    void riempiScudo();
    void aggiungiMissili(GameObject& parte);
    void dotaPaletta();
    bool applicato_ = false;
};

}  // namespace zv
