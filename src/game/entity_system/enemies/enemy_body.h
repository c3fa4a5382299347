/*
 * Holds an enemy's idle bob, which Setup starts and which can be paused and resumed without losing
 * its place.
 */
#pragma once

#include "game/entity_system/base/body.h"

namespace Dumbwaiter::Game {

/// One sprite that bobs.
class EnemyBody final : public Body {
public:
    void Setup(Sprites sprites) override;

    void PauseIdle() { _idleTween.Pause(); }
    void ResumeIdle() { _idleTween.Play(); }

private:
    Tween _idleTween;
};

}  // namespace Dumbwaiter::Game
