#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/tween/sequence_state.h"
#include "engine/tween/tween_player.h"

namespace Engine::Tweens {
namespace {

/// Gives the value to head for, from the start value and the end value that was asked for.
template <class T>
using Route = T (*)(T start, T end);

template <class T, class Get, class Set>
class ValueState final : public TweenState {
public:
    ValueState(LifetimeId owner, Get get, Set set, T end, float seconds, Route<T> route)
        : TweenState(owner, std::max(0.0F, seconds)),
          get(std::move(get)),
          set(std::move(set)),
          route(route),
          end(end) {}

private:
    void Show(double time, bool /*withCallbacks*/) override {
        if (!hasStart) ReadStart();
        set(time >= passLength ? end
                               : Lerp(start, end, Evaluate(ease, static_cast<float>(time / passLength))));
    }

    void Reset() override {
        if (hasStart) set(start);
    }

    void ReadStart() {
        hasStart = true;
        start = get();
        if (relative) {
            end += start;
        } else if (route) {
            end = route(start, end);
        }
    }

    Get get;
    Set set;
    Route<T> route;
    T start{};
    T end;
    bool hasStart = false;
};

template <class T, class Get, class Set>
Tween Start(const Lifetime& owner, Get get, Set set, T end, float seconds, Route<T> route = nullptr) {
    return TweenPlayer::Get().Start(std::make_shared<ValueState<T, Get, Set>>(
        owner.Id(), std::move(get), std::move(set), end, seconds, route));
}

struct VectorProperty {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr VectorProperty kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr VectorProperty kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr VectorProperty kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr int kX = 0;
constexpr int kY = 1;

Tween StartVector(SceneObject& object, const VectorProperty& property, Vec3 end, float seconds) {
    const auto get = [&] { return (object.*property.get)(); };
    const auto set = [&](Vec3 value) { (object.*property.set)(value); };
    return Start(object, get, set, end, seconds);
}

Tween StartAxis(SceneObject& object, const VectorProperty& property, int axis, float end, float seconds) {
    const auto get = [&, axis] { return (object.*property.get)()[axis]; };
    const auto set = [&, axis](float value) {
        Vec3 vector = (object.*property.get)();
        vector[axis] = value;
        (object.*property.set)(vector);
    };
    return Start(object, get, set, end, seconds);
}

float ByShorterArc(float start, float end) {
    return start + ShortestTurn(start, end);
}

}  // namespace

Tween Sequence(const Lifetime& owner) {
    return TweenPlayer::Get().Start(std::make_shared<SequenceState>(owner.Id()));
}

Tween To(const Lifetime& owner, std::function<float()> get, std::function<void(float)> set, float end,
         float seconds) {
    return Start(owner, std::move(get), std::move(set), end, seconds);
}

Tween To(const Lifetime& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
         float seconds) {
    return Start(owner, std::move(get), std::move(set), end, seconds);
}

Tween MoveY(SceneObject& object, float worldY, float seconds) {
    return StartAxis(object, kPosition, kY, worldY, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 position, float seconds) {
    return StartVector(object, kLocalPosition, position, seconds);
}

Tween LocalMoveX(SceneObject& object, float x, float seconds) {
    return StartAxis(object, kLocalPosition, kX, x, seconds);
}

Tween LocalMoveY(SceneObject& object, float y, float seconds) {
    return StartAxis(object, kLocalPosition, kY, y, seconds);
}

Tween LocalRotate(SceneObject& object, float degrees, float seconds) {
    const auto get = [&object] { return object.LocalRotation(); };
    const auto set = [&object](float value) { object.SetLocalRotation(value); };
    return Start(object, get, set, degrees, seconds, &ByShorterArc);
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
    return StartVector(object, kLocalScale, scale, seconds);
}

Tween Scale(SceneObject& object, float uniform, float seconds) {
    return Scale(object, Vec3(uniform), seconds);
}

Tween ScaleY(SceneObject& object, float y, float seconds) {
    return StartAxis(object, kLocalScale, kY, y, seconds);
}

}  // namespace Engine::Tweens
