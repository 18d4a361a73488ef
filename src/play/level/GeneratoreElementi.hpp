// The service that puts a level's map elements into play as the camera climbs, plus the effect and
// collectible spawners (drops, scatters, falls) and the small lookups the rest of the level uses.
//
// The level manager calls generaElementiMappa every frame with each pending list of spawn records
// (the enemy list while enemies are on, then the object list). The lists share one accumulator of
// frame time: a pass runs on the first call of the program and then on every call whose
// accumulator has reached 0.25 s, after which the accumulator is taken modulo 0.4 s (so passes come
// on every call while it lies in [0.25, 0.4) and pause until it is back at 0.25). A pass examines
// the first 10 pending records (all of them after a raised start) and spawns each whose height is
// below the top of the view plus 1.5 (template with a sprite renderer) or plus 1.0 (without), from
// the object pool, copying the record's tile values onto the instance; handled records leave the
// list at the end of the pass. "ferma" records stop the camera instead of spawning; a "mattoncini"
// record builds the bricks wall and, once it comes into view above the ship, stops the camera for
// the bricks minigame.
//
// While the level manager's census (`contaIstanzeAttivo`) is on, every spawn from a template that
// carries a live-object counter also counts that template's live copies.
//
// A record that cannot be processed (a missing template, a failure in its set-up) stays pending;
// only the instance made for that record is given back, and the failure is logged once per level.
//
// The state is class-wide and lives for the program: the accumulator and the first-pass flag carry
// over from level to level; inizializza refreshes the scene references at every level start.
// Main thread only.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "state/level/ElementoMappa.hpp"
#include "state/screen/LimitiSchermo.hpp"

namespace zv {

class CameraMovement;
class Gestore;
class GestoreDanno;
class GestoreSalvataggi;
class Mattoncini;
class Sprite;

class GeneratoreElementi {
public:
    struct Stato {
        bool primaEsecuzione = true;
        float tempoTrascorso = 0;
        std::vector<float> colonneX;
        std::vector<int> quantitaEnergia;
        int maxCollezionabili = 84;
        std::vector<ElementoMappa> daRimuovere;
        LimitiSchermo limiti;
        Ref<GameObject> ultimaIstanza;
        bool palleSubito = false;
        bool muroAvviato = false;
        std::vector<std::shared_ptr<Sprite>> spriteLivello;
        Ref<GameObject> astronave;
        Ref<GameObject> tavolaElementi;
        std::shared_ptr<GestoreSalvataggi> salvataggi;
        Ref<Gestore> gestore;
        Ref<CameraMovement> camera;
        Ref<GestoreDanno> danno;
        Ref<Mattoncini> muro;  // the bricks wall, in levels that have one
        // Template paths already reported missing in this level.
        std::set<std::string> modelliMancanti;
        // Failures already logged in this level.
        std::set<std::string> segnalati;
    };
    static Stato& stato();
    // Back to the program-start state (tests).
    static void reimposta();

    static constexpr float intervalloPassate = 0.25f;
    static constexpr float cicloPassate = 0.4f;
    static constexpr int recordPerPassata = 10;

    // Level start, before the first generaElementiMappa: scene references, sprites, columns.
    static void inizializza();
    // One call per frame and list; removes the records it handled from `lista`.
    static void generaElementiMappa(std::string_view cartella, std::vector<ElementoMappa>& lista,
                                    std::string_view tipo);

    // "Prefabbricati/Particellari/" + nome from the pool at `posizione`, no rotation; the instance
    // keeps its template's scale (`dimensione` is accepted for the callers' sake). Null when the
    // template is missing (logged).
    static GameObject* istanziaParticellare(std::string_view nome, Vec3 posizione, float dimensione);
    // A gift: "Prefabbricati/Regalini/" + nome from the pool at `posizione` (no rotation), under the
    // object tagged "CanvasWorld" (keeping its world placement), counted like an effect, playing
    // `animazione` (empty: the default state). `dimensione` is accepted like istanziaParticellare's.
    // Null when the template is missing (logged).
    static GameObject* istanziaRegalino(std::string_view nome, Vec3 posizione, float dimensione,
                                        std::string_view animazione);

    // Collectible spawns. istanziaElemento takes cartella + nome from the pool at `posizione` (no
    // rotation) and prepares it: its caption, its size (`dimensione` 0: the template's own), its
    // forward mover on exactly when `cadente` (falling: taken at the first touch, turned half a
    // turn, flipped, no animator), the animation `animazione` (empty: none), the energy amount of
    // an "Energia" pick-up, and a 2-in-9 point multiplier (x2..x4, shown as "X<m>!"). Returns the
    // instance, or null (logged) when nothing could be spawned.
    static GameObject* istanziaElemento(std::string_view nome, Vec3 posizione, float dimensione,
                                        std::string_view animazione, std::string_view cartella, bool cadente);
    // One element above the top of the screen in a random column; `grande`: a big one higher up,
    // sized 1.5..2.5; `cartellaNemici`: from the enemy folder instead of the collectibles'.
    static void lanciaDallAlto(std::string_view nome, bool cartellaNemici = false, bool grande = false);
    // One collectible inside the screen, 4 units below its top, in a random column.
    static void lanciaNelloSchermo(std::string_view nome);
    // Between `minimo` and `massimo` (excluded) collectibles of `nomi` on distinct cells of the grid
    // hanging from the screen's top (7 x 12 cells, 0.86 apart); with `percentuale` > 0 each cell
    // takes one common kind with that chance in 100. Nothing once the level is won, when fewer free
    // places are left than drawn (84 minus the collectibles present), nor, cell by cell, while the
    // player has no energy. `origine` is not used.
    static void spargiCollezionabili(GameObject* origine, int minimo, int massimo, const std::vector<std::string>& nomi,
                                     std::string_view animazione, float percentuale);
    // One random collectible of `nomi` at `posizione`, falling.
    static void collezionabileCasualeCadente(Vec3 posizione, const std::vector<std::string>& nomi);
    // The scatter grid's cell positions for a screen whose top edge is `alto`.
    static std::vector<Vec3> grigliaPosizioni(float alto);

    // Some active object with `tag` has a name containing `testo`.
    static bool esisteAttivo(std::string_view testo, std::string_view tag);
    // How many active objects with `tag` have a name containing `testo`.
    static int contaAttivi(std::string_view testo, std::string_view tag);
    // The main camera's view rectangle (all zero without a main camera).
    static LimitiSchermo limitiSchermo();
    // The first sprite of the resource "sprites" with that name, or null.
    static std::shared_ptr<Sprite> trovaSprite(std::string_view nome);

private:
    static void passata(std::string_view cartella, std::vector<ElementoMappa>& lista, std::string_view tipo);
    // True when the record was handled (spawned or executed) and leaves the list.
    static bool elaboraRecord(std::string_view cartella, const ElementoMappa& e, std::string_view tipo);
    static bool soloPerBoss(const ElementoMappa& e);
    static bool fermaCamera(const ElementoMappa& e);
    static bool muroDiMattoni(const ElementoMappa& e);
    static std::string nomeModello(const ElementoMappa& e, std::string_view tipo);
    static GameObject* caricaModello(const std::string& percorso);
    static bool nellaFinestra(const GameObject& modello, const ElementoMappa& e);
    static void preparaIstanza(GameObject& istanza, const GameObject& templ, const std::string& modello,
                               const ElementoMappa& e);
    static void segnalaUnaVolta(const std::string& messaggio);
    static void rimuoviGestiti(std::vector<ElementoMappa>& lista);
    static void preparaCollezionabile(GameObject& istanza);
    static void didascaliaElemento(GameObject& istanza);
    static void dimensioneElemento(GameObject& istanza, std::string_view nome, float dimensione);
    static void cadutaElemento(GameObject& istanza, bool cadente);
    static void energiaElemento(GameObject& istanza);
    static void moltiplicatoreElemento(GameObject& istanza, std::string_view nome);
    static float colonnaCasuale();
};

}  // namespace zv
