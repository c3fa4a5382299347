#include "engine/render/texture.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/bitmap.h"

namespace Engine {

Texture::Texture(Vec2i size) : name(NewTextureName()), size(size) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.size) {
    Upload({0, 0}, bitmap);
}

Texture::~Texture() = default;

int Texture::MaxSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    if (side <= 0) throw std::runtime_error("GL gave no largest texture side");
    return side;
}

void Texture::Upload(Vec2i corner, const Bitmap& bitmap) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, name.Get());
}

TextureRegion TextureRegion::Of(const Texture& texture, Vec2 corner, Vec2 size) {
    const Vec2 whole = texture.Size();
    return {&texture, Vec2(corner.x, corner.y + size.y) / whole, Vec2(size.x, -size.y) / whole};
}

Framebuffer::Framebuffer(Vec2i size) : texture(size), name(NewFramebufferName()) {
    glBindFramebuffer(GL_FRAMEBUFFER, name.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name.Get(), 0);
}

Framebuffer::~Framebuffer() = default;

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name.Get());
    glViewport(0, 0, texture.size.x, texture.size.y);
}

void Framebuffer::BindWindow(Vec2i origin, Vec2i size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, size.x, size.y);
}

void Framebuffer::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace Engine
