#include "engine/render/render_feature.h"

#include <stdexcept>

#include "engine/render/texture.h"

namespace Engine {

RenderTarget::RenderTarget() = default;

RenderTarget::~RenderTarget() = default;

void RenderTarget::Allocate(Vec2i newSize) {
    if (newSize == size) return;
    framebuffer.reset();
    size = newSize;
}

void RenderTarget::Release() {
    framebuffer.reset();
    size = {};
}

Framebuffer& RenderTarget::Made() const {
    if (!framebuffer) framebuffer = std::make_unique<Framebuffer>(size);
    return *framebuffer;
}

void PassCommands::Blit(std::string_view tag, const RenderTarget& from, const RenderTarget& to,
                        const PassMaterial& material) {
    if (&from == &to || from.Size() == Vec2i(0) || to.Size() == Vec2i(0)) {
        throw std::logic_error(std::string(tag) + ": a blit needs two different, allocated targets");
    }
    commands.push_back({&from, &to, material});
}

}  // namespace Engine
