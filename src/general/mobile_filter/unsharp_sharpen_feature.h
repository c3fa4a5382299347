#pragma once

#include <memory>

#include "engine/render/render_feature.h"

namespace Dumbwaiter {

/// Sharpens the camera's picture with an unsharp mask. Without its shader it quietly does nothing.
class UnsharpSharpenFeature final : public Engine::RenderFeature {
public:
    struct Settings {
        void Describe(Engine::Fields& fields);

        /// From 0 to 1.
        float amount = 0.3F;
        /// Of the blur, from 0.5 to 3 pixels.
        float radius = 1;
        /// Null is looked up by name.
        const Engine::Shader* shader = nullptr;
        Engine::RenderPassEvent passEvent = Engine::RenderPassEvent::AfterPostProcessing;
    };

    class Pass final : public Engine::RenderPass {
    public:
        /// Names this pass's commands.
        static constexpr std::string_view kTag = "UnsharpSharpenPass";

        /// The material is the feature's, and may be null.
        Pass(Engine::PassMaterial* material, Engine::RenderPassEvent passEvent)
            : RenderPass(passEvent), _mat(material) {}

        void OnCameraSetup(Engine::Vec2i targetSize) override;
        void Execute(Engine::PassCommands& commands) override;
        void ReleaseTemp();

        float amount = 0;
        float radius = 0;

    private:
        Engine::PassMaterial* _mat;
        Engine::RenderTarget _temp;
    };

    void Describe(Engine::Fields& fields) override;
    void Create() override;
    void AddRenderPasses(Engine::PassQueue& queue) override;
    void Dispose() override;

    Settings settings;

private:
    std::unique_ptr<Pass> _pass;
    std::unique_ptr<Engine::PassMaterial> _mat;
};

}  // namespace Dumbwaiter
