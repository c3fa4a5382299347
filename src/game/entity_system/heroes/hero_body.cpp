/*
 * Animates a hero's body, head and hands: an endless idle sway and the throw of a projectile. A
 * throw is one sequence of pause, wind-up, launch and recovery, shortened to fit the time it is
 * given. It holds the projectile through a Grip, which goes empty once the projectile is launched
 * or returned to its pool, so late callbacks do nothing. Wind-up and recovery both work from the
 * recorded stance, so the caller should pause the idle sway for the length of the throw.
 */
#include "game/entity_system/heroes/hero_body.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/projectile_system/projectile.h"

namespace Dumbwaiter::Game {
namespace {

namespace Tweens = Engine::Tweens;

/// A throw's hold on a pooled projectile, which may be someone else's by the time the throw ends.
class Grip {
public:
    // Records the projectile's current take, so it must be made while the projectile still belongs
    // to this throw.
    explicit Grip(Projectile& projectile) : projectile(&projectile), take(projectile.CurrentTake().Id()) {}

    /// Null once it was launched or given back.
    Projectile* Held() const { return take.IsAlive() && !projectile->IsLaunched() ? projectile : nullptr; }

    void Launch() const {
        // Does nothing once the projectile has been launched, so it may be called more than once.
        if (Projectile* held = Held()) held->Launch();
    }

private:
    // The pointer alone cannot show that the projectile has been reused; the id of the take can.
    Projectile* projectile;
    Engine::LifetimeId take;
};

/// Grows what the grip holds from nothing to its present size; `aim`, if any, turns it meanwhile.
Tween Grow(const Grip& grip, SceneObject& owner, const SceneObject* aim, float seconds) {
    // Held() is not checked here, so the grip must still hold its projectile on entry. The size is
    // read before it is set to zero, because it is the goal of the growth.
    const float fullSize = grip.Held()->Size();
    grip.Held()->SetSize(0);
    // The grip is captured by value, as the tween runs on after this function returns.
    const auto apply = [grip, aim](float size) {
        Projectile* held = grip.Held();
        if (!held) return;
        held->SetSize(size);
        if (aim) held->Object().SetRotation(aim->Rotation());
    };
    return Tweens::To(
               owner, [] { return 0.0F; }, apply, fullSize, seconds)
        .SetEase(Ease::OutQuad);
}

}  // namespace

/// For the right hand; the left mirrors it. Angles are degrees.
struct HeroBody::ThrowStyle {
    // At full pace; a short throw shrinks it along with the other phases.
    float pauseSeconds = 0;
    // The left hand mirrors only x; y is upwards for both.
    Vec2 handMove{};
    float handTurn = 0;
    /// The hand turns to `handTurn` instead of by it, and the projectile with it.
    bool aims = false;
    float headTurn = 0;
};

// Weapons other than staff and bow get the bare-hand style. The styles are static, so the returned
// reference stays valid.
const HeroBody::ThrowStyle& HeroBody::StyleOf(WeaponType weaponType) {
    static constexpr ThrowStyle kStaff{.pauseSeconds = 0.1F, .handTurn = -15, .headTurn = 5};
    static constexpr ThrowStyle kBow{.handMove = {0.1F, 0.2F}, .handTurn = 45, .aims = true, .headTurn = 3};
    static constexpr ThrowStyle kBareHand{.handMove = {0.15F, 0.3F}, .headTurn = 3};
    return weaponType == WeaponType::Staff ? kStaff : weaponType == WeaponType::Bow ? kBow : kBareHand;
}

void HeroBody::Describe(Fields& fields) {
    Body::Describe(fields);
    fields.Required("Head", Head);
    fields.Required("LeftHand", LeftHand);
    fields.Required("LeftHandSlot", LeftHandSlot);
    fields.Required("RightHand", RightHand);
    fields.Required("RightHandSlot", RightHandSlot);
}

void HeroBody::Setup(Sprites sprites) {
    Body::Setup(sprites);
    if (sprites.size() >= 2) Head->sprite = sprites[1];
    // With fewer than four sprites the hands keep theirs and the idle sway is not started.
    if (sprites.size() < 4) return;
    LeftHand->sprite = sprites[2];
    RightHand->sprite = sprites[3];
    StartIdle();
}

void HeroBody::SetSortingOrder(int order) {
    // Consecutive orders from back to front: 0 gives main 0, head 1, left hand 2 and right hand 3.
    for (const auto& part : {Main, Head, LeftHand, RightHand}) part->sortingOrder = order++;
}

void HeroBody::StartIdle() {
    constexpr float kHeadSway = -2;
    constexpr float kHandSway = 3;

    _idleTween.Kill();
    // The sways are relative, so starting one from a half-turned pose would shift the whole idle.
    ReturnToRest({&Main->Object(), &Head->Object(), &LeftHand->Object(), &RightHand->Object()});

    _idleTween = Tweens::Sequence(*Transform);
    // Out, across and back; each sway takes a second.
    for (const float sways : {1.0F, -2.0F, 1.0F}) {
        const auto turn = [&](const Component& part, float degrees) {
            return Tweens::LocalRotate(part.Object(), degrees * sways, std::abs(sways))
                .SetRelative()
                .SetEase(Ease::InOutSine);
        };
        _idleTween.Append(turn(*Head, kHeadSway))
            .Join(turn(*LeftHand, kHandSway))
            .Join(turn(*RightHand, -kHandSway));
    }
    _idleTween.SetLoops(Engine::kEndlessLoops).SetDelay(Engine::Random::Value());
}

HeroBody::Stance HeroBody::CurrentStance() const {
    const auto poseOf = [](const SceneObject& hand) {
        return HandPose{hand.LocalPosition(), hand.LocalRotation()};
    };
    return {Main->Object().LocalRotation(), Head->Object().LocalRotation(), poseOf(LeftHand->Object()),
            poseOf(RightHand->Object())};
}

// Expects a projectile that is not yet launched.
Tween HeroBody::ThrowProjectile(Projectile& projectile, WeaponType weaponType, bool isLeftHand,
                                float maxDuration) {
    constexpr float kShareOfSlot = 0.7F;
    constexpr float kWindUpSeconds = 0.2F;
    constexpr float kRecoverySeconds = 0.1F;

    const ThrowStyle& style = StyleOf(weaponType);
    // A staff throw takes 0.4 seconds at full pace. With 0.4 seconds allowed, 0.28 may be used, so
    // the pace is 0.7 and the wind-up takes 0.14; with 1 second allowed the pace is capped at 1.
    const float pace =
        std::min(maxDuration * kShareOfSlot / (style.pauseSeconds + kWindUpSeconds + kRecoverySeconds), 1.0F);
    SceneObject* slot = (isLeftHand ? LeftHandSlot : RightHandSlot).Get();
    const Grip grip(projectile);

    // At a low frame rate salvos overlap; a stance taken in mid-throw would carry the hands away.
    if (!lastThrow.IsActive()) stance = CurrentStance();

    lastThrow = Tweens::Sequence(*Transform).AppendInterval(style.pauseSeconds * pace);
    AppendWindUp(lastThrow, style, isLeftHand, kWindUpSeconds * pace);
    // Grows during the wind-up. Grow sets the size to zero at once, so the projectile does not
    // show during the pause.
    lastThrow.Join(Grow(grip, *Transform, style.aims ? slot : nullptr, kWindUpSeconds * pace));
    // The slot moves with the hand, so the position is copied on every update until the launch
    // empties the grip.
    const auto keepInHand = [grip, slot] {
        if (Projectile* held = grip.Held()) held->Object().SetPosition(slot->Position());
    };
    lastThrow.AppendCallback([grip, keepInHand] {
        // Placed once more, so that it leaves from where the wind-up has brought the slot.
        keepInHand();
        grip.Launch();
    });
    AppendRecovery(lastThrow, isLeftHand, kRecoverySeconds * pace);
    // The launch on completion changes nothing if the callback in the sequence has already
    // launched it.
    return lastThrow.OnUpdate(keepInHand).OnComplete([grip] { grip.Launch(); });
}

// Targets are measured from the stance and not from the present pose, so overlapping throws do not
// add up. With a staff, the right hand turns 15 degrees below its rest angle and the left 15
// above.
void HeroBody::AppendWindUp(const Tween& animation, const ThrowStyle& style, bool isLeftHand,
                            float seconds) const {
    constexpr float kLean = 1;

    const float side = isLeftHand ? -1 : 1;
    SceneObject& hand = (isLeftHand ? LeftHand : RightHand)->Object();
    const HandPose& rest = isLeftHand ? stance.left : stance.right;
    const auto turn = [&](SceneObject& part, float degrees) {
        return Tweens::LocalRotate(part, degrees, seconds).SetEase(Ease::OutQuad);
    };
    animation.Append(turn(Main->Object(), stance.mainRotation + side * kLean))
        .Join(turn(Head->Object(), stance.headRotation + side * style.headTurn))
        .Join(turn(hand, (style.aims ? 0 : rest.rotation) + side * style.handTurn))
        .Join(Tweens::LocalMoveX(hand, rest.position.x + side * style.handMove.x, seconds)
                  .SetEase(Ease::InOutSine))
        .Join(Tweens::LocalMoveY(hand, rest.position.y + style.handMove.y, seconds).SetEase(Ease::InOutQuad));
}

// Returns just the parts that the wind-up moved. They end exactly on the stance, which lets the
// idle sway resume and the next throw record a clean pose.
void HeroBody::AppendRecovery(const Tween& animation, bool isLeftHand, float seconds) const {
    SceneObject& hand = (isLeftHand ? LeftHand : RightHand)->Object();
    const HandPose& rest = isLeftHand ? stance.left : stance.right;
    const auto turn = [&](SceneObject& part, float degrees) {
        return Tweens::LocalRotate(part, degrees, seconds).SetEase(Ease::InQuad);
    };
    animation.Append(Tweens::LocalMove(hand, rest.position, seconds).SetEase(Ease::InQuad))
        .Join(turn(hand, rest.rotation))
        .Join(turn(Head->Object(), stance.headRotation))
        .Join(turn(Main->Object(), stance.mainRotation));
}

}  // namespace Dumbwaiter::Game
