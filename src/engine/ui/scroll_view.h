#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Lets a drag move `content`, through its anchored position, within this object's rectangle. The content
/// coasts after a release and springs back from beyond its ends. Add a `Mask` to cut it off.
class ScrollView : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    RectTransform& Rectangle() const;

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = false;
    /// Interface units a second.
    Vec2 velocity{};
    /// The fraction of the velocity that is left after a second of coasting.
    float decelerationRate = 0.135F;
};

}  // namespace Engine
