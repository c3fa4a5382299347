#include "engine/render/renderer.h"

#include "engine/render/render_system.h"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    fields.Optional("sortingLayer", sortingLayer);
    fields.Optional("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() {
    RenderSystem::Get().renderers.Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Get().renderers.Remove(*this);
}

}  // namespace Engine
