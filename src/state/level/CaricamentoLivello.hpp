// The level loader's toolbox and the few values that survive a scene change.
//
// Map reading turns an object layer of a level's map (an instance of a map template, see
// platform/tilemap/MapTemplate.hpp: layers are children of the map, objects children of their layer,
// positions in map pixels with y up) into spawn records in world units. Pre-warming fills the object
// pool with the templates a level needs, loaded by resource path. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "state/level/ElementoMappa.hpp"
#include "state/pool/PrecaricoPool.hpp"

namespace zv {

class Component;
class GameObject;

class CaricamentoLivello {
public:
    // Cross-scene state (program start values; reimposta() puts them back, for tests).
    static inline std::string scenaDaCaricare = "01-Liv";  // "NN-Liv" or "inf-Liv"; "" for the planet list
    static inline bool energiaInScena = false;             // an energy pick-up is enabled in the scene
    static inline bool ritornoMenuCompleto = false;
    static void reimposta();

    // Template folders (resource paths).
    static constexpr std::string_view cartellaElementiMappa = "Prefabbricati/ElementiDaMappa/Livello1/";
    static constexpr std::string_view cartellaParticellari = "Prefabbricati/Particellari/";
    static constexpr std::string_view cartellaRegalini = "Prefabbricati/Regalini/";
    static constexpr std::string_view modelloPuntoC64 = "Prefabbricati/UIWorld/ContenitorePuntoC64";
    static const std::vector<std::string_view>& cartelleOggetti();  // searched in this order

    // Appends one record per child of the map's layer `nomeStrato` (a "RectangleObject" child gives
    // none), switching every child's box collider off; with `nomi`, appends each record's name too.
    // Malformed map data (no layer, no TileMapInfo on the map, a child without a BoxCollider2D or a
    // DatiPersonalizzatiTile, a numeric property that is not a finite number) logs an error naming the
    // object and the property and returns false, leaving both lists as they were.
    static bool leggiOggettiMappa(GameObject* mappa, std::string_view nomeStrato, std::vector<ElementoMappa>& elementi,
                                  std::vector<std::string>* nomi = nullptr);
    static std::string valoreOZero(std::string_view testo);

    // Names of the listed templates in order (dead entries left out); the list is emptied.
    static std::vector<std::string> nomiOggetti(std::vector<Ref<GameObject>>& modelli);
    // Append (template name, its Buffer.numeroPrecarica) per template; the template list is emptied.
    // A template without a Buffer is logged and left out, and the result is false.
    static bool leggiPrecarichiParticellari(std::vector<Ref<GameObject>>& modelli, std::vector<PrecaricoPool>& voci);
    static bool leggiPrecarichiOggetti(std::vector<Ref<GameObject>>& modelli, std::vector<PrecaricoPool>& voci);
    static void aggiungiPrecaricoRegalino(std::vector<PrecaricoPool>& voci);  // ("Regalino", 7)

    // Pre-warming: the pool then holds at least that many ready instances of each template.
    static void precarica(const GameObject* modello, int quantita);
    static void precarica(std::string_view percorso, int quantita);                   // a missing template does nothing
    static void precaricaNemici(const std::vector<std::string>& nomi, int quantita);  // "boss_": 1
    static void precaricaParticellari(const std::vector<PrecaricoPool>& voci);
    static void precaricaRegalini(const std::vector<PrecaricoPool>& voci);
    static void precaricaPuntiC64(int quantita);
    static void precaricaOggetti(const std::vector<PrecaricoPool>& voci);  // first folder that has it

    // A scene of that name (or path, whose file name counts) is in the build list.
    static bool scenaEsiste(std::string_view percorso);
    // Copies every registered field of `sorgente` onto `destinazione`; null when their types differ.
    static Component* copiaCampi(Component& destinazione, const Component& sorgente);
    // "RRGGBB" (six hexadecimal digits) as an opaque colour; anything else is logged and gives nothing.
    static std::optional<Color> coloreDaHex(std::string_view testo);
    // The device has at least n GiB of memory.
    static bool memoriaAlmeno(int n);
};

}  // namespace zv
