/*
 * Builds the brick wall from pooled objects and keeps its score and the level's count of broken
 * bricks. avviaMuro fixes the height and clears the points before costruisciMuro works out cell
 * size, scale and offset, which posizioneMattone and rimettiAnuovo then read. The end comes by two
 * routes: the last brick of a full count gives the bonus life, and chiudiMattoncini schedules the
 * score message.
 */
#include "play/minigames/Mattoncini.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Transform.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/minigames/GestioneStanghetta.hpp"
#include "play/player/GestoreDanno.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

Mattoncini* Mattoncini::diScena() {
    GameObject* gc = GameObject::find("GameController");
    return gc ? gc->getComponent<Mattoncini>() : nullptr;
}

void Mattoncini::start() {
    trova();
}

void Mattoncini::trova() {
    if (!tabellone) tabellone = GameObject::find("Tabellone");
    if (!nave) nave = GameObject::find("Pollice/PlayerShip");
    if (!paletta) paletta = GestioneStanghetta::paletta();
}

void Mattoncini::avviaMuro(float y) {
    // altezzaMuro is 0 at rest, so a call with height 0 builds nothing.
    if (y == altezzaMuro) return;
    altezzaMuro = y;
    punteggioMattoni = 0;
    costruisciMuro();
}

// With the default 5 x 2 grid of 4 rows and 8 columns, a cell is 0.625 x 0.5 and the offset is
// (-2.1875, -0.75). Brick (0, 0) then stands 2.1875 left of this object and 0.25 above
// altezzaMuro, and brick (3, 7) 2.1875 right and 1.75 above.
Vec3 Mattoncini::posizioneMattone(int riga, int colonna) const {
    const float x = dimensioneCella.x * static_cast<float>(colonna) + gridOffset.x + transform().position().x;
    const float y =
        dimensioneCella.y * static_cast<float>(riga) + gridOffset.y + altezzaMuro + dimensioneCella.y * gridSize.y;
    return {x, y, 0};
}

void Mattoncini::costruisciMuro() {
    GameObject* modello = modelloMattone.get();
    const auto* sr = modello ? modello->getComponent<SpriteRenderer>() : nullptr;
    // Checking rows and cols here also protects the divisions below from zero.
    if (!sr || !sr->sprite || rows <= 0 || cols <= 0) {
        Log::error("Mattoncini: no brick template with a sprite, or an empty grid; no wall is built");
        return;
    }
    cellSprite = sr->sprite;
    dimensioneCella = {gridSize.x / static_cast<float>(cols), gridSize.y / static_cast<float>(rows)};
    const Vec2 misura = cellSprite->size();
    // Scales the sprite to fill its cell: a sprite 1.25 wide in a 0.625 cell gets 0.5. A sprite
    // without size on an axis keeps scale 1.
    scalaCella = {misura.x > 0 ? dimensioneCella.x / misura.x : 1, misura.y > 0 ? dimensioneCella.y / misura.y : 1};
    gridOffset = {dimensioneCella.x / 2 - gridSize.x / 2, dimensioneCella.y / 2 - gridSize.y / 2};
    for (int r = 0; r < rows; ++r) {
        const Color colore = coloriRighe.empty()
                                 ? Color::white()
                                 : coloriRighe[static_cast<std::size_t>(indiceColore) % coloriRighe.size()];
        for (int c = 0; c < cols; ++c)
            if (GameObject* m = ObjectPoolSystem::Spawn(modello, posizioneMattone(r, c), Quat{})) {
                m->transform().setParent(nullptr, true);
                rimettiAnuovo(*m, colore);
            }
        // The index moves once per row and outlives the wall. With three colours, four rows take
        // 0, 1, 2, 0 and the next wall starts at 1.
        if (!coloriRighe.empty()) indiceColore = (indiceColore + 1) % static_cast<std::int32_t>(coloriRighe.size());
    }
}

void Mattoncini::rimettiAnuovo(GameObject& mattone, const Color& colore) const {
    mattone.transform().setLocalScale({scalaCella.x, scalaCella.y, 1});
    if (auto* sr = mattone.getComponent<SpriteRenderer>()) {
        sr->sprite = cellSprite;
        sr->color = colore;
    }
    if (auto* a = mattone.getComponent<Animator>(); a && !a->enabled()) a->setEnabled(true);
}

void Mattoncini::mattoneDistrutto() {
    ++mattoniDistrutti;
    // The count is not cleared between walls, and equality lets the bonus come once, at the 32nd
    // brick with the default grid.
    if (mattoniDistrutti == rows * cols) vitaBonus();
}

void Mattoncini::vitaBonus() {
    trova();
    if (auto* danno = nave ? nave->getComponent<GestoreDanno>() : nullptr) {
        danno->vite += 1;
        danno->aggiornaTestoVite();
    }
    if (GameObject* canvas = GameObject::find("CanvasScreen"))
        if (Transform* v = canvas->transform().find("VitaBonus")) v->gameObject().setActive(true);
    if (auto* s = paletta ? paletta->getComponent<GestioneStanghetta>() : nullptr) s->SpegniPot();
}

void Mattoncini::chiudiMattoncini() {
    if (punteggioMattoni > 0) invoke("mostraPunteggioMattoni", ritardoPunteggio);
}

void Mattoncini::mostraPunteggioMattoni() {
    // Cleared before the board is looked up, so the height is free for a new wall even when there
    // is no board.
    altezzaMuro = 0;
    trova();
    auto* board = tabellone ? tabellone->getComponent<UsaTabellone>() : nullptr;
    if (!board) return;
    board->mostraMessaggio(
        Localization::instance().get("Livello.PunteggioMattoni") + "<br>" + text::floatToString(punteggioMattoni) + "!",
        0, true, false);
}

}  // namespace zv
