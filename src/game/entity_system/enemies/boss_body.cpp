/*
 * Animates a boss's main sprite and its trinket: an endless bob from setup on, a pump and a shrink
 * of the trinket around each shot, and a fade-in. The pump and the shrink both drive the trinket's
 * scale, so each deals with the other's tween before it starts. The bob changes only heights and
 * can run beneath them.
 */
#include "game/entity_system/enemies/boss_body.h"

#include "engine/tween/tweens.h"

namespace Dumbwaiter::Game {

namespace Tweens = Engine::Tweens;

void BossBody::Describe(Fields& fields) {
    Body::Describe(fields);
    fields.Required("Trinket", Trinket);
}

void BossBody::Setup(Sprites sprites) {
    StartIdle();
    Body::Setup(sprites);
    if (sprites.size() > 1) Trinket->sprite = sprites[1];
}

void BossBody::SetSortingOrder(int order) {
    Body::SetSortingOrder(order);
    Trinket->sortingOrder = order + 1;
}

void BossBody::StartIdle() {
    constexpr float kBobSeconds = 0.5F;
    constexpr float kRise = 0.2F;

    SceneObject& main = Main->Object();
    SceneObject& trinket = Trinket->Object();
    _defaultTween.Kill();
    // The trinket's targets below are added to its present height, so a reused boss has to leave
    // its old bob and return to rest first, or it would drift.
    ReturnToRest({&main, &trinket});

    _defaultTween = Tweens::Sequence(main);
    for (const float rise : {kRise, 0.0F}) {
        _defaultTween.Append(Tweens::LocalMoveY(main, rise, kBobSeconds).SetEase(Ease::InOutSine))
            .Join(Tweens::LocalMoveY(trinket, trinket.LocalPosition().y + rise, kBobSeconds)
                      .SetEase(Ease::InOutSine));
    }
    _defaultTween.SetLoops(Engine::kEndlessLoops, Engine::LoopType::Yoyo);
}

void BossBody::AttackAnimation() {
    constexpr float kPumpSeconds = 0.2F;
    _attackTween.Kill();
    // Jumps to the end of the old shrink, so that it does not fight the pump over the scale.
    _cooldownTween.Complete();
    _attackTween = Tweens::Scale(Trinket->Object(), 1, kPumpSeconds).SetEase(Ease::OutBack);
}

void BossBody::CooldownAnimation(float cooldown) {
    constexpr float kShrunkScale = 0.85F;
    _cooldownTween.Complete();
    // With 0.2 seconds of pump left and a cooldown of 1, the shrink waits 0.2 and lasts 0.8,
    // ending with the cooldown. A cooldown shorter than the pump leaves it no length.
    const float pumpLeft =
        _attackTween.IsPlaying() ? _attackTween.Duration() * (1 - _attackTween.ElapsedFraction()) : 0;
    // Played at the same time, the shrink would overwrite the pump in every frame.
    _cooldownTween = Tweens::Scale(Trinket->Object(), kShrunkScale, std::max(cooldown - pumpLeft, 0.0F))
                         .SetDelay(pumpLeft)
                         .SetEase(Ease::InQuart);
}

Tween BossBody::FadeIn() {
    constexpr float kFadeSeconds = 1.5F;
    // Both parts vanish at the call itself, before the returned tween first runs.
    Main->SetAlpha(0);
    Trinket->SetAlpha(0);
    return Tweens::Sequence(Main->Object())
        .Append(Tweens::Fade(*Main, 1, kFadeSeconds).SetEase(Ease::OutBounce))
        .Join(Tweens::Fade(*Trinket, 1, kFadeSeconds).SetEase(Ease::OutBounce));
}

}  // namespace Dumbwaiter::Game
