/*
 * Computes a position from the camera, the visible size and a pixel offset, and applies it on the
 * first frame and on each resize or camera event.
 */
#include "corvane/screen_management/components/position_by_screen.h"

#include "corvane/screen_management/screen_manager.h"

namespace Corvane {

void PositionByScreen::Describe(Fields& fields) {
    fields.Optional("axis", axis);
    fields.Optional("PositionRatio", PositionRatio);
    fields.Optional("PixelOffset", PixelOffset);
    fields.Optional("PixelPerUnit", pixelPerUnit);
    // `GetPosition` divides by it.
    fields.Check("PixelPerUnit", "must not be 0", [this] { return pixelPerUnit != 0; });
}

void PositionByScreen::PositionObject() {
    Object().SetPosition(GetPosition());
}

Vec3 PositionByScreen::GetPosition() const {
    const Vec2 camera = ScreenManager::Camera().Object().Position();
    // With the camera at x 2, a visible width of 10, a ratio of 1, and 50 pixels at 100 per unit,
    // x becomes 2 + 5 + 0.5 = 7.5.
    const Vec2 placed =
        camera + PositionRatio * ScreenManager::WorldSize() * 0.5F + Vec2(PixelOffset) / pixelPerUnit;
    const Vec3 current = Object().Position();
    // An axis that is not selected keeps its current coordinate, but z becomes 0 in every case.
    return {Includes(axis, Axis::X) ? placed.x : current.x, Includes(axis, Axis::Y) ? placed.y : current.y,
            0};
}

void PositionByScreen::OnFirstFrame() {
    PositionObject();
    // The event's values are ignored because `GetPosition` reads the camera and size again, so one
    // handler serves both events.
    const auto place = [this](float, float) { PositionObject(); };
    ScreenManager& screen = ScreenManager::Require();
    screen.OnScreenWorldSizeChange.Subscribe(*this, place);
    screen.OnCameraPositionChange.Subscribe(*this, place);
}

}  // namespace Corvane
