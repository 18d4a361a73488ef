/*
 * Turns an award into a score change and then, where allowed, into a popup. `mostraPunti` finds
 * its collaborators, credits the counter, makes room, spawns the template and has `riempi` write
 * the text. Crediting comes first, so a null object, a missing template or a failed spawn costs
 * the popup but not the points.
 */
#include "play/hud/MostraPuntoIngame.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Text.hpp"
#include "platform/data/Resources.hpp"
#include "platform/ui/Text.hpp"
#include "play/hud/Score.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/QuantiOggettiIstanzEffettivi.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

namespace {
constexpr const char* kModelloPunto = "Prefabbricati/UIWorld/ContenitorePuntoC64";
constexpr std::int32_t kMaxPopup = 5;
constexpr std::int32_t kDimensionePredefinita = 85;
constexpr std::int32_t kPuntiGrassetto = 500;
}  // namespace

void MostraPuntoIngame::start() {
    trova();
}

// Reached from both `start` and `mostraPunti`, whichever runs first. The flag goes up before the
// lookups, so a failed one is not tried again. `maxPopup` is overwritten here: a value set before
// this call is lost, one set after it holds.
void MostraPuntoIngame::trova() {
    if (trovato_) return;
    trovato_ = true;
    gestore = Gestore::diScena();
    if (gestore && !gestore->modelloPunto) gestore->modelloPunto = Resources::load<GameObject>(kModelloPunto);
    maxPopup = kMaxPopup;
    score = Score::diScena();
}

// 7 gives "+07" and 10 gives "10". With a caption the plus and the padding are dropped: 7 with
// "Bonus" gives "7", a line break and "Bonus".
std::string MostraPuntoIngame::testoPunti(std::int32_t punti, const std::string& testo) {
    if (!testo.empty()) return std::to_string(punti) + "\n" + testo;
    if (punti < 10) return "+" + text::format("{0:00}", punti);
    return std::to_string(punti);
}

void MostraPuntoIngame::mostraPunti(GameObject* oggetto, std::int32_t punti, const std::string& testo,
                                    std::int32_t dimensione) {
    // Zero and negative amounts end here and touch neither the counter nor the popups.
    if (punti < 1) return;
    trova();
    if (score) score->aggiungiPunti(punti);
    if (senzaPopup || !oggetto) return;
    // Comes before the spawn, so the new popup is neither counted nor picked for removal.
    liberaPosto();
    GameObject* modello = gestore ? gestore->modelloPunto.get() : nullptr;
    if (!modello) {
        Log::error(std::string("MostraPuntoIngame: no popup template \"") + kModelloPunto + "\"");
        return;
    }
    GameObject* popup = ObjectPoolSystem::Spawn(modello, oggetto->transform().position(), Quat{});
    if (!popup) return;
    if (GameObject* tela = GameObject::findWithTag("CanvasWorld"))
        popup->transform().setParent(&tela->transform(), true);
    QuantiOggettiIstanzEffettivi::censisci(modello, gestore.get());
    ultimoPopup = popup;
    riempi(*popup, punti, testo, dimensione);
}

void MostraPuntoIngame::liberaPosto() {
    // Rebuilt from the scene by tag on every call, so popups that ended by themselves need no
    // bookkeeping here.
    popupPresenti.clear();
    for (GameObject* go : GameObject::findGameObjectsWithTag("Punto")) popupPresenti.emplace_back(go);
    // At or above the limit (never only at it), so the count cannot creep past it.
    if (static_cast<std::int32_t>(popupPresenti.size()) >= maxPopup && !popupPresenti.empty())
        UtilitaOggetti::DistruggiOggetto(popupPresenti.front().get(), false, false);
}

void MostraPuntoIngame::riempi(GameObject& popup, std::int32_t punti, const std::string& testo,
                               std::int32_t dimensione) {
    Text* t = popup.getComponentInChildren<Text>(true);
    testoPopup = t;
    if (!t) {
        Log::error("MostraPuntoIngame: the popup \"" + popup.name() + "\" has no Text");
        return;
    }
    t->text = testoPunti(punti, testo);
    t->fontSize = dimensione != 0 ? dimensione : kDimensionePredefinita;
    t->fontStyle = punti >= kPuntiGrassetto ? FontStyle::Bold : FontStyle::Normal;
}

// The anchor only has to last through the call: `mostraPunti` reads its position and never makes
// it the popup's parent.
void MostraPuntoIngame::mostraPuntiInPosizione(Vec3 posizione, std::int32_t punti, const std::string& testo,
                                               std::int32_t dimensione) {
    GameObject* ancora = gameObject().scene().createObject("AncoraPunti");
    ancora->transform().setPosition(posizione);
    mostraPunti(ancora, punti, testo, dimensione);
    gameObject().scene().destroy(ancora);
}

}  // namespace zv
