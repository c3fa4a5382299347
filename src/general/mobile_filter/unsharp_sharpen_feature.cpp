/*
 * Draws the camera's picture through the sharpening material into a temporary target, then copies
 * it back. Create builds the material and the pass, AddRenderPasses refreshes the pass's values
 * and queues it, and the pass allocates its target in OnCameraSetup for Execute to use.
 */
#include "general/mobile_filter/unsharp_sharpen_feature.h"

#include "engine/assets/codecs.h"

namespace Dumbwaiter {
namespace {

constexpr std::string_view kShaderName = "Hidden/Mobile/UnsharpSharpen";

}  // namespace

void UnsharpSharpenFeature::Settings::Describe(Engine::Fields& fields) {
    fields.Optional("amount", amount);
    fields.Optional("radius", radius);
    fields.Optional("shader", shader);
    fields.Optional("passEvent", passEvent);
    fields.Check("amount", "must be from 0 to 1", [this] { return amount >= 0 && amount <= 1; });
    fields.Check("radius", "must be from 0.5 to 3", [this] { return radius >= 0.5F && radius <= 3; });
}

void UnsharpSharpenFeature::Describe(Engine::Fields& fields) {
    fields.Optional("settings", settings);
}

void UnsharpSharpenFeature::Create() {
    if (!settings.shader) settings.shader = Engine::Shader::Find(kShaderName);
    if (!settings.shader) return;
    _mat = std::make_unique<Engine::PassMaterial>(Engine::PassMaterial{settings.shader, {}});
    // The pass only borrows the material, so the material is built first and has to stay alive
    // while the pass is queued.
    _pass = std::make_unique<Pass>(_mat.get(), settings.passEvent);
}

void UnsharpSharpenFeature::AddRenderPasses(Engine::PassQueue& queue) {
    // Dispose resets the material but keeps the pass object, so testing the pass alone would not
    // be enough.
    if (!_pass || !_mat) return;
    // Copied at each queueing, so a changed amount or radius needs no new Create; passEvent is
    // read only there.
    _pass->amount = settings.amount;
    _pass->radius = settings.radius;
    queue.push_back(_pass.get());
}

void UnsharpSharpenFeature::Dispose() {
    RenderFeature::Dispose();
    if (_pass) _pass->ReleaseTemp();
    _mat.reset();
}

void UnsharpSharpenFeature::Pass::OnCameraSetup(Engine::Vec2i targetSize) {
    _temp.Allocate(targetSize);
}

void UnsharpSharpenFeature::Pass::Execute(Engine::PassCommands& commands) {
    if (!_mat) return;
    const Engine::RenderTarget& source = commands.CameraTarget();
    _mat->SetFloat("_Amount", amount);
    _mat->SetFloat("_Radius", radius);
    commands.Blit(kTag, source, _temp, *_mat);
    commands.Copy(kTag, _temp, source);
}

void UnsharpSharpenFeature::Pass::ReleaseTemp() {
    _temp.Release();
}

}  // namespace Dumbwaiter
