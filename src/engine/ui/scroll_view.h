#pragma once

#include <optional>

#include "engine/input/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Lets a drag move `content`, through its anchored position, within this object's rectangle. The content
/// coasts after a release and springs back from beyond its ends. Add a `Mask` to cut it off.
/// At rest within its ends the content is left alone, so a tween can move it. Runs on unscaled time.
class ScrollView : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// A finger that lands on coasting content stops it, and clicks nothing.
    bool GrabsAtOnce() const override;

    RectTransform& Rectangle() const;

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = false;
    /// Interface units a second.
    Vec2 velocity{};
    /// The fraction of the velocity that is left after a second of coasting.
    float decelerationRate = 0.135F;

protected:
    void OnAnimate() override;
    void OnDisable() override;

private:
    struct Grip {
        /// From the pointer to where the content would be without the rubber band.
        Vec2 offset{};
        Vec2 sampledPosition{};
        float secondsStill = 0;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Vec2 ToViewSpace(Vec2 screen) const;
    /// How far an anchored position of the content lies beyond its ends.
    Vec2 Overshoot(Vec2 position) const;
    void SampleVelocity(float seconds);
    void Coast(int axis, float seconds);
    void SpringBack(int axis, float overshoot, float seconds);

    std::optional<Grip> grip;
};

}  // namespace Engine
