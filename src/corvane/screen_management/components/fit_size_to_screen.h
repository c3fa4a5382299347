#pragma once

#include "corvane/screen_management/components/screen_fitter.h"
#include "engine/ui/rect_transform.h"

namespace Corvane {

/// Fits the size delta of the interface rectangle that its object must have.
class FitSizeToScreen final : public ScreenFitter {
public:
    void Describe(Fields& fields) override;

    Engine::RectTransform& Rectangle() const;

private:
    void OnScreenWorldSizeChange(Vec2 worldSize) override;
};

}  // namespace Corvane
