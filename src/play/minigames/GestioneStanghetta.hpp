// The bricks paddle, on the ship part "Potenziamento5": while the part is on, the ship is a paddle,
// the walls "MuriFisici" under the main camera stand and the guns are silent.
//
// Switching the part on starts one minigame: `palline` balls (at most 11) are launched 0.2 s apart
// from just under the top of the screen, from its centre, 1.5 left, 1.5 right and round again, as
// "Pallina", "Pallina2", "Pallina3" in turn. The minigame ends once, either when the last ball is
// lost (pallinaPersa, from the removal of a layer-25 object; the walls go too) or when the
// power-up's countdown runs out (fineMinigioco(true); the walls stay until the last ball is lost):
// the paddle folds away, the wall's points are shown and, while the camera stands, the bricks left
// fade and the camera climbs again. A second end of the same minigame changes nothing.
//
// SpegniPot ends the power-up early (the whole wall broken): through its countdown when one runs,
// otherwise straight out of the inventory, so the part never outlives its reason.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class BoxCollider2D;
class CameraMovement;
class Gestore;
class Mattoncini;
class SparoGiocatore;

class GestioneStanghetta : public Component {
public:
    static constexpr std::int32_t massimoPalline = 11;
    static constexpr float intervalloLanci = 0.2f;
    static constexpr float scartoLancio = 1.5f;
    static constexpr float sottoAltoSchermo = 1;
    static constexpr float altezzaMassimaCollider = 3.9f;  // above the camera, in its frame
    static constexpr const char* cartellaPalline = "Prefabbricati/Fisici/";
    static constexpr const char* nomeParte = "Potenziamento5";

    std::int32_t palline = 0;
    Ref<GameObject> muriFisici;
    float altoSchermo = 0;
    std::vector<float> xLancio{0, -1.88f, 1.88f};
    std::vector<std::string> nomiPalline{"Pallina", "Pallina2", "Pallina3"};
    std::int32_t indicePosizione = 0;
    std::int32_t indicePallina = 0;
    Vec3 puntoLancio{};
    bool chiusoDaCountdown = false;
    Ref<GameObject> countdown;
    bool inCorso = false;  // a minigame runs and has not ended yet

    Ref<Gestore> gestore;
    Ref<CameraMovement> camera;
    Ref<SparoGiocatore> sparo;
    Ref<Mattoncini> muro;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    void lanciaPallina();
    void pallinaPersa();
    void fineMinigioco(bool daCountdown);
    void SpegniPot();
    void impostaCountdown(GameObject* oggetto);

    // The ship's paddle part "Pollice/PlayerShip/Componenti/Potenziamento5", on or off; null outside
    // a level.
    static GameObject* paletta();

private:
    void trova();
    void suonaAnimazione(const char* stato);
};

}  // namespace zv
