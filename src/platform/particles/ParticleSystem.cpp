/*
 * Emits, moves and draws particles kept in one vector, whose coordinates are local to the emitter
 * or in world space as simulationSpace says. Each update runs simulate, which drops the old hits,
 * ages and moves the live particles, spawns new ones and then sends the hits as messages. Since
 * spawning follows moving, a new particle keeps its birth position and age 0 until the next step.
 * The hits stay stored after sending, and that is where collisionEvents finds them.
 */
#include "platform/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/Texture.hpp"

namespace zv {
namespace {

// Built on the first call and shared by systems without a sprite of their own. Using the texture
// width as pixels per unit makes the sprite one unit wide.
const Sprite& defaultSprite() {
    static const std::shared_ptr<Sprite> s = [] {
        auto sp = std::make_shared<Sprite>();
        sp->name = "glow";
        sp->texture = Texture::glow();
        if (sp->texture) {
            sp->rect = {0, 0, static_cast<float>(sp->texture->width()), static_cast<float>(sp->texture->height())};
            sp->pixelsPerUnit = static_cast<float>(sp->texture->width());
        }
        return sp;
    }();
    return *s;
}

// Equal bounds return at once without using up a random number, and bounds given in reverse order
// are sorted first.
float draw(RandomGenerator& r, MinMax m) {
    return m.min == m.max ? m.min : r.range(std::min(m.min, m.max), std::max(m.min, m.max));
}

}  // namespace

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

// While playing this does nothing, so it can't restart a cycle. After a stop it begins a new cycle
// but leaves the particles that are still alive.
void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::stop() {
    playing_ = false;
}
void ParticleSystem::clear() {
    particles_.clear();
}

bool ParticleSystem::isAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    // Each system found is asked about itself alone, which avoids walking its subtree again.
    for (Transform* ch : transform().children())
        for (ParticleSystem* ps : ch->gameObject().getComponentsInChildren<ParticleSystem>(true))
            if (ps->isAlive(false)) return true;
    return false;
}

void ParticleSystem::emit(int count) {
    spawn(count);
}

Vec3 ParticleSystem::toWorld(Vec3 p) const {
    return simulationSpace == SimulationSpace::World ? p : transform().transformPoint(p);
}
Vec3 ParticleSystem::toWorldDirection(Vec3 d) const {
    return simulationSpace == SimulationSpace::World ? d : transform().transformDirection(d);
}
Vec3 ParticleSystem::fromWorld(Vec3 p) const {
    return simulationSpace == SimulationSpace::World ? p : transform().inverseTransformPoint(p);
}
Vec3 ParticleSystem::fromWorldDirection(Vec3 d) const {
    return simulationSpace == SimulationSpace::World ? d : transform().inverseTransformDirection(d);
}

Vec3 ParticleSystem::worldPosition(const Particle& p) const {
    return toWorld(p.position);
}

Color ParticleSystem::currentColor(const Particle& p) const {
    if (!colorOverLifetime) return p.startColor;
    // The fraction runs from 0 at birth towards 1 at death; a lifetime of 0 counts as finished,
    // which avoids dividing by zero. The result tints the start colour and does not replace it.
    const float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    return p.startColor * Color::lerp(colorStart, colorEnd, t);
}

void ParticleSystem::spawn(int count) {
    // Room is held at 0 when maxParticles has been lowered below the live count. Particles that
    // don't fit are dropped, not saved for later.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Position and direction in the emitter's own frame (y is its up axis).
        Vec3 pos, dir{0, 1, 0};
        switch (shape) {
            case ParticleShape::Cone: {
                // The angle is measured from the up axis within the xy plane: 0 gives (0, 1) and
                // 90 degrees would give (1, 0).
                const float a = random_.range(-shapeAngle, shapeAngle) * kDeg2Rad;
                pos = {random_.range(-shapeRadius, shapeRadius), 0, 0};
                dir = {std::sin(a), std::cos(a), 0};
                break;
            }
            case ParticleShape::Circle: {
                const float a = random_.range(0.0f, 2 * kPi);
                dir = {std::cos(a), std::sin(a), 0};
                // The square root spreads the points evenly over the disc: a draw of 0.25 lands at
                // half the radius, and a quarter of the area lies inside that.
                pos = dir * (shapeRadius * std::sqrt(random_.value()));
                break;
            }
            case ParticleShape::Box:
                pos = {random_.range(-0.5f, 0.5f) * shapeBox.x, random_.range(-0.5f, 0.5f) * shapeBox.y, 0};
                break;
        }
        const float speed = draw(random_, startSpeed);
        // In world space the emitter's pose is applied once, at birth, so moving the emitter later
        // leaves these particles behind. Local particles follow it.
        if (simulationSpace == SimulationSpace::World) {
            p.position = transform().transformPoint(pos);
            p.velocity = transform().transformDirection(dir) * speed;
        } else {
            p.position = pos;
            p.velocity = dir * speed;
        }
        // A lifetime of 0 is allowed: move removes such a particle on the next step.
        p.lifetime = std::max(0.0f, draw(random_, startLifetime));
        p.startSize = draw(random_, startSize);
        p.rotation = draw(random_, startRotation);
        // One draw serves the whole colour, so results lie on the straight blend between the two
        // colours.
        p.startColor = Color::lerp(startColor, startColorMax, random_.value());
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    // Returning before the hits are cleared keeps the last step's hits readable while time stands
    // still, and sends nothing twice.
    if (dt <= 0) return;
    hits_.clear();
    move(dt);
    if (playing_) {
        const float before = cycleTime_;
        cycleTime_ += dt;
        if (emissionEnabled) {
            // Carries the fraction of a particle over between steps. At 10 per second and steps of
            // 0.016 s the debt grows by 0.16; the seventh step reaches 1.12, spawns one and keeps
            // 0.12.
            emitDebt_ += rateOverTime * dt;
            const int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            spawn(n);
            for (const ParticleBurst& b : bursts)
                if (b.time >= before && b.time < cycleTime_) spawn(b.count);
        }
        if (cycleTime_ >= duration) {
            // The test for a positive duration keeps fmod from dividing by zero; a system with
            // duration 0 stops after its first step.
            if (looping && duration > 0)
                cycleTime_ = std::fmod(cycleTime_, duration);
            else
                playing_ = false;
        }
    }
    sendHits();
}

void ParticleSystem::move(float dt) {
    const Vec3 gravity = fromWorldDirection(Vec3(Physics2D::gravity()) * gravityModifier);
    // Survivors are packed towards the front in their old order. keep never passes i, so no unread
    // particle is overwritten, and the final resize cuts off the rest.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        const Vec3 from = p.position;
        p.position += p.velocity * dt;
        if (collision) {
            const Vec3 wa = toWorld(from), wb = toWorld(p.position);
            const Vec2 step = (wb - wa).xy();
            const float len = step.length();
            // A particle that did not move in the xy plane has no direction to cast along, so it
            // reports no hit.
            RaycastHit2D hit = len > 0 ? Physics2D::raycast(wa.xy(), step, len, collisionLayers) : RaycastHit2D{};
            if (hit) {
                const Vec2 wv = toWorldDirection(p.velocity).xy();
                hits_.push_back({&hit.gameObject(), {hit.point, hit.normal, wv}});
                // The hit is recorded before this, so a dying particle still reports it; skipping
                // the write at keep is what removes the particle.
                if (bounce <= 0) continue;
                // Mirror the velocity about the surface and stop at the hit point.
                const Vec2 n = hit.normal;
                // With velocity (3, -4), normal (0, 1) and bounce 0.5, the dot product is -4, the
                // mirrored velocity (3, 4) and the result (1.5, 2).
                const Vec2 r = (wv - n * (2 * Vec2::dot(wv, n))) * bounce;
                p.velocity = fromWorldDirection(Vec3(r.x, r.y, 0));
                // The small push along the normal keeps the next cast from starting right on the
                // surface just hit.
                p.position = fromWorld(Vec3(hit.point.x, hit.point.y, wb.z) + Vec3(n.x, n.y, 0) * 1e-3f);
            }
        }
        particles_[keep++] = p;
    }
    particles_.resize(keep);
}

void ParticleSystem::sendHits() {
    if (hits_.empty()) return;
    Ref<GameObject> self = &gameObject();
    for (const Hit& h : hits_) {
        GameObject* other = h.other.get();
        if (!other || !self) continue;
        for (auto* c : other->getComponents<Component>()) c->onParticleCollision(*self);
        // A handler may have destroyed either object, so both references are tested again before
        // the second round of messages.
        if (!self || !(other = h.other.get())) continue;
        for (auto* c : self->getComponents<Component>()) c->onParticleCollision(*other);
    }
}

std::vector<ParticleCollisionEvent> ParticleSystem::collisionEvents(const GameObject& other) const {
    std::vector<ParticleCollisionEvent> out;
    for (const Hit& h : hits_)
        if (h.other.get() == &other) out.push_back(h.event);
    return out;
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

Rect ParticleSystem::bounds() const {
    const Vec3 o = transform().position();
    // Without this return an empty system would yield an inside-out box made from the 1e30
    // starting values.
    if (particles_.empty()) return {o.x, o.y, 0, 0};
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const Particle& p : particles_) {
        const Vec3 w = toWorld(p.position);
        x0 = std::min(x0, w.x), x1 = std::max(x1, w.x), y0 = std::min(y0, w.y), y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::collect(std::vector<DrawItem>& out, std::uint64_t serial) const {
    const Sprite& s = sprite ? *sprite : defaultSprite();
    const DrawKey k = key(serial);
    const Material& m = effectiveMaterial();
    for (const Particle& p : particles_) {
        float size = p.startSize;
        // The curve multiplies the start size: with a start size of 2, a curve from 1 to 0 and a
        // quarter of the life gone, the size is 2 * 0.75 = 1.5.
        if (sizeOverLifetime && p.lifetime > 0) size *= math::lerp(sizeStart, sizeEnd, p.age / p.lifetime);
        const Placement at{toWorld(p.position), Quat::euler(0, 0, p.rotation), {size, size, 1}};
        addSpriteQuad(out, k, s, at, false, false, currentColor(p), m);
    }
}

}  // namespace zv
