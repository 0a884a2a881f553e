#pragma once

#include <memory>

#include "engine/render/texture.h"

class Material;

/// A texture that can be drawn into. It takes no memory until it is.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    /// From a pool, to which it returns when the last pointer to it goes.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    /// Empties the pool.
    static void ReleaseUnused();

    ~RenderTexture() override;

    /// What was drawn, as an opaque picture.
    Bitmap ReadPixels();

    /// For the renderer: makes it what is drawn into.
    void BindAsTarget();

private:
    RenderTexture(int pixelsWide, int pixelsHigh);

    unsigned framebuffer = 0;
    int framebufferContext = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// `[width, height]` makes a new one.
void ReadField(const FieldSource& source, RenderTexturePtr& field);

/// Fills `destination` with `source`, through one pass of `material` when there is one.
void Blit(const TexturePtr& source, RenderTexture& destination, Material* material = nullptr, int pass = 0);
