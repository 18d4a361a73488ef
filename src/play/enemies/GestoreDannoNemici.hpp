// The life of an enemy (layers 9 and 22, boss and boss parts included): which contacts hit, the
// damage, the 0.2 s white flash, points per hit and at death, the death itself (combo report for
// layer 9, explosion, death popup, scattered drops, achievement, linked kills, camera effects,
// removal through UtilitaOggetti) and, for the level-ending enemy, the start of the level end.
//
// Hits come from particle collisions, trigger contacts (solid collisions instead with
// `colpitoDaCollisioni`, or from a "Pallina"), permanent contacts every 0.2 s, and `inoltraColpo`
// from a child's forwarder. Only shots (12, 16, 23, 25), the ship (8) and obstacles (13) deal
// damage; a shot does not hurt an enemy more than `sogliaVisibilita` above the camera unless it
// may hit out of view. A boss takes exactly 1 damage from each of its first three homing missiles.
//
// The death is found by the per-frame step and runs once per life: a latch set at the death and
// cleared by `reimposta` (and when the pool hands the instance out again) keeps an enemy that is
// only hidden, or whose hidden object does not hold it, from dying again every frame. Times are
// seconds of game time. The level manager runs the boss's delayed victory, so it fires even when
// the boss is destroyed with its own timers.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldTraits.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "play/enemies/LuceLampo.hpp"
#include "state/pool/PoolableComponent.hpp"

namespace zv {

class Collider2D;
class Collision2D;
class GameObject;
class Gestore;
class GestoreComboESpeciali;
class Material;
class Mattoncini;
class MostraPuntoIngame;
class ParticleSystem;
class SpriteRenderer;
class Transform;

// Objects switched on once, the first time the life falls below a threshold.
struct AttivaOggettoSeVitaInferioreA {
    std::int32_t SeValoreInferioreA = 0;  // life threshold; 0 = off
    bool SeHaRaggiuntoMetaVita = false;   // the threshold is half the starting life instead
    std::vector<Ref<GameObject>> OggettiDaAttivare;
    static constexpr const char* kLista = "OggettiDaAttivare";
    std::vector<Ref<GameObject>>& lista() { return OggettiDaAttivare; }
    const std::vector<Ref<GameObject>>& lista() const { return OggettiDaAttivare; }
};

// Objects whose `EseguiAnimSettaggi` is enabled once, the first time the life falls below a threshold.
struct AttivaAnimSeVitaInferioreA {
    std::int32_t SeValoreInferioreA = 0;
    bool SeHaRaggiuntoMetaVita = false;
    std::vector<Ref<GameObject>> OggettiContenenteAnim;
    static constexpr const char* kLista = "OggettiContenenteAnim";
    std::vector<Ref<GameObject>>& lista() { return OggettiContenenteAnim; }
    const std::vector<Ref<GameObject>>& lista() const { return OggettiContenenteAnim; }
};

namespace detail {
// Data form of a threshold record: {"SeValoreInferioreA": 5, "SeHaRaggiuntoMetaVita": false,
// "<list>": ["Child", ...]}; every key optional.
template <class R>
struct FieldTraitsSoglia {
    static void read(R& v, const Json& j, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.error("expected an object");
            return;
        }
        const std::string f = ctx.field;
        for (const auto& [chiave, valore] : j.items()) {
            ctx.field = f + "." + chiave;
            if (chiave == "SeValoreInferioreA")
                FieldTraits<std::int32_t>::read(v.SeValoreInferioreA, valore, ctx);
            else if (chiave == "SeHaRaggiuntoMetaVita")
                FieldTraits<bool>::read(v.SeHaRaggiuntoMetaVita, valore, ctx);
            else if (chiave == R::kLista)
                FieldTraits<std::vector<Ref<GameObject>>>::read(v.lista(), valore, ctx);
            else
                ctx.error("unknown field");
        }
        ctx.field = f;
    }
    static Json write(const R& v) {
        return Json{{"SeValoreInferioreA", v.SeValoreInferioreA},
                    {"SeHaRaggiuntoMetaVita", v.SeHaRaggiuntoMetaVita},
                    {R::kLista, FieldTraits<std::vector<Ref<GameObject>>>::write(v.lista())}};
    }
    static void remap(R& v, const RemapTable& t) { FieldTraits<std::vector<Ref<GameObject>>>::remap(v.lista(), t); }
};
}  // namespace detail

template <>
struct FieldTraits<AttivaOggettoSeVitaInferioreA> : detail::FieldTraitsSoglia<AttivaOggettoSeVitaInferioreA> {};
template <>
struct FieldTraits<AttivaAnimSeVitaInferioreA> : detail::FieldTraitsSoglia<AttivaAnimSeVitaInferioreA> {};

class GestoreDannoNemici : public PoolableComponent {
public:
    // Written by the element generator from the map, or set on the template.
    float vita = 3;
    float vitaIniziale = 3;
    float danno = 1;  // of this enemy's contact with the ship and of its bullets
    std::int32_t puntiColpo = 10;
    std::int32_t puntiMorte = 0;
    std::int32_t dropMin = 0, dropMax = 0;
    std::int32_t percentualeStessoTipo = 0;

    // Switches and lists set on the template.
    bool esplode = true;
    std::string effettoEsplosione = "Esplosione_01";
    float sogliaVisibilita = 4.2f;
    std::string filtroNome;
    std::vector<Ref<GameObject>> scudi;      // while any exists, no hit counts
    std::vector<Ref<GameObject>> collegati;  // their life goes to 0 at this one's death
    bool colpitoDaCollisioni = false;
    bool flashSpriteProprio = true;
    bool flashSpriteFigli = false;
    bool lampoAlColpo = false;
    bool vibraAlColpo = false;
    bool lampettoAllaMorte = false;
    bool senzaMorteAutomatica = false;
    bool vibraAVitaZero = false;
    bool chiudeLivello = false;
    std::string idAchievement;
    bool mattoncino = false;
    bool nascondiAltroOggetto = false;
    Ref<GameObject> oggettoDaNascondere;
    AttivaOggettoSeVitaInferioreA attivaOggetti;
    AttivaAnimSeVitaInferioreA attivaAnimazioni;

    // Gathered at start and running state.
    std::vector<Ref<SpriteRenderer>> spriteFlash;
    std::shared_ptr<Material> materialeNormale, materialeBianco;
    bool flashAttivo = false;
    float timerFlash = 0;
    LuceLampo luce;
    std::vector<Ref<ParticleSystem>> particelle;
    Vec3 posizioneRelativa{};
    std::int32_t colpiMissile = 0;
    bool senzaDrop = false;
    float timerContatto = 0.2f;
    bool materialiRipristinati = false;
    bool vibrazioneFatta = false;
    Ref<GameObject> segno;

    void start() override;
    void update() override;
    void onParticleCollision(GameObject& altro) override;
    void onTriggerEnter2D(Collider2D& altro) override;
    void onTriggerStay2D(Collider2D& altro) override;
    void onCollisionEnter2D(Collision2D& collisione) override;
    void OnSpawn() override;

    // A hit forwarded by a child's collider.
    void inoltraColpo(GameObject& altro);
    void muori();
    // Back to the spawn state (the removal of a layer-9 enemy).
    void reimposta();
    // Killed in the next per-frame step, with its explosion and points but no drops.
    void uccidiSenzaPremio();
    // Shows or removes the homing-missile target marker.
    void segnaBersaglio(bool acceso);
    // The level end's second step (the level manager runs it 1 s after the boss's death).
    void vittoriaRitardata();
    // Gives every live particle of the systems the colour, as 8-bit channels.
    static void tintaParticelle(const std::vector<Ref<ParticleSystem>>& sistemi, Color colore);
    bool morto() const { return morto_; }

private:
    void applicaColpo(GameObject& altro);
    bool schermato() const;
    // The layer step of a hit: false when the hit stops there.
    bool danneggia(GameObject& altro, bool haSparo, float d, bool colpisceFuoriVista);
    void soglie();
    void passoFlash();
    void mettiMateriale(const std::shared_ptr<Material>& m);
    void vibraCamera();
    void raccogliSprite(Transform& radice);
    void esplosione();

    Ref<Gestore> gestore_;
    Ref<Mattoncini> muro_;
    Ref<GestoreComboESpeciali> combo_;
    Ref<GameObject> camera_;
    Ref<MostraPuntoIngame> punti_;
    GameObject* modelloSegno_ = nullptr;  // template store: lives as long as the resources
    bool morto_ = false;
};

}  // namespace zv
