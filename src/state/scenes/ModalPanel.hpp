// The scene's one dialog panel: a message with yes and no buttons, or with a single button. Every
// button runs its action and then closes the panel. Screens reach the panel through Instance().
//
// The component usually sits on "PanelManager" while `pannello` is the object that is shown and
// hidden ("CanvasScreen"/"ModalPanel"), so hiding the panel never switches the component off.
// Everything runs on the main thread; the buttons are plain UI buttons, so the dialog answers at
// time scale 0 as well.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

class ModalPanel : public Component {
public:
    // An answer's action; an empty one does nothing.
    using Azione = std::function<void()>;

    Ref<Text> testo;
    Ref<Image> icona;  // part of the panel's look; code leaves it alone
    Ref<Button> pulsanteSi;
    Ref<Button> pulsanteNo;
    Ref<Button> pulsanteAnnulla;
    Ref<Button> pulsanteOk;
    Ref<GameObject> pannello;

    // The panel of the live scene: the remembered one while it exists, otherwise the first
    // ModalPanel on an active object, which is then remembered. Null, with the error "There needs to
    // be one active ModalPanel script on a GameObject in your scene." logged, when there is none.
    // The result is valid for the current call only; call again rather than keeping it.
    static ModalPanel* Instance();

    // Shows a question with the yes and no buttons; the first child of `pannello` is resized to
    // 552 x `altezza` canvas units. `titolo` is accepted and not shown. Earlier actions on the two
    // buttons are dropped (handlers bound in the scene data stay).
    void domanda(const std::string& testoDialogo, const std::string& titolo, Azione azioneSi, Azione azioneNo,
                 float altezza);
    // Shows a message with one button: `pulsanteOk` when `secondoPulsante`, else `pulsanteAnnulla`.
    // The panel keeps the size the last question gave it.
    void messaggio(const std::string& testoDialogo, Azione azione, bool secondoPulsante);
    // Hides the panel.
    void chiudi();

    // Forgets the remembered panel (tests).
    static void dimenticaIstanza();

private:
    static Ref<ModalPanel>& istanza();
    // Replaces the button's code listeners by `azione` followed by the closing of this opening.
    void collega(Button* pulsante, const char* campo, Azione azione);
    void mostraPannello();
    void scriviTesto(const std::string& testoDialogo);
    static void mostra(Button* pulsante, bool visibile);
    void segnalaMancante(const char* campo) const;

    // Counts the openings, so that an action which opens the dialog again keeps it open.
    unsigned aperture_ = 0;
};

}  // namespace zv
