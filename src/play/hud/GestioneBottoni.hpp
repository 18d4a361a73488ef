// The level HUD's buttons, on the canvas "CanvasScreen": back to the menu after a yes/no question in
// the scene's modal dialog, the audio panel "CanvasAudio" (opened and closed; closing saves the
// settings), the legend panel "Legenda", and the missile tutorial panel "IstruzRazzi", shown when a
// homing-missile pick-up leaves play.
//
// At most one of the audio panel, the legend and the dialog shows at a time: each opener refuses
// while another is up. The handlers answer at time scale 0 too (plain UI buttons).
//
// Start, once per level: takes the dialog and the level manager; switches the dialog panel, the
// legend and the tutorial panel on and off once (the tutorial panel arms itself that way without
// pausing, and is destroyed when the player asked not to see it again); prepares the audio panel
// from the save record through its Settaggi; attaches the five button handlers. A missing panel or
// button is logged once and its handler does nothing; the rest is wired.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "state/scenes/ModalPanel.hpp"

namespace zv {

class Gestore;
class GestoreSalvataggi;

class GestioneBottoni : public Component {
public:
    // Height of the quit question's box, in canvas units.
    static constexpr float kAltezzaDomanda = 261;

    Ref<ModalPanel> dialogo;
    Ref<GameObject> pannelloAudio;  // "CanvasAudio"
    Ref<GameObject> legenda;        // "Legenda"
    Ref<GameObject> tutorialRazzi;  // "IstruzRazzi"; null once destroyed
    // Set on the HUD template.
    Ref<Button> bottoneMenu, bottoneAudio, bottoneChiudiAudio, bottoneLegenda, bottoneChiudiLegenda;
    Ref<GameObject> musica;  // "OrigineAudioMusica"
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    Ref<Gestore> gestore;

    void start() override;

    // The menu button: asks "MsgBox.Messaggio1" with yes → esciAlMenu, no → nonUscire, unless the
    // audio panel or the legend is showing.
    void chiediUscita();
    // Yes: time scale 1, the music fades out and the screen fades to "Start" (black, in 4, out
    // 0.5). Nothing is saved.
    void esciAlMenu();
    // No: the dialog closes by itself; nothing else happens.
    void nonUscire();
    // Shows the audio panel on top of its siblings, unless the legend or the dialog is showing.
    void apriAudio();
    // Saves the record, then hides the audio panel.
    void chiudiAudio();
    // Shows the legend on top of its siblings, unless the audio panel or the dialog is showing.
    void apriLegenda();
    void chiudiLegenda();
    // Shows the missile tutorial panel unless the record says not to (or the panel is gone).
    void mostraTutorialRazzi();

    // The GestioneBottoni on the live "CanvasScreen"; null, without a log, when there is none.
    static GestioneBottoni* diScena();

private:
    // The child `nome` of the canvas, switched on and off once; null (logged) when missing.
    GameObject* accendiESpegni(const char* nome);
    void preparaTutorial();
    void preparaAudio();
    void collegaPulsanti();
    bool dialogoAperto() const;
    static bool aperto(const Ref<GameObject>& pannello);
    // `pannello` drawn over its siblings and shown.
    static void mostraSopra(const Ref<GameObject>& pannello);
};

}  // namespace zv
