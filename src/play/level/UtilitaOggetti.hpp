// The one way a gameplay object leaves play, and the sweeps and level-end steps built on it.
//
// DistruggiOggetto puts the object back into a clean state by its physics layer (the component
// that holds that layer's state resets it), moves it to the world origin, then returns it to its
// pool, or destroys it when no pool manages it, or, with `nascondiAlPostoDiDistruggere`, only
// deactivates it (no reset, not pooled: whoever hid it switches it on again). A null or destroyed
// object does nothing, and is tested before anything reads it.
//
// Every call comes from the main loop. Nothing is kept between calls except the lookups below,
// which are Refs and are null in a scene without their objects.
#pragma once
#include <string_view>

namespace zv {

class GameObject;

class UtilitaOggetti {
public:
    // `terminaLivello` is passed by some callers and does not change the removal.
    static void DistruggiOggetto(GameObject* go, bool terminaLivello, bool nascondiAlPostoDiDistruggere);

    // Every active object with `tag` whose name contains `testo` (empty: all): faded out (its
    // polygon collider off, "Sfumatura" played on its ApplicaAnimazione) or removed.
    static void SfumaODistruggiPerTag(std::string_view tag, std::string_view testo, bool sfuma);
    // Removes every active object with `tag`, sparing names that contain a non-empty `escludi`.
    static void DistruggiPerTag(std::string_view tag, std::string_view escludi);
    // The same selection, killed through the enemy damage handler without reward.
    static void UccidiNemiciPerTag(std::string_view tag, std::string_view escludi);

    // The moment a level-ending enemy dies: the play timer stops, the thumb is locked and the guns
    // stop, the music fades out and the record's RiproponiRisultati is cleared (not saved here).
    static void BloccaComandiFineLivello();
    // One second later: the level is won, every collectible is drawn in and the ship's damage
    // handler starts its periodic level-end check.
    static void AvviaFineLivello();

    // The direct child of the inventory `tavola` whose `Gestione` name equals `nome`; none when a
    // child without `Gestione` comes first.
    static GameObject* TrovaElementoInventario(GameObject& tavola, std::string_view nome);

    // The physics layers whose objects get a reset on removal.
    static constexpr int layerUi = 5;
    static constexpr int layerNemico = 9;
    static constexpr int layerSparoPlayer = 12;
    static constexpr int layerOstacolo = 13;
    static constexpr int layerSparoNemico = 14;
    static constexpr int layerCollezionabili = 19;
    static constexpr int layerMissile = 23;
    static constexpr int layerPallina = 25;

private:
    static void reimpostaPerLayer(GameObject& go);
    static void restituisci(GameObject& go);
    static void missileLasciaIlGioco(GameObject& go);
};

}  // namespace zv
