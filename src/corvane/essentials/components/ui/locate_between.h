#pragma once

#include "corvane/prelude.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

/// Puts its rectangle's anchored y half-way between those of two others.
class LocateBetween final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Also run on the first frame.
    void AlignContainers();

    Handle<Engine::RectTransform> UpperContainer;
    Handle<Engine::RectTransform> LowerContainer;

private:
    void OnFirstFrame() override { AlignContainers(); }

    Handle<Engine::RectTransform> _rectTransform;
};

}  // namespace Corvane
