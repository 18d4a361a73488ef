/*
 * Turns a scrollbar position into a chosen ship. `start` gathers the objects, empties the texts
 * and puts the bar at the stored model; from then on `update` does the work each frame. It
 * rebuilds the snap values, sets or follows `obiettivo`, asks `cartaCon` which card holds it, and
 * passes that card to the texts, the choice and the scaling. The saved `modelloAstronave` doubles
 * as the memory of the last choice: a held card that differs from it is what triggers typing,
 * saving and sound.
 */
#include "screens/HangarSwift.hpp"

#include <cmath>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "platform/ui/Text.hpp"
#include "play/enemies/EseguiAnimSettaggi.hpp"
#include "screens/Hangar.hpp"
#include "screens/MacchinaDaScrivere.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {
namespace {

constexpr float kLarghezzaCarta = 242;  // the canvas width less this is shared by the two margins
constexpr float kSestoPerModello = 0.16666667f;
// Applied per frame and not scaled by elapsed time, so the easing runs faster at a higher frame
// rate. A tenth of the way is still left after about 22 frames.
constexpr float kPasso = 0.1f;  // share of the remaining way covered each frame

// An object under "Canvas" by path, active or not.
GameObject* sottoCanvas(std::string_view percorso) {
    GameObject* canvas = GameObject::find("Canvas");
    Transform* t = canvas ? canvas->transform().find(percorso) : nullptr;
    if (!t) Log::error("HangarSwift: no \"Canvas/" + std::string(percorso) + "\" in the scene");
    return t ? &t->gameObject() : nullptr;
}

Text* testoDi(const Ref<GameObject>& go) {
    return go ? go->getComponent<Text>() : nullptr;
}

void mostra(const Ref<GameObject>& go, bool visibile) {
    if (go) go->setActive(visibile);
}

void scrivi(const Ref<GameObject>& go, const std::string& testo) {
    if (auto* m = go ? go->getComponent<MacchinaDaScrivere>() : nullptr) m->scrivi(testo);
}

Vec3 verso(Vec3 da, Vec3 a) {
    return da + (a - da) * kPasso;
}

}  // namespace

// The objects must be found before the texts are emptied, since `testi` lists the references
// found. The emptied name is also what makes `update` type the stored ship's texts on opening,
// when the held card equals the saved one and no change would trigger it.
void HangarSwift::start() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    trovaOggetti();
    svuotaTesti();
    impostaMargini();
    mostraNaviDisponibili();
    const std::int32_t scelto = salvataggi ? salvataggi->record.modelloAstronave : 0;
    if (scelto > 0) {
        // Model 3 gives 0.5, the snap value of the fourth of seven cards. Bar and target are set
        // together, so the view opens on the card instead of easing across to it. Model 0 needs no
        // step, because `obiettivo` begins at 0.
        obiettivo = static_cast<float>(scelto) * kSestoPerModello;
        if (barraScorrimento) barraScorrimento->setValue(obiettivo);
    }
}

void HangarSwift::trovaOggetti() {
    okScelta = sottoCanvas("Scroll View/Viewport/Ok");
    testoNome = sottoCanvas("Barra/NomeAstronave");
    testoEnergia = sottoCanvas("Barra/EnergiaAstronave");
    testoDescrizione = sottoCanvas("Barra/DescAstronave");
    testoSparo = sottoCanvas("Barra/DescSparo");
    if (GameObject* go = GameObject::find("OrigineAudioSuoni")) sorgenteSuoni = go->getComponent<AudioSource>();
    if (GameObject* canvas = GameObject::find("Canvas")) hangar = canvas->getComponent<Hangar>();
    frecciaSinistra = sottoCanvas("FrecciaL");
    frecciaDestra = sottoCanvas("FrecciaR");
    if (!hangar) Log::error("HangarSwift: no Hangar catalogue on \"Canvas\"");
}

void HangarSwift::impostaMargini() {
    GameObject* canvas = GameObject::find("Canvas");
    auto* rt = canvas ? canvas->getComponent<RectTransform>() : nullptr;
    auto* fila = getComponent<HorizontalLayoutGroup>();
    if (!rt || !fila) return;
    // Half of what is left beside one card, so that the first and the last card can stand in the middle.
    const int margine = static_cast<int>((rt->size().x - kLarghezzaCarta) / 2);
    // A canvas 1080 wide gives (1080 - 242) / 2 = 419 on each side; a fraction is cut off.
    fila->paddingLeft = fila->paddingRight = margine;
}

void HangarSwift::svuotaTesti() {
    // A text object that is missing, or has no Text, counts as empty.
    bool vuoti = true;
    for (const auto& go : testi())
        if (Text* t = testoDi(go)) vuoti = vuoti && t->text.empty();
    if (vuoti) return;
    for (const auto& go : testi())
        if (Text* t = testoDi(go)) t->text.clear();
}

void HangarSwift::mostraNaviDisponibili() {
    // The first two cards are skipped and keep the look the scene gave them.
    for (int i = 2; i < transform().childCount(); ++i) {
        GameObject& carta = transform().child(i)->gameObject();
        if (auto* im = carta.getComponent<Image>()) im->color = Color(1, 1, 1, 1);
        if (Transform* disponibile = carta.transform().child(0)) disponibile->gameObject().setActive(true);
        if (Transform* bloccata = carta.transform().child(1)) bloccata->gameObject().setActive(false);
    }
}

// With seven cards the step is 0.1667 and half of it 0.0833, so card 2, at 0.3333, holds values
// between 0.25 and 0.4167. The outer windows reach past the ends: a bar pulled slightly below 0 or
// above 1 still belongs to the first or last card. Fewer than two snap values, as before the first
// `update`, give -1.
int HangarSwift::cartaCon(float valore) const {
    if (posizioni.size() < 2) return -1;
    const float meta = (posizioni[1] - posizioni[0]) * 0.5f;
    for (std::size_t i = 0; i < posizioni.size(); ++i)
        if (posizioni[i] - meta < valore && valore < posizioni[i] + meta) return static_cast<int>(i);
    return -1;
}

void HangarSwift::update() {
    const int carte = transform().childCount();
    // Two cards are also the least for which the division by `carte - 1` below is defined.
    if (carte < 2 || !barraScorrimento) return;  // nothing to choose between
    const float passo = 1.0f / static_cast<float>(carte - 1);
    posizioni.resize(static_cast<std::size_t>(carte));
    for (int i = 0; i < carte; ++i) posizioni[static_cast<std::size_t>(i)] = passo * static_cast<float>(i);

    const bool dito = Input::getMouseButton(0);
    const float valore = barraScorrimento->value();
    // While the finger is up `obiettivo` stays put and only the bar moves, so easing cannot carry
    // the target into a neighbour's window. Released at 0.40, the bar heads for card 2 at 0.3333
    // and stands at about 0.3933 after one frame.
    if (dito) {
        obiettivo = valore;
    } else if (int c = cartaCon(obiettivo); c >= 0) {
        barraScorrimento->setValue(valore + (posizioni[static_cast<std::size_t>(c)] - valore) * kPasso);
    }

    // Looked up again because the finger may have just moved the target. With no card held,
    // arrows, texts, choice and scales all stay as they are.
    const int c = cartaCon(obiettivo);
    if (c < 0) return;
    if (dito) {
        mostra(frecciaSinistra, false);
        mostra(frecciaDestra, false);
    } else {
        // Read before `scegli` changes it, so the arrows match a new choice one frame later. Once
        // the choice is stored, the two values agree and the following frames neither type nor
        // save again.
        const std::int32_t scelto = salvataggi ? salvataggi->record.modelloAstronave : 0;
        aggiornaFrecce(scelto, carte);
        if (c != scelto || nomeDaScrivere()) scriviTesti(c);
        if (c != scelto) scegli(c);
    }
    // Runs with the finger down too, so the cards grow and shrink during the drag, before anything
    // is chosen.
    scala(c);
}

void HangarSwift::aggiornaFrecce(int scelto, int carte) {
    mostra(frecciaSinistra, scelto > 0);
    mostra(frecciaDestra, scelto < carte - 1);
}

bool HangarSwift::nomeDaScrivere() const {
    // Empty and not being typed: the first step of typing shows the empty text too, and typing it
    // again every frame would run the routines side by side.
    const Text* t = testoDi(testoNome);
    const auto* m = testoNome ? testoNome->getComponent<MacchinaDaScrivere>() : nullptr;
    return t && t->text.empty() && (!m || m->testoCompleto.empty());
}

// Cards come from the scene's children and ships from the catalogue, so their numbers can differ;
// the index is checked first, and a card without a ship leaves the texts unchanged. Name and
// energy are a localized label plus the ship's own value, while the other two fields are
// themselves localization keys.
void HangarSwift::scriviTesti(int carta) {
    if (!hangar || carta >= static_cast<int>(hangar->navi.size())) {
        Log::error("HangarSwift: the catalogue has no ship for card " + std::to_string(carta));
        return;
    }
    const Hangar::Nave& nave = hangar->navi[static_cast<std::size_t>(carta)];
    Localization& loc = Localization::instance();
    scrivi(testoNome, loc.get("Menu.Nome") + " " + nave.Nome);
    scrivi(testoEnergia, loc.get("Menu.Energia") + " " + std::to_string(nave.Energia));
    scrivi(testoDescrizione, loc.get(nave.Descrizione));
    scrivi(testoSparo, loc.get(nave.DescrizioneSparo));
}

// The record is changed before `salva`, so that the save includes the new model. The badge is made
// active before its animation is started. Without a save manager nothing happens here, badge and
// sound included.
void HangarSwift::scegli(int carta) {
    if (!salvataggi) return;
    salvataggi->record.modelloAstronave = carta;
    salvataggi->salva();
    mostra(okScelta, true);
    if (auto* anim = okScelta ? okScelta->getComponent<EseguiAnimSettaggi>() : nullptr) anim->eseguiAnimazione();
    suonaClip(suonoScelta, volumeScelta);
}

// A card at half size that becomes the held one goes 0.5, 0.55, 0.595 and so on towards 1. Depth
// aims at 1 for every card.
void HangarSwift::scala(int carta) {
    for (int i = 0; i < transform().childCount(); ++i) {
        Transform* t = transform().child(i);
        const Vec3 meta = i == carta ? Vec3{1, 1, 1} : Vec3{0.5f, 0.5f, 1};
        t->setLocalScale(verso(t->localScale(), meta));
    }
}

void HangarSwift::suonaClip(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (sorgenteSuoni && sorgenteSuoni->enabled() && clip) sorgenteSuoni->playOneShot(clip, volume);
}

}  // namespace zv
