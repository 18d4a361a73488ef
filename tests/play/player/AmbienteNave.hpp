// The ship under the thumb with one model "Astro1" (energy 10), and the HUD objects its damage
// handler and bars look up: "CanvasScreen" with "Vite", "Countdown", "GameOver", "BarraEnergia"
// and "BarraScudo". The level manager is asleep and knows the ship.
#pragma once
#include "../AmbienteGioco.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "play/player/GestioneBarraScudo.hpp"
#include "play/player/GestoreDanno.hpp"
#include "play/player/InputManager.hpp"
#include "play/player/Trasformatore.hpp"

namespace zv::test {

class AmbienteNave : public AmbienteGioco {
protected:
    AmbienteNave() {
        gestore = gameController();
        h.create("Main Camera")->transform().setPosition({0, 10, -10});
        GameObject* pollice = h.create("Pollice");
        addormentato<InputManager>(pollice);
        nave = h.create("PlayerShip", pollice);
        nave->setLayer(8);
        conSprite(nave);
        nave->addComponent<DatiModelloAstronave>();
        nave->addComponent<Trasformatore>()->modelloForzato = "Astro1";
        h.create("Fiamma", nave);
        GameObject* modello = h.create("Astro1", nave);
        modello->addComponent<DatiModelloAstronave>()->energia = 10;
        modello->setActive(false);
        gestore->astronave = nave;

        GameObject* canvas = h.create("CanvasScreen");
        vite = testo("Vite", canvas);
        countdown = testo("Countdown", canvas);
        Text* go = testo("GameOver", canvas);
        gameOver = &go->gameObject();
        gameOver->setActive(false);
        GameObject* scudo = h.create("BarraScudo", canvas);
        barraScudo = scudo->addComponent<GestioneBarraScudo>();
        riempimentoScudo = scudo->addComponent<Image>();
        barraScudo->riempimento = riempimentoScudo;
        GameObject* energia = h.create("BarraEnergia", canvas);
        barra = energia->addComponent<GestioneBarraEnergia>();
        riempimento = energia->addComponent<Image>();
        barra->riempimento = riempimento;
        barra->barraScudo = scudo;
    }

    // Adds the damage handler and lets its start run.
    GestoreDanno* avvia(std::int32_t viteIniziali = 3) {
        danno = nave->addComponent<GestoreDanno>();
        danno->vite = viteIniziali;
        h.frames(1);
        return danno;
    }

    Gestore* gestore = nullptr;
    GameObject* nave = nullptr;
    GameObject* gameOver = nullptr;
    Text* vite = nullptr;
    Text* countdown = nullptr;
    GestioneBarraEnergia* barra = nullptr;
    GestioneBarraScudo* barraScudo = nullptr;
    Image* riempimento = nullptr;
    Image* riempimentoScudo = nullptr;
    GestoreDanno* danno = nullptr;
};

}  // namespace zv::test
