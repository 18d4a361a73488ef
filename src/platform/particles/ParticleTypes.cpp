/*
 * Teaches the type registry how to load and save a particle system. The two FieldTraits
 * specializations convert the small value structs from and to JSON, and the registration below
 * binds names to the members of ParticleSystem. They have to stand before that function, because
 * registering fields of these types makes use of them.
 */
#include "platform/particles/ParticleTypes.hpp"

#include "platform/core/TypeRegistry.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/RenderTypes.hpp"

namespace zv {

// [min, max], or one number for both.
template <>
struct FieldTraits<MinMax> {
    // A plain 3 gives {3, 3} and [1, 2] gives {1, 2}. Anything else reports an error and leaves
    // the value as it was. The order of the two numbers is not checked here.
    static void read(MinMax& v, const Json& j, LoadContext& ctx) {
        if (j.is_number())
            v.min = v.max = j.get<float>();
        else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
            v = {j[0].get<float>(), j[1].get<float>()};
        else
            ctx.error("expected a number or [min, max]");
    }
    static Json write(MinMax v) { return Json::array({v.min, v.max}); }
    // Neither number refers to another object, so there is nothing to remap.
    static void remap(MinMax&, const RemapTable&) {}
};

// {"time": seconds, "count": n}
template <>
struct FieldTraits<ParticleBurst> {
    static void read(ParticleBurst& v, const Json& j, LoadContext& ctx) {
        // The object test comes first because value() throws on other JSON types. A missing key
        // yields null, which fails the number tests, so both keys are required. A count of 20
        // passes, while 2.5 is an error.
        if (j.is_object() && j.value("time", Json()).is_number() && j.value("count", Json()).is_number_integer())
            v = {j["time"].get<float>(), j["count"].get<int>()};
        else
            ctx.error("expected {\"time\": seconds, \"count\": n}");
    }
    static Json write(ParticleBurst v) { return Json{{"time", v.time}, {"count", v.count}}; }
    static void remap(ParticleBurst&, const RemapTable&) {}
};

void registerParticleTypes() {
    // The renderer types go in first, since the registration below names Renderer as its base.
    // This call is made even when the particle system is already registered.
    registerRenderTypes();
    auto& r = TypeRegistry::instance();
    if (r.find<ParticleSystem>()) return;
    r.add<ParticleSystem>("ParticleSystem")
        .base<Renderer>()
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("simulationSpace", &ParticleSystem::simulationSpace)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startRotation", &ParticleSystem::startRotation)
        .field("startColor", &ParticleSystem::startColor)
        .field("startColorMax", &ParticleSystem::startColorMax)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("bursts", &ParticleSystem::bursts)
        .field("shape", &ParticleSystem::shape)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("shapeBox", &ParticleSystem::shapeBox)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("colorStart", &ParticleSystem::colorStart)
        .field("colorEnd", &ParticleSystem::colorEnd)
        .field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .field("sizeStart", &ParticleSystem::sizeStart)
        .field("sizeEnd", &ParticleSystem::sizeEnd)
        .field("collision", &ParticleSystem::collision)
        .field("collisionLayers", &ParticleSystem::collisionLayers)
        .field("bounce", &ParticleSystem::bounce)
        .field("sprite", &ParticleSystem::sprite)
        .method("Play", &ParticleSystem::play)
        .method("Stop", &ParticleSystem::stop)
        .method("Clear", &ParticleSystem::clear);
}

}  // namespace zv
