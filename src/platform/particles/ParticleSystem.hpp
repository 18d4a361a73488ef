// A particle emitter that simulates and draws its particles as sprites (it is a Renderer: sorting
// layer, order and material apply to all its particles; an additive material makes glows).
//
// Time: simulated in update on scaled time, so particles freeze while the game is paused.
// Emission: `rateOverTime` particles per second plus `bursts` at set times of each cycle of
// `duration` seconds (repeated while `looping`). Start values are drawn per particle between their
// min and max. Units: world units, seconds, degrees; sizes are the sprite's scale (a size-1 particle
// of the default sprite is 1 unit across).
//
// Collisions (`collision` on): each frame every particle's move is cast against the physics world
// (colliders and triggers on `collisionLayers`). A particle that hits dies (`bounce` 0) or bounces
// back with that fraction of its speed. Every hit sends one onParticleCollision, so a stream reports
// as many hits per second as particles reach the target: its damage rate is the emission rate times
// the share of particles that arrive. The messages go, after the whole system has moved, first to
// the hit object (with this system's object as the argument), then to this system's object (with
// the hit object); collisionEvents(other) lists that frame's hits on `other`.
// In data enums are integers: shape 0 cone, 1 circle, 2 box; simulationSpace 0 local, 1 world;
// ranges are [min, max] or one number; bursts are {"time": s, "count": n}.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"

namespace zv {

class GameObject;

struct Particle {
    Vec3 position;       // in the system's space (local or world)
    Vec3 velocity;       // units per second, same space
    float rotation = 0;  // degrees about z
    float startSize = 1;
    Color startColor = Color::white();
    float lifetime = 1;  // seconds in all
    float age = 0;       // seconds lived
    float remainingLifetime() const { return lifetime - age; }
};

struct MinMax {
    float min = 0, max = 0;
};

struct ParticleBurst {
    float time = 0;  // seconds into a cycle
    int count = 0;
};

struct ParticleCollisionEvent {
    Vec2 intersection;  // world point of the hit
    Vec2 normal;        // surface normal there
    Vec2 velocity;      // the particle's world velocity when it hit
};

enum class ParticleShape { Cone, Circle, Box };
enum class SimulationSpace { Local, World };

class ParticleSystem : public Renderer {
public:
    // Main.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    MinMax startLifetime{5, 5};
    MinMax startSpeed{5, 5};
    MinMax startSize{1, 1};
    MinMax startRotation{0, 0};
    Color startColor = Color::white();
    Color startColorMax = Color::white();  // colours are drawn between startColor and this
    float gravityModifier = 0;             // times the physics gravity (-9.81 units/s² down)
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // Shape: a cone of `shapeAngle` degrees around the object's up axis from a disc of
    // `shapeRadius`, a circle emitting outward, or a box of `shapeBox` emitting up.
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;
    float shapeRadius = 1;
    Vec3 shapeBox{1, 1, 0};
    // Over lifetime: colour and size run from the start values to the end values.
    bool colorOverLifetime = false;
    Color colorStart = Color::white();
    Color colorEnd = Color::white();
    bool sizeOverLifetime = false;
    float sizeStart = 1, sizeEnd = 1;
    // Collision.
    bool collision = false;
    int collisionLayers = -1;
    float bounce = 0;
    // Null: a soft round spot.
    std::shared_ptr<Sprite> sprite;

    void play();
    // Stops emitting; live particles run out their lives.
    void stop();
    // Removes every live particle.
    void clear();
    bool isPlaying() const { return playing_; }
    // Playing or with live particles, also counting child systems when asked.
    bool isAlive(bool withChildren = true) const;
    // Emits `count` particles at once (playing or not).
    void emit(int count);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles, to read and change in place.
    std::vector<Particle>& particles() { return particles_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // The live particle's world position and current colour.
    Vec3 worldPosition(const Particle& p) const;
    Color currentColor(const Particle& p) const;
    // This frame's hits on `other`.
    std::vector<ParticleCollisionEvent> collisionEvents(const GameObject& other) const;

    // Advances the simulation by `dt` seconds (update does it with the frame's scaled time).
    void simulate(float dt);

    void awake() override;
    void update() override;
    Rect bounds() const override;
    void collect(std::vector<DrawItem>& out, std::uint64_t serial) const override;

private:
    struct Hit {
        Ref<GameObject> other;
        ParticleCollisionEvent event;
    };
    void spawn(int count);
    void move(float dt);
    void sendHits();
    Vec3 toWorld(Vec3 p) const;
    Vec3 toWorldDirection(Vec3 d) const;
    Vec3 fromWorld(Vec3 p) const;
    Vec3 fromWorldDirection(Vec3 d) const;

    std::vector<Particle> particles_;
    std::vector<Hit> hits_;
    RandomGenerator random_{0x5eed};
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::size_t nextBurst_ = 0;
};

}  // namespace zv
