#pragma once

#include "corvane/prelude.h"
#include "engine/render/camera.h"

namespace Corvane {

/// Zooms the camera on its object, once, so that the whole design resolution is in view.
class FitCameraToDesiredResolution final : public Component {
public:
    static constexpr int PixelPerUnit = 100;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    float desiredWidth = 1080;
    float desiredHeight = 1920;
    Handle<Engine::Camera> _camera;
};

}  // namespace Corvane
