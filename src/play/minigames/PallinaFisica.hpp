// A ball of the bricks minigame: a pooled dynamic body on layer 25 with a circle collider and a
// shot damage component, so the bricks it strikes take its damage.
//
// Every spawn starts it over: it sets off diagonally down at `velocita` per axis, after
// `attesaIngresso` s enters for `durataIngresso` s at `velocitaIngresso` per axis down-right with
// its collider off (it passes through the wall on its way in), then plays at `velocita` per axis
// down-right. A ball that slows below 0.5 is relaunched. The paddle sends it up by where it struck
// (straight up at the centre, sideways towards the edges); near-flat runs along the side walls and
// near-vertical ones on the top wall or a brick get a tiny push so that it cannot bounce in one line
// for ever. Once the paddle has gone, its next contact fades it out 4 s later ("Sfumatura2", whose
// end gives it back through the removal helper, where it counts as lost).
// Times are game seconds.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class AudioClip;
class AudioSource;
class Rigidbody2D;

class PallinaFisica : public Component {
public:
    static constexpr float velocitaMinima = 0.5f;
    static constexpr float spintaPaletta = 1.5f;
    static constexpr float sogliaVerticale = 1.5f;    // side walls: |vy| within it gets a push
    static constexpr float sogliaOrizzontale = 0.1f;  // top wall and bricks: |vx| within it gets a push
    static constexpr float spinta = 0.01f;
    static constexpr float attesaUscita = 4;

    float velocitaIngresso = 2;
    float velocita = 4;
    float attesaIngresso = 0.5f;
    float durataIngresso = 2;
    std::shared_ptr<AudioClip> suonoRimbalzo;
    float volumeRimbalzo = 1;
    Ref<GameObject> stanghetta;
    bool uscitaPrevista = false;

    Ref<Rigidbody2D> corpo;
    Ref<AudioSource> sorgenteSuoni;

    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(Collision2D& collisione) override;

    void iniziaIngresso();
    void fineIngresso();
    void sfumaPallina();

private:
    void impostaVelocita(Vec2 v);
    void collider(bool acceso);
};

}  // namespace zv
