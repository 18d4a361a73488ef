// The level manager on "GameController" of every level scene.
//
// Its creation builds the level (awake, in this order): 60 frames per second; the player ship
// under "Pollice" and the HUD canvas "CanvasScreen" from their templates; the tuning lists copied
// by value from "Prefabbricati/Player/TempScripts" onto a Bufferaggi of its own; the modal dialog
// wired to the HUD's panel; the save record loaded (the holder's start-up, whatever order the
// engine wakes objects in); thumb dragging blocked until the level's delayed enabler lifts it;
// the level number from the scene name (or the endless mode for "inf-Liv"); the map instantiated
// and tinted; the pool cleared and pre-warmed; the map's "Nemici" and "Oggetti" layers read into
// spawn lists; the time scale `scalaTempo`; thumb and camera at the start height; the portal.
// A missing scene object or template is logged and its step skipped: the rest of the level builds.
//
// Its start plays the level caption; every frame it keeps the play timer ("{0:00}:{1:00}" from
// the first second of game time on, stopped once `livelloFinito`), hands the spawn lists to the
// element generator and moves the map's moving layers.
//
// The endless level ("inf-Liv") plays one map section at a time: its map has the children
// "random01".."random04" (under a root named "infMap"), and each time the camera has climbed
// `lunghezzaSezione` the camera, the thumb, the floating dust and every live collectible, enemy,
// energy pick-up and shot move back down by that length, the next section is chosen at random
// (never the same twice in a row; a fifth outcome is an empty stretch of 30 units) and the spawn
// lists start again from the copies kept at level start. A section is always shown 13 units above
// the height the map gives it, however many times it comes round.
//
// The other in-level components read and write the public flags below, and call pausa/riprendi,
// ripristinaNave, spegniComponenti and the helpers. diScena() finds it on "GameController".
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"
#include "state/level/ElementoMappa.hpp"
#include "state/pool/PrecaricoPool.hpp"

namespace zv {

class Bufferaggi;
class GestoreSalvataggi;
class InputManager;
class Inventario;
class MissiliARicerca;
class SpriteRenderer;

class Gestore : public Component {
public:
    static constexpr float distanzaCamera = 2.985f;  // camera above the thumb at the start
    static constexpr const char* cartellaNemici = "Prefabbricati/ElementiDaMappa/Livello1/";
    static constexpr const char* cartellaOggetti = "Prefabbricati/Collezionabili/Livello1/";

    // Set on the level scene.
    // The level's map template ({"template": "Maps/Mappa_1"} in scene data).
    Ref<GameObject> mappaLivello;
    float scalaTempo = 0.5f;
    bool generaNemici = false;
    bool scorrimentoAttivo = false;
    bool pausaAlRilascio = false;
    bool sparoDopoRilascio = false;
    bool contaIstanzeAttivo = false;
    bool pulviscoloAttivo = false;
    float altezzaPartenza = 0;
    std::string nomeBoss;
    float lunghezzaSezione = 0;
    std::string nomeStrato, nomeStrato2;
    float velocitaStrato = 0, velocitaStrato2 = 0;  // units per second; the camera scroll writes them
    std::vector<std::string> nemiciCasuali;
    std::vector<std::string> collezionabiliCasuali;

    // Set by other components.
    bool livelloFinito = false;
    bool livelloVinto = false;
    bool minigiocoAttivo = false;
    bool dannoSospeso = false;
    bool bossApparso = false;
    Ref<GameObject> modelloPunto;

    // Kept by the manager.
    bool modalitaInfinita = false;
    Ref<GameObject> astronave;
    Ref<SpriteRenderer> spriteNave;
    std::vector<Ref<GameObject>> componentiNave;
    Ref<GameObject> oggettoMissili;
    Ref<GameObject> pollice;
    Ref<InputManager> inputPollice;
    Ref<GameObject> telecamera;
    Ref<GameObject> mappa;
    Ref<GameObject> strato, strato2;
    float altezzaSezione = 0;
    float lunghezzaSezioneBase = 0;
    std::int32_t ultimaSezione = 99;
    std::vector<std::string> nomiSezioni;
    std::vector<ElementoMappa> elementiNemici, elementiOggetti;
    std::vector<ElementoMappa> copiaNemici, copiaOggetti;
    std::vector<std::string> nomiNemiciMappa;
    std::vector<std::string> listaCollezionabili;
    std::vector<PrecaricoPool> precarichiParticellari, precarichiOggetti, precarichiRegalini;
    Ref<Bufferaggi> bufferaggi;
    std::vector<Color> coloriMappa;
    RandomGenerator casuale;
    float tempoTrascorso = 0;  // game seconds since creation
    float ritardoTempo = 1;
    Ref<GameObject> testoTempo;
    Ref<GameObject> tabellone;
    Ref<GameObject> tuSeiQui, pulsanteMenu, pulsanteAudio, pulsanteLegenda;
    Ref<GameObject> pulviscolo;
    Ref<GameObject> origineMusica;
    Ref<GameObject> tavolaElementi;
    Ref<GameObject> gestorePannelli;
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    // The manager on the active scene's "GameController"; null (logged) when there is none.
    static Gestore* diScena();

    // Pauses the game (time scale 0); with `conSegno` also the pulsing marker beside the ship, the
    // menu, audio and legend buttons, the grey-scale camera and 30 frames per second.
    void pausa(bool conSegno);
    // Back from a pause: 60 frames per second and, unless the time scale is already exactly 1,
    // the marker and buttons hidden, the time scale `scalaTempo` and the missile targets' markers
    // hidden (the targets stay marked).
    void riprendi();
    bool inPausa() const;
    // The homing missiles' stop: every target forgotten and every missile in flight removed.
    void fermaMissili();
    // The launcher on `oggettoMissili`; null when the ship has none.
    MissiliARicerca* lanciatoreMissili() const;
    // Every ship part in `componentiNave` switched off and the inventory emptied.
    void spegniComponenti();
    // The power-up `nome` leaves the inventory: entry, icon and ship part.
    void rimuoviDaInventario(std::string_view nome);
    // True when no ship part other than `nome` is active.
    bool soloComponenteAttivo(std::string_view nome) const;
    // The ship back to its own model, its polygon collider on.
    void ripristinaNave();
    // Plays `stato` of the map's animator from its beginning ("Lampo", "Lampetto").
    void animaMappa(std::string_view stato);
    // The boss's delayed victory (the boss's own timers die with it): the level-end's second step.
    void vittoriaRitardata();
    // World point under the screen's centre at the main camera's near plane.
    Vec3 centroSchermoMondo() const;
    // Rescales `oggetto` so that its renderer measures larghezza x altezza; returns the new scale.
    static Vec3 scalaADimensioni(GameObject& oggetto, float larghezza, float altezza);
    // Moves the first record named `nome` (any case) to position `indice`; otherwise nothing.
    static void spostaElementoInTesta(std::vector<ElementoMappa>& lista, std::string_view nome, std::size_t indice);
    // Fisher-Yates with `casuale`.
    void mescola(std::vector<std::string>& lista);
    // The next endless section (0..3) or the empty stretch (4), never the last one again.
    void scegliSezioneInfinita();

    static constexpr float lunghezzaTrattoVuoto = 30;
    static constexpr float rialzoSezione = 13;

    void awake() override;
    void start() override;
    void update() override;

private:
    void preparaOggettiDiScena();
    void creaNave();
    void creaCanvas();
    void copiaListe();
    void copiaCombo();
    void collegaDialogo();
    void preparaNave();
    void avviaSalvataggi();
    void bloccaPollice();
    void impostaModalita();
    void creaPulviscolo();
    void creaMappa();
    void trovaStrati();
    void tingiMappa();
    void preparaPool();
    void trovaHud();
    void leggiMappa();
    void precaricaListe();
    void rimuoviStratiEditor();
    void posizionaPartenza();
    void avvolgiSezione();
    void aggiornaTimer();
    void generaElementi();
    void muoviStrati();
    void mostraSegno();
    void nascondiSegno();
    void pulsantiVisibili(bool visibili);
    void scalaGrigi(bool attiva);
    void contaInvulnerabilita(bool attiva);
    Inventario* inventario() const;

    // Each section's height in the map as first found, so a section that comes round again is
    // placed from there and not from wherever its last turn left it.
    std::vector<float> altezzeMappaSezioni_;
};

}  // namespace zv
