/*
 * Prepares the hangar page once at start and then only answers button presses. `start` finds the
 * objects, hides the score and splits on the mode: the endless mode goes on to `mostraInfinito`,
 * the other mode just loses its start button. No mode flag is kept; `perInfinito` compares the
 * global scene-to-load string each time, so that string has to stay unchanged while the page is
 * open.
 */
#include "screens/Hangar.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {
namespace {

// One field list for both directions: `read` passes a mutable ship and `write` a const one, which
// is why the record type is a template parameter. A field added here is both loaded and stored.
template <class R, class F>
void campiNave(R& n, F&& f) {
    f("Nome", n.Nome);
    f("Energia", n.Energia);
    f("Descrizione", n.Descrizione);
    f("DescrizioneSparo", n.DescrizioneSparo);
}

GameObject* trova(std::string_view nome) {
    GameObject* go = GameObject::find(nome);
    if (!go) Log::error("Hangar: no \"" + std::string(nome) + "\" in the scene");
    return go;
}

void mostra(const Ref<GameObject>& go, bool visibile) {
    if (go) go->setActive(visibile);
}

void scriviTesto(const Ref<GameObject>& go, const std::string& testo) {
    if (Text* t = go ? go->getComponent<Text>() : nullptr) t->text = testo;
}

}  // namespace

bool Hangar::perInfinito() {
    return CaricamentoLivello::scenaDaCaricare == "inf-Liv";
}

// Zero and negative scores both count as none. The culture is fixed, so the grouping does not
// follow the game's language.
std::string Hangar::scrittaPunteggio(std::int64_t punteggio) {
    if (punteggio <= 0) return "N.A.";
    return text::formatInteger(punteggio, "N0", text::Culture::byName("de"));
}

void Hangar::start() {
    Time::setTargetFrameRate(60);
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (GameObject* go = trova("Indietro")) bottoneIndietro = go->getComponent<Button>();
    if (GameObject* go = trova("btnInizia")) bottoneInizia = go->getComponent<Button>();
    if (bottoneIndietro) collega(bottoneIndietro->onClick, *this, &Hangar::indietro);
    barra = trova("Barra");
    etichetta = trova("Label");
    etichettaPunteggio = trova("LabelPunteggio");
    fondoPunteggio = trova("FondoPunteggio");
    // Hidden in both modes first; `mostraInfinito` shows them again.
    mostra(etichettaPunteggio, false);
    mostra(fondoPunteggio, false);
    if (!perInfinito()) {
        if (bottoneInizia) bottoneInizia->gameObject().setActive(false);
        return;
    }
    mostraInfinito();
}

void Hangar::mostraInfinito() {
    if (barra) {
        // Only x is kept from the scene.
        const Vec3 p = barra->transform().localPosition();
        barra->transform().setLocalPosition({p.x, 152, 0});
    }
    scriviTesto(etichetta, Localization::instance().get("Hangar.label") + " ");
    mostra(etichettaPunteggio, true);
    mostra(fondoPunteggio, true);
    // Without a save manager the score passed is 0, which reads "N.A.".
    scriviTesto(etichettaPunteggio, scrittaPunteggio(salvataggi ? salvataggi->record.MigliorePunteggioModInfinita : 0));
    if (bottoneInizia) collega(bottoneInizia->onClick, *this, &Hangar::inizia);
}

void Hangar::indietro() {
    SceneManager::loadScene(perInfinito() ? "Start" : "Livelli");
}

void Hangar::inizia() {
    // Sets no target itself: the button is connected only when the scene-to-load string already
    // names the endless level.
    SceneManager::loadScene("Caricamento");
}

void FieldTraits<Hangar::Nave>::read(Hangar::Nave& v, const Json& j, LoadContext& ctx) {
    readMembers(
        v, j, ctx, [](auto& n, auto&& f) { campiNave(n, f); }, "a ship of the catalogue");
}

Json FieldTraits<Hangar::Nave>::write(const Hangar::Nave& v) {
    return writeMembers(v, [](const auto& n, auto&& f) { campiNave(n, f); });
}

}  // namespace zv
