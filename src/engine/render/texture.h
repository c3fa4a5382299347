#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gpu_name.h"

namespace Engine {

struct Bitmap;

/// An RGBA image on the GPU, filtered bilinearly and clamped at its edges.
class Texture {
public:
    /// The contents are undefined.
    explicit Texture(Vec2i size);
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// In pixels. Throws when GL answers none, as a lost context does.
    static int MaxSide();

    Vec2i Size() const { return size; }
    void Upload(Vec2i corner, const Bitmap& bitmap);
    void Bind() const;

private:
    friend class Framebuffer;

    TextureName name;
    Vec2i size{};
};

/// A picture within a texture.
struct TextureRegion {
    /// The picture that was uploaded with its top left at `corner`.
    static TextureRegion Of(const Texture& texture, Vec2 corner, Vec2 size);

    /// Texture coordinates for `uv`, which runs from 0 to 1 across the picture with y up.
    Vec2 At(Vec2 uv) const { return origin + extent * uv; }

    const Texture* texture = nullptr;
    Vec2 origin{0, 0};
    Vec2 extent{1, 1};
};

/// A texture that can be drawn into. It has no depth buffer.
class Framebuffer {
public:
    explicit Framebuffer(Vec2i size);
    ~Framebuffer();

    const Texture& Picture() const { return texture; }

    /// Sends what is drawn next here.
    void Bind() const;
    /// Sends what is drawn next to a part of the window.
    static void BindWindow(Vec2i origin, Vec2i size);
    /// Fills all of the bound framebuffer or window.
    static void Clear(Color color);

private:
    Texture texture;
    FramebufferName name;
};

}  // namespace Engine
