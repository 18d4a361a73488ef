// Damage, hit points and homing target of every shot, the player's (layers 12, 16, 23, 25) and the
// enemies' (layer 14). The handlers of what a shot strikes read its `danno`; this component spends
// the shot's hit points at contacts (trigger contacts, or particle hits for a particle-system shot)
// and, in the frame after the last one, shows its death effects once and removes it.
//
// Shots are pooled: `reimposta` (called by the destroy-or-return helper) restores hit points, damage
// and target, and a pending white-flash restore is cancelled when the shot goes back to the pool.
#pragma once
#include <memory>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Material.hpp"
#include "state/pool/PoolableComponent.hpp"

namespace zv {

class ParticleSystem;

class GestoreDannoSparo : public PoolableComponent {
public:
    static constexpr int kStratoNonRimosso = 16;   // player shot the screen edge does not remove
    static constexpr int kStratoNeutralizza = 17;  // shot-neutralising zone
    static constexpr int kStratoScudo = 18;        // bullet-cancelling shield: it sets the damage itself

    bool indistruttibile = false;  // no death from hit points
    std::string effettoImpatto1;   // particle-effect names (under "Prefabbricati/Particellari/")
    std::string effettoImpatto2;
    std::string filtroImpatto;  // death effects only when the last object touched has this in its name
    bool nonOrientareEffetti = false;
    bool scalaEffettiZero = false;
    int puntiVita = 1;          // contacts the shot still survives
    Ref<GameObject> bersaglio;  // homing target: while set, only it takes hit points
    int puntiVitaIniziali = 1;
    float danno = 1;  // 0 after touching a layer-17 zone, until recycled
    float dannoIniziale = 1;
    bool colpisceFuoriVista = false;  // also hits enemies not yet in view
    bool lampeggiaAlColpo = false;    // the sprite flashes white for 0.1 s at a contact
    std::string filtroLampo;
    bool inoltraCollisioni = false;  // solid collisions count as trigger contacts
    std::shared_ptr<Material> materialeNormale;
    std::shared_ptr<Material> materialeBianco;
    float distanzaEffetto = 0;  // particle-hit effects sit this far out along the surface normal
    Vec3 puntoContatto{};
    std::string ultimoContatto;

    // Removes the shot through the destroy-or-return helper; a layer-16 shot is never removed here.
    void Die();
    void reimposta();
    void ripristinaMateriale();

    void start() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& altro) override;
    void onCollisionEnter2D(Collision2D& collisione) override;
    void onParticleCollision(GameObject& altro) override;
    void OnDespawn() override;

private:
    void contatto(Collider2D& altro);
    void spendiPuntoVita(const GameObject& colpito);
    void effettiMorte();
    void effettiImpatto(GameObject& colpito);
    GameObject* istanziaEffetto(const std::string& nome, Vec3 posizione, float scala);

    Ref<ParticleSystem> particellare_;
    bool morto_ = false;  // death effects shown and removal asked for: not again until recycled
};

}  // namespace zv
