#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Engine {
class SceneObject;
}

/// Makes tweens. Each is owned by its first argument, lasts `seconds`, and reads its start value when it
/// first moves: after its delay, or when its turn in a sequence comes.
namespace Engine::Tweens {

Tween Sequence(const Lifetime& owner);

Tween To(const Lifetime& owner, std::function<float()> get, std::function<void(float)> set, float end,
         float seconds);
Tween To(const Lifetime& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
         float seconds);

Tween MoveY(SceneObject& object, float worldY, float seconds);
Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
Tween LocalMoveX(SceneObject& object, float x, float seconds);
Tween LocalMoveY(SceneObject& object, float y, float seconds);
/// Along the shorter arc; when relative, by exactly `degrees`.
Tween LocalRotate(SceneObject& object, float degrees, float seconds);
Tween Scale(SceneObject& object, Vec3 scale, float seconds);
Tween Scale(SceneObject& object, float uniform, float seconds);
Tween ScaleY(SceneObject& object, float y, float seconds);

/// For any component with `Alpha` and `SetAlpha`.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, alpha,
        seconds);
}

}  // namespace Engine::Tweens
