// The hangar "Hangar", on "Canvas": the ship catalogue read by the carousel (`HangarSwift`) and the
// scene's frame. Opened for the endless mode (the scene-to-load string holds "inf-Liv") it is the
// endless mode's start page: the best endless score shows, "btnInizia" opens the loading scene and
// "Indietro" returns to the menu "Start". Opened from the planet list it only lets the player
// choose a ship: no start button, and "Indietro" returns to "Livelli". Both load at once.
//
// The objects are found by name at start; a missing one is logged and left out. The save manager
// comes from "GameController".
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/FieldTraits.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Button;
class GameObject;
class GestoreSalvataggi;

class Hangar : public Component {
public:
    // One ship of the catalogue: entry i describes card i of the carousel.
    struct Nave {
        std::string Nome;              // shown as it is
        std::int32_t Energia = 0;      // shown as a number
        std::string Descrizione;       // localization key
        std::string DescrizioneSparo;  // localization key of its guns
    };

    std::vector<Nave> navi = std::vector<Nave>(6);  // set on the scene
    Ref<Button> bottoneIndietro;
    Ref<Button> bottoneInizia;
    Ref<GameObject> barra;  // "Barra", the panel of the four description texts
    Ref<GameObject> etichetta, etichettaPunteggio, fondoPunteggio;
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    void start() override;
    void indietro();  // "Start" for the endless mode, otherwise "Livelli"
    void inizia();    // the loading scene, which loads the endless level

    static bool perInfinito();
    // The best endless score as shown: "N.A." when none, otherwise grouped by "." (1.234.567).
    static std::string scrittaPunteggio(std::int64_t punteggio);

private:
    void mostraInfinito();
};

// {"Nome": "Falco", "Energia": 3, "Descrizione": "Hangar.Nave1", "DescrizioneSparo": "..."}: any
// subset of the four; an unknown key is an error.
template <>
struct FieldTraits<Hangar::Nave> {
    static void read(Hangar::Nave& v, const Json& j, LoadContext& ctx);
    static Json write(const Hangar::Nave& v);
    static void remap(Hangar::Nave&, const RemapTable&) {}
};

}  // namespace zv
