// The planet list "Livelli": ten planet buttons "Planet1".."Planet10" in a scroll view, each with
// its lock "Lucchetto", its star row "Stelle" (score text "Stelle/Punti", stars "Stelle/Star2" and
// "Stelle/Star3"), an Image and an Animator; the arrows "Panel/FrecciaUp" and "Panel/FrecciaDown",
// the developer switches "Panel/TuttiAttivi" and "Panel/TestBoss", the hangar button "Hangar"
// (with an ApplicaAnimazione playing "FadeHangar" / "FadeHangarIn") and the back button "Indietro".
//
// A planet is playable when it is unlocked, when it is planet 1, or when the planet before it has
// a stored score. A tap on a planet with a stored score re-shows that stored result in
// "Risultati"; on a playable planet without one it starts the level "NN-Liv" through
// "Caricamento" (a level that is not in the build is logged and the list stays). The developer
// settings (all planets playable, start at the boss) are taken from `Persistenti::sviluppo()`, so
// they count only in debug mode, where their switches are shown.
//
// Lives on "GameController" beside the persistence holder; everything is found by name at start.
// The scroll view's value change is bound on the scene to `OnValueChanged`, which reads the
// position from `vistaPianeti`. Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class LancioLivello : public Component {
public:
    static constexpr int NumeroPianeti = 10;
    // Above this vertical scroll position (1 top, 0 bottom) the list counts as at its top.
    static constexpr float SogliaCima = 0.97f;

    // Set on the scene.
    Ref<GameObject> particelleHangar;  // its ParticleSystem and those of its direct children
    Ref<ScrollRect> vistaPianeti;      // the scroll view whose position OnValueChanged reads

    // Found at start.
    std::array<Ref<Button>, NumeroPianeti> pulsantiPianeta;  // index = planet number - 1
    Ref<Button> pulsanteIndietro;
    Ref<GameObject> frecciaSu, frecciaGiu;  // their Image is switched
    Ref<GameObject> toggleTuttiAttivi, toggleTestBoss;
    Ref<Button> pulsanteHangar;
    bool hangarMostrato = false;             // faded in at least once
    std::vector<std::string> sceneNelBuild;  // build scenes from index 1 on, bare names
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    void start() override;

    // Click listener of every planet button.
    void selezionaPianeta(Button& pulsante);
    // Bound on the scene to the scroll view's value change.
    void OnValueChanged();
    // y: vertical position, 1 with the list at its top, 0 at its bottom.
    void aggiornaFrecce(float y);
    void apriHangar();  // fade to "Hangar"
    void indietro();    // fade to "Start"
    // Developer switches: store the setting, save; all planets also redraws the list.
    void cambiaTuttiAttivi(bool attivi);
    void cambiaTestBoss(bool attivo);

    // "01-Liv" .. "10-Liv".
    static std::string nomeScenaPianeta(int n);
    // The planet number of a button name "PlanetN"; nothing for any other name.
    static std::optional<int> numeroPianeta(const std::string& nomePulsante);

private:
    // The steps of start, in order.
    void caricaSalvataggi();  // the scene's record, or a fresh one
    void trovaPannello();     // arrows and developer switches under "Panel"
    void collegaHangar();
    void preparaInterruttori();  // shown in debug mode only, set from the record without notifying
    void collegaPianeti();
    void collegaIndietro();
    void leggiSceneNelBuild();

    // The look of every planet from the record; run at start and on each all-planets change.
    void preparaPianeti();
    void preparaPianeta(int n, Button& pulsante);
    void accendiParticelle(bool accese);
    void mostraFrecciaGiu(float y);
    static void mostraImmagine(GameObject* oggetto, bool visibile);
    static bool immagineAccesa(GameObject* oggetto);
};

}  // namespace zv
