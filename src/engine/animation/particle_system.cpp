/*
 * Simulates and draws particle effects from a vector of live particles. Each animation step moves
 * the particles that exist before it emits new ones, so a newborn is first drawn at age 0 in its
 * birth place. Emission runs in rounds, whose state StartEmitting resets together. Play, Stop and
 * the two queries walk the object's whole subtree, while stepping and drawing handle one system
 * alone.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/core/app_local.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

AppLocal<std::minstd_rand> decorationRandom;

// The generator yields 1 up to its max, so the fraction lies above 0 and can be exactly 1.
float RandomFraction() {
    return static_cast<float>((*decorationRandom)()) / static_cast<float>(std::minstd_rand::max());
}

/// Whether `test` holds for a system on or below `object`; stops at the first.
template <class Test>
bool AnySystem(const SceneObject& object, const Test& test) {
    if (auto* system = object.Find<ParticleSystem>(); system && test(*system)) return true;
    return std::any_of(object.Children().begin(), object.Children().end(),
                       [&](const SceneObject* child) { return AnySystem(*child, test); });
}

template <class Visit>
void ForEachSystem(const SceneObject& object, const Visit& visit) {
    if (auto* system = object.Find<ParticleSystem>()) visit(*system);
    for (const SceneObject* child : object.Children()) ForEachSystem(*child, visit);
}

}  // namespace

// Equal ends take no number from the generator. Reversed ends work too, as Lerp runs either way.
float ParticleSystem::Range::Pick() const {
    return min == max ? min : Lerp(min, max, RandomFraction());
}

// A lone number fills both ends: 2 becomes {2, 2}. The order of a list's ends is not checked.
void ReadPlain(const Reader& reader, ParticleSystem::Range& range) {
    Vec2 ends{};
    if (reader.Node().kind == DataNode::Kind::List) {
        ReadPlain(reader, ends);
    } else {
        ReadPlain(reader, ends.x);
        ends.y = ends.x;
    }
    range = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("additive", additive);
    fields.Optional("space", space);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("duration", duration);
    fields.Optional("looping", looping);
    fields.Optional("burst", burst);
    fields.Optional("rateOverTime", rateOverTime);
    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("size", size);
    fields.Optional("rotation", rotation);
    fields.Optional("spin", spin);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("radius", radius);
    fields.Optional("alignToMotion", alignToMotion);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("colorOverLife", colorOverLife);
    // Draw divides by the lifetime. Both ends are tested because either may be the lower one.
    fields.Check("lifetime", "must be above 0", [this] { return lifetime.min > 0 && lifetime.max > 0; });
}

void ParticleSystem::Draw(Painter& painter) {
    if (!sprite) return;
    // Local particles are placed through the object at each draw; world ones were converted at
    // birth, so the identity serves.
    const Affine toWorld = space == Space::Local ? Object().LocalToWorld() : Affine{};
    for (const Particle& particle : particles) {
        // Stays below 1, since Move erases a particle once its age reaches its lifetime.
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * particle.scale * sizeOverLife.Evaluate(life);
        const float heading =
            alignToMotion ? ToDegrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        // One factor scales both axes, so the height follows the width: a sprite 2 units wide
        // drawn at width 0.5 is scaled by 0.25.
        const Affine place =
            Affine::From(particle.position, particle.rotation + heading, Vec2(width / sprite->bounds.size.x));
        painter.DrawSprite(*sprite, toWorld * place, sprite->bounds,
                           {.color = colorOverLife.Evaluate(life), .additive = additive});
    }
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.StartEmitting(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.emitting = false; });
}

bool ParticleSystem::IsEmitting() const {
    return AnySystem(Object(), [](const ParticleSystem& system) { return system.emitting; });
}

bool ParticleSystem::IsAlive() const {
    return !particles.empty() || AnySystem(Object(), [](const ParticleSystem& system) {
        return system.emitting || !system.particles.empty();
    });
}

// The action holds a bare pointer to this system and must not outlive it. An unknown name gives an
// empty action.
Action ParticleSystem::FindAction(std::string_view name) {
    if (name == "Play") return [this](float) { Play(); };
    if (name == "Stop") return [this](float) { Stop(); };
    return {};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) StartEmitting();
}

void ParticleSystem::OnAnimate() {
    const float seconds = Time::Delta();
    // A burst that is due waits for the first step in which time passes.
    if (seconds == 0) return;
    Move(seconds);
    if (emitting) Emit(seconds);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Left set, this would make StartEmitting return early at the next enabling.
    emitting = false;
    particles.clear();
}

void ParticleSystem::StartEmitting() {
    // Playing a system that already emits neither restarts its round nor repeats its burst.
    if (emitting || !IsActiveAndEnabled()) return;
    emitting = true;
    burstIsDue = true;
    roundTime = 0;
    owed = 0;
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes the loss independent of the frame rate: a drag of 2 keeps about 37%
    // after half a second, in one step or in many.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        // Gravity is in local units, so a world particle needs its birth scale here; for a local
        // one the scale is 1.
        particle.velocity.y -= gravity * particle.scale * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    // Fractions carry over: at a rate of 10 and steps of 0.25 s, 2.5 gives two particles and keeps
    // 0.5, then 3.0 gives three. Without looping, only the rest of the round counts, so a long
    // frame earns no extra.
    owed += rateOverTime * (looping ? seconds : std::min(seconds, duration - roundTime));
    const int earned = static_cast<int>(owed);
    owed -= static_cast<float>(earned);
    const int count = earned + (std::exchange(burstIsDue, false) ? burst : 0);
    for (int i = 0; i < count; ++i) particles.push_back(NewParticle());

    roundTime += seconds;
    if (roundTime < duration) return;
    emitting = looping;
    // With a duration of 0, a looping system emits its burst once and then goes on at its rate,
    // and fmod never divides by 0.
    if (looping && duration > 0) {
        // Keeps the overshoot: 2.25 s into rounds of 1 s becomes 0.25. Several rounds ending in
        // one step still make a single burst due.
        roundTime = std::fmod(roundTime, duration);
        burstIsDue = true;
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const float angle = ToRadians(direction + spread * (RandomFraction() - 0.5F));
    const Vec2 heading(std::cos(angle), std::sin(angle));
    // The square root spreads births evenly over the area: a fraction of 0.25 lands at half the
    // radius, which encloses a quarter of the disc.
    Particle particle{.position = heading * radius * std::sqrt(RandomFraction()),
                      .velocity = heading * speed.Pick(),
                      .rotation = rotation.Pick(),
                      .spin = spin.Pick(),
                      .size = size.Pick(),
                      .lifetime = lifetime.Pick()};
    if (space == Space::World) {
        const Affine& toWorld = Object().LocalToWorld();
        particle.position = toWorld.Point(particle.position);
        particle.velocity = toWorld.Direction(particle.velocity);
        // Size stays in local units and Draw applies this scale. Only the x axis is measured, so
        // it stands for both.
        particle.scale = glm::length(toWorld.xAxis);
    }
    return particle;
}

}  // namespace Engine
