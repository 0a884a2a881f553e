/*
 * Lets textures serve as drawing targets and reuses temporary ones by size. GetTemporary takes a
 * free texture out of the pool or makes one, and the pointer's deleter puts it back. A framebuffer
 * is made at the first BindAsTarget in each graphics context; ReadPixels and Blit then work
 * through the current Painter.
 */
#include "engine/render/render_texture.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"

namespace {

// More would only keep memory that the next scene may want for pictures.
constexpr std::size_t MAX_POOLED_TEXTURES = 8;

std::multimap<std::pair<int, int>, std::unique_ptr<RenderTexture>>& Pool() {
    static std::multimap<std::pair<int, int>, std::unique_ptr<RenderTexture>> pool;
    return pool;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A render texture needs a size");
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A render texture needs a size");
    auto& pool = Pool();
    std::unique_ptr<RenderTexture> texture;
    if (auto found = pool.find({width, height}); found != pool.end()) {
        texture = std::move(found->second);
        pool.erase(found);
    } else {
        texture.reset(new RenderTexture(width, height));
    }
    // The texture comes with whatever was last drawn into it, so its user must clear it or cover
    // it whole.
    return {texture.release(), [](RenderTexture* returned) {
                auto& back = Pool();
                // The pool is ordered by width, then height, so a full one gives up its smallest
                // key: with 64 by 64 and 800 by 600 free, the 64 by 64 goes.
                if (back.size() >= MAX_POOLED_TEXTURES) back.erase(back.begin());
                back.emplace(std::pair{returned->Width(), returned->Height()}, returned);
            }};
}

void RenderTexture::ReleaseUnused() {
    Pool().clear();
}

RenderTexture::RenderTexture(int pixelsWide, int pixelsHigh) : Texture(pixelsWide, pixelsHigh, Format::Rgba) {}

RenderTexture::~RenderTexture() {
    // A framebuffer name means nothing in a later context, or may belong to another object there,
    // so it is not deleted then.
    if (framebuffer != 0 && framebufferContext == GlContext::Current()) glDeleteFramebuffers(1, &framebuffer);
}

void RenderTexture::BindAsTarget() {
    // The old name is forgotten, not deleted, for the same reason, and a new framebuffer is made
    // below.
    if (framebufferContext != GlContext::Current()) framebuffer = 0;
    const unsigned texture = GlName();
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        framebufferContext = GlContext::Current();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("The graphics card cannot draw into a texture");
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    // Whatever samples it next must see the new pixels.
    MarkChanged();
}

Bitmap RenderTexture::ReadPixels() {
    BindAsTarget();
    return Painter::Current().ReadTarget({0, 0, Width(), Height(), true});
}

void Blit(const TexturePtr& source, RenderTexture& destination, Material* material, int pass) {
    DrawList list;
    const Rect whole{0, 0, static_cast<float>(destination.Width()), static_cast<float>(destination.Height())};
    list.Begin(whole);
    list.Use(material, source.get());
    list.AddRect({}, whole, {0, 1}, {1, 0}, PackColor(WHITE));
    // The rectangle covers the whole destination and replaces its pixels, alpha included, so no
    // clear is needed.
    Painter::Current().Paint(list, destination, std::nullopt, pass, Painter::Blend::Replace);
}
