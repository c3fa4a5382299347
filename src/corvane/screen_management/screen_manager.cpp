/*
 * Measures the screen through the scene's camera and raises events when its size or the camera's
 * position changes. After a frame both are compared with the values last announced, and a new
 * value is stored before its event is raised, so a handler that asks for it gets the new one.
 */
#include "corvane/screen_management/screen_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/host/screen.h"

namespace Corvane {
namespace {

constexpr float kRelativeTolerance = 1e-6F;
constexpr float kLeastTolerance = 8 * std::numeric_limits<float>::denorm_min();

// Kept outside the manager, so a new scene whose camera stands where the last one was announced
// raises no move event.
Engine::AppLocal<Vec2i> screenResolution;
Engine::AppLocal<Vec2> cameraPosition;

// The tolerance grows with the larger value: around 1000, differences below about 0.001 count as
// none. The tiny floor lets two zeros compare equal, since their difference of 0 is not less than
// 0.
bool Approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), kLeastTolerance);
}

}  // namespace

void ScreenManager::Describe(Fields& fields) {
    fields.Required("mainCamera", mainCamera);
}

Engine::Camera& ScreenManager::Camera() {
    return *Require().mainCamera;
}

Vec2 ScreenManager::WorldSize() {
    return Camera().VisibleArea().size;
}

Vec2i ScreenManager::ScreenResolution() {
    return *screenResolution;
}

Vec2 ScreenManager::CameraPosition() {
    return *cameraPosition;
}

float ScreenManager::ReferenceRatio() {
    const int longSide = std::max(ReferenceResolution().x, ReferenceResolution().y);
    // Half of the long side, 1920 / 2 = 960 interface units, converted to world units.
    return static_cast<float>(longSide) / (2 * Engine::kInterfaceUnitsPerWorldUnit);
}

void ScreenManager::HandleScreenRatio(float ratio) {
    Camera().orthographicSize = ReferenceRatio() * ratio;
    Require().OnOrthographicSizeChange.Raise();
}

Vec3 ScreenManager::GetScreenWorldPosition(Vec2 ratio, Vec2 offset) {
    // A ratio of 0.5 gives the origin; at a visible width of 10, a ratio of 1 gives x 5 and 0
    // gives -5, before the offset.
    return {(ratio - 0.5F) * WorldSize() + offset, 0};
}

Vec3 ScreenManager::GetScreenWorldPosition(Vec2 ratio, float offsetX, float offsetY) {
    return GetScreenWorldPosition(ratio, {offsetX, offsetY});
}

void ScreenManager::OnFirstFrame() {
    AnnounceSize();
}

void ScreenManager::OnAfterFrame() {
    if (Engine::Screen::Get().Size() != *screenResolution) AnnounceSize();
    AnnounceCameraMove();
}

void ScreenManager::AnnounceSize() {
    *screenResolution = Engine::Screen::Get().Size();
    OnScreenSizeChange.Raise(*screenResolution);
    OnScreenWorldSizeChange.Raise(WorldWidth(), WorldHeight());
}

void ScreenManager::AnnounceCameraMove() {
    const Vec2 position = mainCamera->Object().Position();
    // The stored position is left alone here, so a slow drift adds up until it is large enough to
    // announce.
    if (Approximately(position.x, cameraPosition->x) && Approximately(position.y, cameraPosition->y)) return;
    *cameraPosition = position;
    OnCameraPositionChange.Raise(position.x, position.y);
}

}  // namespace Corvane
