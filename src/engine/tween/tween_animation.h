#pragma once

#include "engine/scene/action_target.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

/// An animation authored in data: tracks that play together.
///
///     TweenAnimation:
///       autoPlay: false       # restart whenever the component is enabled
///       unscaled: false
///       tracks:
///         - {target: Panel, property: Scale, from: 0.6, to: 1, duration: 0.3, ease: OutBack}
///         - {property: Rotation, from: -2, to: 2, duration: 1, delay: 0.2, loops: -1, loopType: Yoyo}
///
/// `target` defaults to the own object. Properties: Scale (uniform), Rotation, X and Y (local, or anchored
/// for an interface rectangle) and Alpha (of the object's `Fadeable`).
class TweenAnimation final : public Component, public ActionTarget {
public:
    void Describe(Fields& fields) override;

    /// Puts every track on its `from` value at once, and plays.
    void Restart();
    void Pause();
    bool IsPlaying() const;

    /// "Restart" and "Pause".
    Action FindAction(std::string_view name) override;

private:
    enum class Property { Scale, Rotation, X, Y, Alpha };

    friend constexpr auto EnumEntries(Property) {
        using enum Property;
        return EnumTable<Property>(
            {{"Scale", Scale}, {"Rotation", Rotation}, {"X", X}, {"Y", Y}, {"Alpha", Alpha}});
    }

    struct Track {
        void Describe(Fields& fields);

        std::optional<Handle<SceneObject>> target;
        Property property = Property::Scale;
        float from = 0;
        float to = 0;
        float duration = 0;
        float delay = 0;
        Ease ease = kDefaultEase;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Null once it is destroyed.
    SceneObject* TargetOf(const Track& track) const;
    static std::function<void(float)> SetterOf(SceneObject& object, Property property);

    bool autoPlay = false;
    bool unscaled = false;
    std::vector<Track> tracks;
    Tween playing;
};

}  // namespace Engine
