#include "play/weapons/GestoreDannoSparo.hpp"

#include <vector>

#include "fx/RisorseFx.hpp"
#include "platform/core/Transform.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"

namespace zv {

namespace {
constexpr float kDurataLampo = 0.1f;

bool contiene(const std::string& testo, const std::string& parte) {
    return parte.empty() || testo.find(parte) != std::string::npos;
}

GameObject* naveDelLivello() {
    GameObject* gc = GameObject::find("GameController");
    Gestore* g = gc ? gc->getComponent<Gestore>() : nullptr;
    return g ? g->astronave.get() : nullptr;
}
}  // namespace

void GestoreDannoSparo::start() {
    particellare_ = getComponent<ParticleSystem>();
    puntiVitaIniziali = puntiVita;
    dannoIniziale = danno;
    if (auto* sr = getComponent<SpriteRenderer>()) materialeNormale = sr->material;
    if (lampeggiaAlColpo) materialeBianco = caricaMaterialeBianco(gameObject().name());
}

void GestoreDannoSparo::Die() {
    if (gameObject().layer() == kStratoNonRimosso) return;
    UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
}

void GestoreDannoSparo::reimposta() {
    bersaglio.reset();
    puntiVita = puntiVitaIniziali;
    danno = dannoIniziale;
    morto_ = false;
}

void GestoreDannoSparo::ripristinaMateriale() {
    if (auto* sr = getComponent<SpriteRenderer>(); sr && materialeNormale) sr->material = materialeNormale;
}

// A shot reused from the pool must not turn back to normal (or white) on a timer of its last life.
void GestoreDannoSparo::OnDespawn() {
    cancelInvoke();
    ripristinaMateriale();
    morto_ = false;
}

void GestoreDannoSparo::onTriggerEnter2D(Collider2D& altro) {
    contatto(altro);
}

void GestoreDannoSparo::onCollisionEnter2D(Collision2D& collisione) {
    if (inoltraCollisioni && collisione.collider) contatto(*collisione.collider);
}

// A neutralising zone takes the shot's damage, not its hit points: the shot flies on through it. A
// shield leaves both to itself (it cancels the damage or lets the bullet by), and the shot flies on
// to whatever it guards.
void GestoreDannoSparo::contatto(Collider2D& altro) {
    GameObject& o = altro.gameObject();
    const bool zonaNeutra = o.layer() == kStratoNeutralizza;
    const bool attraversa = zonaNeutra || o.layer() == kStratoScudo;
    if (zonaNeutra) danno = 0;
    ultimoContatto = o.name();
    puntoContatto = altro.transform().position();
    if (lampeggiaAlColpo && contiene(o.name(), filtroLampo) && materialeBianco) {
        if (auto* sr = getComponent<SpriteRenderer>()) {
            sr->material = materialeBianco;
            invoke("ripristinaMateriale", kDurataLampo);
        }
    }
    if (!attraversa) spendiPuntoVita(o);
}

void GestoreDannoSparo::spendiPuntoVita(const GameObject& colpito) {
    if (GameObject* b = bersaglio.get(); b && b != &colpito) return;
    --puntiVita;
}

// Only a shot that is itself a particle system handles particle hits; the hit object hears of the same
// hit with the stream as argument and ignores it here.
void GestoreDannoSparo::onParticleCollision(GameObject& altro) {
    if (!particellare_) return;
    effettiImpatto(altro);
    spendiPuntoVita(altro);
    if (puntiVita <= 0) Die();
}

// A hit reported without a collision event has no point to show the effects at: they are left out.
void GestoreDannoSparo::effettiImpatto(GameObject& colpito) {
    const std::vector<ParticleCollisionEvent> eventi = particellare_->collisionEvents(colpito);
    if (eventi.empty()) return;
    const Vec3 p{eventi.front().intersection.x, eventi.front().intersection.y, 0};
    const Vec3 n{eventi.front().normal.x, eventi.front().normal.y, 0};
    for (const std::string* nome : {&effettoImpatto1, &effettoImpatto2})
        if (GameObject* e = istanziaEffetto(*nome, p + n * distanzaEffetto, 1)) e->transform().lookAt(p + n);
}

void GestoreDannoSparo::update() {
    if (indistruttibile || puntiVita > 0 || morto_) return;
    morto_ = true;
    if (contiene(ultimoContatto, filtroImpatto)) effettiMorte();
    Die();
}

void GestoreDannoSparo::effettiMorte() {
    const Vec3 qui = transform().position();
    GameObject* nave = nonOrientareEffetti ? nullptr : naveDelLivello();
    for (const std::string* nome : {&effettoImpatto1, &effettoImpatto2}) {
        GameObject* e = istanziaEffetto(*nome, qui, scalaEffettiZero ? 0.f : 1.f);
        if (e && nave) e->transform().lookAt(nave->transform().position());
    }
}

GameObject* GestoreDannoSparo::istanziaEffetto(const std::string& nome, Vec3 posizione, float scala) {
    if (nome.empty()) return nullptr;
    return GeneratoreElementi::istanziaParticellare(nome, posizione, scala);
}

}  // namespace zv
