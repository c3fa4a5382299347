/*
 * Sets up an enemy's sprite and starts its endless bob, a rise with a slight stretch and the way
 * back.
 */
#include "game/entity_system/enemies/enemy_body.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Dumbwaiter::Game {

void EnemyBody::Setup(Sprites sprites) {
    namespace Tweens = Engine::Tweens;
    constexpr float kBobSeconds = 0.5F;
    constexpr float kRise = 0.1F;
    constexpr float kStretch = 1.05F;

    Body::Setup(sprites);
    SceneObject& main = Main->Object();
    _idleTween.Kill();
    // The bob's targets are read from the sprite, so a reused enemy must be at rest before they
    // are.
    ReturnToRest({&main});

    _idleTween = Tweens::Sequence(main);
    const auto bobTo = [&](float y, float scaleY) {
        _idleTween.Append(Tweens::LocalMoveY(main, y, kBobSeconds).SetEase(Ease::InOutSine))
            .Join(Tweens::ScaleY(main, scaleY, kBobSeconds).SetEase(Ease::InOutSine));
    };
    // Both targets are computed now, before anything moves: from height 0 and scale 1 it goes to
    // 0.1 and 1.05, then back to 0 and 1.
    bobTo(main.LocalPosition().y + kRise, main.LocalScale().y * kStretch);
    bobTo(main.LocalPosition().y, main.LocalScale().y);
    // The random delay keeps enemies that are set up together from bobbing in step.
    _idleTween.SetLoops(Engine::kEndlessLoops).SetDelay(Engine::Random::Value());
}

}  // namespace Dumbwaiter::Game
