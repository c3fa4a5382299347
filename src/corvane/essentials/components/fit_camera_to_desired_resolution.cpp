#include "corvane/essentials/components/fit_camera_to_desired_resolution.h"

#include <algorithm>

#include "engine/host/screen.h"

namespace Corvane {

void FitCameraToDesiredResolution::Describe(Fields& fields) {
    fields.Optional("desiredWidth", desiredWidth);
    fields.Optional("desiredHeight", desiredHeight);
    fields.Check("desiredHeight", "must be above 0", [this] { return desiredHeight > 0; });
    fields.Check("Camera", "this component needs one on its object",
                 [this] { return Object().Find<Engine::Camera>() != nullptr; });
}

void FitCameraToDesiredResolution::OnCreate() {
    _camera = Object().Find<Engine::Camera>();
}

void FitCameraToDesiredResolution::OnFirstFrame() {
    const Vec2 screen = Engine::Screen::Get().Size();
    const float heightThatFitsWidth = desiredWidth * screen.y / screen.x;
    _camera->orthographicSize = std::max(desiredHeight, heightThatFitsWidth) / (2 * PixelPerUnit);
}

}  // namespace Corvane
