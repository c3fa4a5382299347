/*
 * Flies a shot to its target and settles what it touches on the way. A point moves along a
 * straight track frame by frame, and the shot is drawn at that point plus a sideways bow, so
 * arrival and progress depend on the track alone. The target is a fixed position or a followed
 * object; if the config allows it, a missing target is replaced by the nearest opponent, which
 * starts a new leg. Contacts are handled apart from the flight, and an obstacle or a hit can end
 * it early.
 */
#include "game/projectile_system/projectile.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/entity_system/base/flat_distance.h"
#include "game/entity_system/enemies/enemy.h"
#include "game/entity_system/heroes/hero.h"

namespace Dumbwaiter::Game {
namespace {

constexpr std::string_view kObstacleLayer = "Obstacle";

Vec3 DirectionBetween(Vec3 from, Vec3 to) {
    constexpr float kTooClose = 0.00001F;
    const float distance = glm::distance(from, to);
    // Points that all but coincide give a zero vector, which avoids dividing by a distance of
    // zero.
    return distance <= kTooClose ? Vec3(0) : (to - from) / distance;
}

/// The rotation that points a sprite's nose, which is drawn upward, along `direction`.
float NoseAngle(Vec3 direction) {
    // The angle is measured from the x axis but the nose points along y, hence the 90 taken off:
    // (0, 1) gives 0 and (1, 0) gives -90.
    return Engine::ToDegrees(std::atan2(direction.y, direction.x)) - 90;
}

/// On a tie the later one wins.
template <class Actor>
SceneObject* NearestCenter(const SceneObject& from) {
    SceneObject* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (const Handle<Actor>& actor : Actor::Query()) {
        const float distance = FlatDistance(from, actor->Center());
        if (distance > shortest) continue;
        shortest = distance;
        nearest = &actor->Center();
    }
    return nearest;
}

}  // namespace

void Projectile::Describe(Fields& fields) {
    fields.Required("spriteRenderer", spriteRenderer);
    fields.Required("hitbox", hitbox);
    fields.Required("trailRenderer", trailRenderer);
    fields.Optional("specialEffects", specialEffects);
    fields.Optional("showDebug", showDebug);
}

// The last flight left the object turned and its picture spun, so both start upright. Every effect
// is switched off because Configure only switches one on.
void Projectile::OnGetFromPool() {
    spriteRenderer->Object().SetLocalRotation(0);
    Object().SetLocalRotation(0);
    for (const auto& [effect, visual] : specialEffects) visual->SetActive(false);
}

void Projectile::OnAddToPool() {
    _owner = nullptr;
    _launched = false;
    _onHit = nullptr;
    _targetTransform = nullptr;
    OnProgress.Clear();
    // Also undoes the scale that SizeOverTime left on the object.
    SetSize(1);
}

void Projectile::SetSize(float value) {
    size = value;
    Object().SetLocalScale(size);
}

void Projectile::Setup(IEntity& owner, SceneObject& targetTransform, const ProjectileConfig& kind,
                       HitCallback onHit) {
    Setup(owner, targetTransform.Position(), kind, std::move(onHit));
    // Must come after the other overload, which clears the followed object; set earlier, it would
    // be lost.
    _targetTransform = &targetTransform;
}

void Projectile::Setup(IEntity& owner, Vec3 targetPosition, const ProjectileConfig& kind, HitCallback onHit) {
    _targetTransform = nullptr;
    _targetPosition = targetPosition;
    Configure(owner, kind, std::move(onHit));
}

void Projectile::Configure(IEntity& owner, const ProjectileConfig& kind, HitCallback onHit) {
    _owner = &owner;
    config = &kind;
    _onHit = std::move(onHit);

    spriteRenderer->sprite = kind.Visual;
    spriteRenderer->color = kind.Color;
    // A shot that ignores obstacles excludes their layer from its hitbox; OnTriggerEnter checks
    // the same flag.
    hitbox->excludeLayers =
        kind.IgnoreObstacles ? Engine::LayerMask::Of({kObstacleLayer}) : Engine::LayerMask{};

    trailRenderer->Object().SetActive(kind.HasTrail);
    trailRenderer->material = kind.TrailMaterial;
    trailRenderer->gradient = kind.TrailColor;
    trailRenderer->lifetime = kind.TrailDuration;
    trailRenderer->startWidth = kind.TrailStartWidth;
    trailRenderer->endWidth = kind.TrailEndWidth;

    if (const auto* visual = specialEffects.TryGetValue(kind.SpecialEffect)) (*visual)->SetActive(true);
}

void Projectile::Launch() {
    if (std::exchange(_launched, true)) return;
    BeginLeg();
    // Faces the track at once, whereas the turns in Advance are gradual.
    Object().SetRotation(NoseAngle(_direction));
}

void Projectile::BeginLeg() {
    // A leg starts where the shot is drawn, bow included, not at its place on the previous track.
    _startPosition = _linearPosition = Object().Position();
    _direction = DirectionBetween(_startPosition, _targetPosition);
}

float Projectile::Progress() const {
    const float length = glm::distance(_startPosition, _targetPosition);
    // A track of 10 with 4 left gives 1 - 4 / 10 = 0.6. A followed target changes both lengths, so
    // the value can also fall; the clamp keeps it at 0 if more is left than the leg now measures.
    // A leg without length counts as complete.
    return length > 0 ? Engine::Clamp01(1 - glm::distance(_linearPosition, _targetPosition) / length) : 1;
}

void Projectile::OnFrame() {
    constexpr float kArrivalDistance = 0.1F;
    if (!_launched) return;

    const float progress = Progress();
    // Raised before the arrival check, because giving the shot back clears the listeners.
    OnProgress.Raise(progress);
    if (glm::distance(_linearPosition, _targetPosition) < kArrivalDistance) return AddToPool();
    KeepTarget();
    Advance(progress, Engine::Time::Delta());
}

void Projectile::KeepTarget() {
    if (!_targetTransform) {
        // Applies to a shot aimed at a bare position too: it looks for an opponent from its first
        // frame of flight, unless it has already arrived.
        if (config->FindNewTarget) FindNewTarget();
    } else if (_targetTransform->IsActive()) {
        _targetPosition = _targetTransform->Position();
    } else {
        // Only forgets the object. The shot keeps heading for its last known position, and a
        // search can start in the next frame.
        _targetTransform = nullptr;
    }
}

void Projectile::FindNewTarget() {
    const bool isHeroShot = dynamic_cast<Hero*>(_owner.Get()) != nullptr;
    _targetTransform = isHeroShot ? NearestCenter<Enemy>(Object()) : NearestCenter<Hero>(Object());
    // With nobody to aim at, the old position stays the goal and the search is repeated in the
    // next frame.
    if (!_targetTransform) return;
    _targetPosition = _targetTransform->Position();
    BeginLeg();
}

void Projectile::Advance(float progress, float delta) {
    constexpr float kNoseTurnRate = 10;
    constexpr Color kDebugLineColor{1, 0, 0, 1};

    _linearPosition = {Engine::MoveTowards<Vec2>(_linearPosition, _targetPosition, config->Speed * delta), 0};
    if (showDebug) Engine::DrawDebugLine(_linearPosition, _targetPosition, kDebugLineColor);

    SceneObject& object = Object();
    const Vec3 drawn = _linearPosition + ArcOffset(progress);
    // The nose follows the step about to be drawn, not the straight track, so it leans with the
    // bow. This needs the object's old position, so the object is moved only afterwards.
    const float turn =
        Engine::ShortestTurn(object.Rotation(), NoseAngle(DirectionBetween(object.Position(), drawn)));
    // In a frame of 0.02 seconds the nose makes up 10 * 0.02 = 0.2 of the remaining turn; from 0.1
    // seconds on the clamp stops it at the whole turn.
    object.SetRotation(object.Rotation() + turn * Engine::Clamp01(delta * kNoseTurnRate));
    object.SetPosition(drawn);

    SceneObject& picture = spriteRenderer->Object();
    // The spin is applied to the picture alone, so it does not disturb the heading of the object.
    picture.SetLocalRotation(picture.LocalRotation() + config->Torque * delta);
    if (config->HasSizeOverTime) object.SetLocalScale(size * config->SizeOverTime.Evaluate(progress));
}

Vec3 Projectile::ArcOffset(float progress) const {
    // Half a sine wave: no offset at either end of the track and the full ArcHeight halfway.
    const float bow = std::sin(progress * Engine::kPi) * config->ArcHeight;
    const float outward = _startPosition.x >= 0 ? 1 : -1;
    // With a height of 2, a shot flying along (0, 1) from x = 3 is 2 further to positive x at a
    // progress of 0.5, and from x = -3 it is 2 further to negative x. Along (1, 0) it is raised by
    // 2 instead.
    return {outward * std::abs(bow * _direction.y), bow * _direction.x, 0};
}

void Projectile::OnTriggerEnter(Engine::Collider& other) {
    // The config survives a give-back, so its presence alone does not show that the shot is in
    // use.
    if (IsInPool() || !config) return;
    // Obstacles come first: they end area shots as well, and the callback is not asked.
    if (!config->IgnoreObstacles && other.Object().GetLayer() == Engine::Layer::Named(kObstacleLayer))
        return AddToPool();

    IEntity* actor = LivingActorOf(other);
    if (!actor || !ContactCounts(*actor)) return;
    Trace(config->IsAoe ? "area projectile, not giving back" : "not an area projectile, giving back");
    if (!config->IsAoe) AddToPool();
}

IEntity* Projectile::LivingActorOf(const Engine::Collider& other) const {
    Trace("checking for an attached rigid body");
    const Engine::RigidBody* body = other.AttachedBody();
    if (!body) {
        Trace("no rigid body, returning");
        return nullptr;
    }
    Trace("looking for the actor on it");
    auto* actor = body->Object().Find<IEntity>();
    if (!actor) {
        Trace("no actor found, returning");
        return nullptr;
    }
    Trace(actor->IsAlive() ? "actor found, alive: true" : "actor found, alive: false");
    if (actor->IsAlive()) return actor;
    Trace("target not alive, returning");
    return nullptr;
}

// An empty callback accepts every contact, but a shot set up without that argument gets
// PassThrough, which refuses them all, so actors do not stop it.
bool Projectile::ContactCounts(IEntity& actor) const {
    Trace(_onHit ? "callback present, invoking" : "callback absent, skipping");
    // Through a copy: the callback may give this projectile back, which clears the member.
    if (const HitCallback onHit = _onHit; !onHit || onHit(actor)) return true;
    Trace("callback refused, returning");
    return false;
}

void Projectile::Trace(std::string_view outcome) const {
    if (showDebug) Engine::Log::Debug("OnTriggerEnter: {}", outcome);
}

}  // namespace Dumbwaiter::Game
