#include "engine/tween/tween_animation.h"

#include <algorithm>

#include "engine/render/fadeable.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

std::function<void(float)> AxisSetter(SceneObject& object, int axis) {
    if (const Handle<RectTransform> rectangle = object.Find<RectTransform>()) {
        return [rectangle, axis](float value) { rectangle->anchoredPosition[axis] = value; };
    }
    return [&object, axis](float value) {
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
}

}  // namespace

void TweenAnimation::Track::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Required("property", property);
    fields.Required("from", from);
    fields.Required("to", to);
    fields.Required("duration", duration);
    fields.Optional("delay", delay);
    fields.Optional("ease", ease);
    fields.Optional("loops", loops);
    fields.Optional("loopType", loopType);
    fields.Check("duration", "must not be negative", [this] { return duration >= 0; });
    fields.Check("delay", "must not be negative", [this] { return delay >= 0; });
}

void TweenAnimation::Describe(Fields& fields) {
    fields.Optional("autoPlay", autoPlay);
    fields.Optional("unscaled", unscaled);
    fields.Required("tracks", tracks);
    fields.Check("tracks", "the target of an Alpha track has nothing to fade", [this] {
        return std::all_of(tracks.begin(), tracks.end(), [this](const Track& track) {
            return track.property != Property::Alpha || TargetOf(track)->Find<Fadeable>();
        });
    });
}

void TweenAnimation::Restart() {
    playing.Kill();
    playing = Tweens::Sequence(*this);
    if (unscaled) playing.SetUnscaled();

    // Backwards, so that the first of several tracks on one property sets it.
    for (auto track = tracks.rbegin(); track != tracks.rend(); ++track) {
        if (SceneObject* target = TargetOf(*track)) SetterOf(*target, track->property)(track->from);
    }
    for (const Track& track : tracks) {
        SceneObject* target = TargetOf(track);
        if (!target) continue;
        const auto start = [from = track.from] { return from; };
        playing.Join(Tweens::To(*target, start, SetterOf(*target, track.property), track.to, track.duration)
                         .SetEase(track.ease)
                         .SetDelay(track.delay)
                         .SetLoops(track.loops, track.loopType));
    }
}

void TweenAnimation::Pause() {
    playing.Pause();
}

bool TweenAnimation::IsPlaying() const {
    return playing.IsPlaying();
}

Action TweenAnimation::FindAction(std::string_view name) {
    if (name == "Restart") return [this](float) { Restart(); };
    if (name == "Pause") return [this](float) { Pause(); };
    return {};
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

void TweenAnimation::OnDisable() {
    if (autoPlay) playing.Kill();
}

SceneObject* TweenAnimation::TargetOf(const Track& track) const {
    return track.target ? track.target->Get() : &Object();
}

std::function<void(float)> TweenAnimation::SetterOf(SceneObject& object, Property property) {
    switch (property) {
        case Property::Scale: return [&object](float scale) { object.SetLocalScale(scale); };
        case Property::Rotation: return [&object](float degrees) { object.SetLocalRotation(degrees); };
        case Property::X: return AxisSetter(object, 0);
        case Property::Y: return AxisSetter(object, 1);
        case Property::Alpha: break;
    }
    return [fadeable = Handle<Fadeable>(object.Find<Fadeable>())](float alpha) { fadeable->SetAlpha(alpha); };
}

}  // namespace Engine
