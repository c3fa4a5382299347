#pragma once

#include "corvane/essentials/base/singleton.h"
#include "engine/render/camera.h"

namespace Corvane {

/// The scene's screen geometry in world units. Whatever measures the camera needs one in the scene.
class ScreenManager final : public Singleton<ScreenManager> {
public:
    void Describe(Fields& fields) override;

    static Engine::Camera& Camera();
    /// What the camera sees at its current zoom.
    static float WorldWidth() { return WorldSize().x; }
    static float WorldHeight() { return WorldSize().y; }
    static Vec2 WorldSize();

    /// The values last announced; they outlive the scene.
    static Vec2i ScreenResolution();
    static Vec2 CameraPosition();

    static constexpr Vec2i ReferenceResolution() { return {1080, 1920}; }
    /// The orthographic size that shows the reference resolution.
    static float ReferenceRatio();
    /// Zooms out to `ratio` times the reference view.
    static void HandleScreenRatio(float ratio);

    /// The point at that fraction of a screen that is centred on the world's origin, not on the camera.
    static Vec3 GetScreenWorldPosition(Vec2 ratio, Vec2 offset = {});
    static Vec3 GetScreenWorldPosition(Vec2 ratio, float offsetX, float offsetY);

    /// Announces the screen's size.
    void OnFirstFrame() override;

    /// Pixels; on the first frame and after a resize.
    Event<Vec2i> OnScreenSizeChange;
    /// Visible width and height; at the same moments, and not after a zoom.
    Event<float, float> OnScreenWorldSizeChange;
    /// The camera's x and y, after a frame in which it moved.
    Event<float, float> OnCameraPositionChange;
    /// After `HandleScreenRatio`.
    Event<> OnOrthographicSizeChange;

private:
    void OnAfterFrame() override;
    void AnnounceSize();
    void AnnounceCameraMove();

    Handle<Engine::Camera> mainCamera;
};

}  // namespace Corvane
