#include "screens/EsciCover.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

void EsciCover::inizializza() {
    trovaSalvataggi();
    copriSchermo();
    if (avviaDirettamente()) return;
    mostraCover();
}

void EsciCover::trovaSalvataggi() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    // Without a record there is no start mode to honour: show the cover and go to the menu.
    if (!salvataggi) Log::error("EsciCover: no save manager in the scene; the cover goes to the menu");
}

void EsciCover::copriSchermo() {
    GameObject* canvas = GameObject::find("Canvas");
    Transform* t = canvas ? canvas->transform().find("Nero") : nullptr;
    nero = t ? &t->gameObject() : nullptr;
    if (nero)
        nero->setActive(true);
    else
        Log::error("EsciCover: \"Canvas\"/\"Nero\" is missing");
}

bool EsciCover::avviaDirettamente() {
    if (!salvataggi) return false;
    const Persistenti& p = salvataggi->record;
    // A level that is not in this build (an old or damaged save) would leave the player on a
    // black screen: the cover is shown instead.
    auto inBuild = [](const std::string& scena) {
        if (SceneManager::isInBuild(scena)) return true;
        Log::error("EsciCover: start level \"" + scena + "\" is not in the build; showing the cover");
        return false;
    };
    if (p.TipoAvvio == 2 && inBuild("inf-Liv")) {
        // The endless level and the hangar after it read the endless mode from this string.
        CaricamentoLivello::scenaDaCaricare = "inf-Liv";
        SceneManager::loadScene("inf-Liv");
        return true;
    }
    if (p.TipoAvvio == 1 && p.UltimoLivelloGiocato && !p.UltimoLivelloGiocato->empty() &&
        inBuild(*p.UltimoLivelloGiocato)) {
        SceneManager::loadScene(*p.UltimoLivelloGiocato);
        return true;
    }
    return false;
}

void EsciCover::mostraCover() {
    if (nero) nero->setActive(false);
    Time::setTargetFrameRate(30);
    if (Text* testo = testoVersione ? testoVersione->getComponent<Text>() : nullptr)
        testo->text = "Versione " + DeviceInfo::appVersion();
    else
        Log::error("EsciCover: no version label on testoVersione");
    if (Button* b = pulsanteCover ? pulsanteCover->getComponent<Button>() : nullptr)
        collega(b->onClick, *this, &EsciCover::chiudiCover);
    else
        Log::error("EsciCover: no button on pulsanteCover; the cover closes on its timer only");
    invoke("chiudiCover", ritardoMenu);
    if (salvataggi) salvataggi->carica();
}

void EsciCover::chiudiCover() {
    gameObject().setActive(false);
    invoke("vaiAlMenu", 0.1f);
}

void EsciCover::vaiAlMenu() {
    SceneManager::loadScene("Start");
}

}  // namespace zv
