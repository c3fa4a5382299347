#pragma once

#include <functional>

#include "corvane/essentials/base/serialized_dictionary.h"
#include "corvane/object_pooler/pooling_behaviour.h"
#include "data/actors/projectile_config.h"
#include "engine/animation/trail_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/entity_system/base/entity_interface.h"

namespace Dumbwaiter::Game {

/// A shot: it flies along a straight track, bowed sideways, and gives itself back where the track ends.
/// Take one, place it, then `SetSize`, `Setup` and `Launch`.
class Projectile final : public PoolingBehaviour<Projectile>, public Engine::TriggerHandler {
public:
    using SpecialEffect = ProjectileEffect;
    using SpecialEffectDictionary = SerializedDictionary<SpecialEffect, Handle<SceneObject>>;
    /// Asked for each living actor that it touches, also before the launch. It deals the damage, and answers
    /// whether the contact counts. Without one every contact does.
    using HitCallback = std::function<bool(IEntity& touched)>;

    void Describe(Fields& fields) override;

    void Setup(IEntity& owner, SceneObject& targetTransform, const ProjectileConfig& kind,
               HitCallback onHit = PassThrough);
    void Setup(IEntity& owner, Vec3 targetPosition, const ProjectileConfig& kind,
               HitCallback onHit = PassThrough);
    /// Later calls in the same take do nothing.
    void Launch();
    bool IsLaunched() const { return _launched; }

    float Size() const { return size; }
    void SetSize(float value);
    /// Null before its first set-up.
    const ProjectileConfig* Config() const { return config; }

    void OnTriggerEnter(Engine::Collider& other) override;

    /// Every frame of the flight, from 0 to 1; cleared at a give-back.
    Event<float> OnProgress;

private:
    static bool PassThrough(IEntity& /*touched*/) { return false; }

    void OnGetFromPool() override;
    void OnAddToPool() override;
    void OnFrame() override;

    void Configure(IEntity& owner, const ProjectileConfig& kind, HitCallback onHit);
    void BeginLeg();
    float Progress() const;
    void KeepTarget();
    void FindNewTarget();
    void Advance(float progress, float delta);
    Vec3 ArcOffset(float progress) const;

    IEntity* LivingActorOf(const Engine::Collider& other) const;
    bool ContactCounts(IEntity& actor) const;
    void Trace(std::string_view outcome) const;

    Handle<Engine::SpriteRenderer> spriteRenderer;
    Handle<Engine::BoxCollider> hitbox;
    Handle<Engine::TrailRenderer> trailRenderer;
    SpecialEffectDictionary specialEffects;
    /// Draws the track and logs every contact.
    bool showDebug = false;

    const ProjectileConfig* config = nullptr;
    Handle<IEntity> _owner;
    HitCallback _onHit;
    Handle<SceneObject> _targetTransform;
    Vec3 _targetPosition{};
    /// Where the current leg began, which way it leads, and how far along its straight track the shot is.
    Vec3 _startPosition{};
    Vec3 _direction{};
    Vec3 _linearPosition{};
    float size = 1;
    bool _launched = false;
};

}  // namespace Dumbwaiter::Game
