#pragma once

#include "corvane/prelude.h"

namespace Corvane {

/// Keeps two components of its object's local scale in proportion to the third. It starts a frame late, so
/// that it always runs after a `FitScaleToScreen` that sets the third.
class ScaleAspectRatioFitter final : public Component {
public:
    enum class AspectMode { XControlsYZ, YControlsXZ, ZControlsXY };

    friend constexpr auto EnumEntries(AspectMode) {
        using enum AspectMode;
        return Engine::EnumTable<AspectMode>(
            {{"XControlsYZ", XControlsYZ}, {"YControlsXZ", YControlsXZ}, {"ZControlsXY", ZControlsXY}});
    }

    void Describe(Fields& fields) override;

    /// Fits now.
    void Fit();

private:
    void OnFirstFrame() override;
    Routine FollowScreen();

    bool IsXControlsYZ() const { return aspectMode == AspectMode::XControlsYZ; }
    bool IsYControlsXZ() const { return aspectMode == AspectMode::YControlsXZ; }
    bool IsZControlsXY() const { return aspectMode == AspectMode::ZControlsXY; }

    AspectMode aspectMode = AspectMode::XControlsYZ;
    float xRatio = 0;
    float yRatio = 0;
    float zRatio = 0;
};

}  // namespace Corvane
