/*
 * Turns draw lists into OpenGL calls: a list's corners go into one shared vertex buffer, and its
 * batches are then drawn in list order. Paint and PaintAreas call Fill unless Holds finds the list
 * uploaded already, then Draw, which sets program, uniforms, textures and scissor anew each time.
 * The forms that take a Target draw into whatever framebuffer is bound, so the caller binds it
 * first. The one painter registers itself in a file-level pointer, and Current waits for a painter
 * still being made on another thread before handing it out.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_program.h"

namespace {

constexpr const char* PLAIN_PASS = "sprite";
constexpr const char* MAIN_TEXTURE = "_MainTex";
constexpr const char* WORLD_TO_CLIP = "_WorldToClip";
constexpr int INDICES_PER_QUAD = 6;
// A batch of more quads than this draws only those that meet a box; runs apart by fewer quads are drawn as one.
constexpr int FEW_QUADS = 16;
constexpr int RUN_GAP = 8;

Painter* current = nullptr;

std::shared_ptr<Texture> WhitePixel() {
    return Texture::Create(Bitmap{1, 1, true, {255, 255, 255, 255}}, 1);
}

}  // namespace

Painter::Painter() {
    if (current) throw std::logic_error("Only one painter draws at a time");
    context = GlContext::Begin();
    current = this;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records the index buffer's binding and, with each attribute pointer, the
    // vertex buffer bound at that moment, so both are bound before the attributes are described.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto attribute = [](unsigned location, int size, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(ShaderProgram::POSITION, 2, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(ShaderProgram::UV, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    attribute(ShaderProgram::COLOR, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    attribute(ShaderProgram::OPACITY, 1, GL_FLOAT, false, offsetof(Vertex, opacity));
    attribute(ShaderProgram::EXTRA, 1, GL_FLOAT, false, offsetof(Vertex, extra));
    white = WhitePixel();
    glDisable(GL_DEPTH_TEST);
    // A target with its top row first is drawn with y flipped, which reverses the winding of the
    // quads; culling would drop them on one kind of target.
    glDisable(GL_CULL_FACE);
}

Painter::~Painter() {
    // Textures go before the context ends, because a RenderTexture deletes its framebuffer only
    // while GlContext::Current() still gives the number it was made under.
    white.reset();
    RenderTexture::ReleaseUnused();
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    GlContext::End();
    current = nullptr;
}

namespace {

struct Aside {
    std::future<void> made;
    std::function<void()> takeContext;
};

Aside& BeingMade() {
    static Aside aside;
    return aside;
}

}  // namespace

void Painter::MadeAside(std::future<void> made, std::function<void()> takeContext) {
    BeingMade() = {std::move(made), std::move(takeContext)};
}

void Painter::AwaitAside() {
    Aside& aside = BeingMade();
    if (!aside.made.valid()) return;
    // The shared slot is emptied before the wait, so a call to AwaitAside from within takeContext,
    // or after a failure, returns at once.
    Aside waited = std::exchange(aside, {});
    waited.made.wait();
    waited.takeContext();
    // This rethrows what failed on the other thread, so it comes last: takeContext has run by
    // then, whether or not the painter was made.
    waited.made.get();
}

Painter& Painter::Current() {
    AwaitAside();
    if (!current) throw std::logic_error("Nothing can be drawn before the window is open");
    return *current;
}

Painter::Target Painter::Screen(const Window::Viewport& viewport) {
    return {viewport.x, viewport.y, viewport.size.width, viewport.size.height, false};
}

void Painter::PaintScreen(const DrawList& list, const Window::Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys a scissor left on by earlier drawing, which would keep part of the window from
    // turning black.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Target screen = Screen(viewport);
    const auto effects = ScreenEffect::Running();
    if (effects.empty()) {
        Paint(list, screen, std::nullopt);
        return;
    }
    RenderTexturePtr source = RenderTexture::GetTemporary(screen.width, screen.height);
    Paint(list, *source);
    for (const auto& effect : effects) {
        // Running returned a copy of the list, so an effect can go while an earlier one draws; its
        // handle then reads as empty.
        if (!effect) continue;
        RenderTexturePtr destination = RenderTexture::GetTemporary(screen.width, screen.height);
        effect->OnRenderImage(source, *destination);
        // Letting go of the old source returns it to the pool for the next round. Three effects
        // can thus run from A to B, B to A and A to B with two textures, if they hold on to none
        // themselves.
        source = std::move(destination);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawList copy;
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    copy.Begin(whole);
    copy.Use(nullptr, source.get());
    // Textures hold their top row first, so v is 1 at the bottom of the rectangle and 0 at its
    // top.
    copy.AddRect({}, whole, {0, 1}, {1, 0}, PackColor(WHITE));
    Paint(copy, screen, std::nullopt, 0, Blend::Replace);
}

void Painter::WarmUp(const DrawList& list, const Window::Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Paint(list, Screen(viewport), std::nullopt);
    // Keeps the warm-up out of what TakeDrawCalls reports; anything counted before it is dropped
    // too.
    drawCalls = 0;
}

void Painter::Paint(const DrawList& list, RenderTexture& target, std::optional<Color> clear, int pass, Blend blend) {
    target.BindAsTarget();
    Paint(list, {0, 0, target.Width(), target.Height(), true}, clear, pass, blend);
}

void Painter::Paint(const DrawList& list, const Target& target, std::optional<Color> clear, int pass, Blend blend) {
    glViewport(target.x, target.y, target.width, target.height);
    if (clear) {
        // The viewport does not limit glClear, so the scissor does. The colour is premultiplied as
        // the blending expects: (1, 0, 0, 0.5) clears to (0.5, 0, 0, 0.5).
        glEnable(GL_SCISSOR_TEST);
        glScissor(target.x, target.y, target.width, target.height);
        glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (list.Batches().empty()) return;
    if (blend == Blend::Over) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glBindVertexArray(vertexArray);
    // Painting another list in between, such as the copy in PaintScreen, replaces the buffer's
    // contents, and this list is then uploaded again.
    if (!Holds(list)) Fill(list);
    for (const auto& batch : list.Batches()) Draw(batch, target, list.View(), pass);
    glDisable(GL_SCISSOR_TEST);
}

void Painter::PaintAreas(const DrawList& list, const Target& target, const std::vector<PixelBox>& boxes) {
    glViewport(target.x, target.y, target.width, target.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    if (!list.Batches().empty() && !Holds(list)) Fill(list);
    glClearColor(0, 0, 0, 1);
    for (const PixelBox& box : boxes) {
        glEnable(GL_SCISSOR_TEST);
        // Draw narrows the scissor to a batch's clip, so it is set again for each box before the
        // clear. Boxes may overlap: the shared part is cleared and then drawn in full once more.
        glScissor(box.x, box.y, box.width, box.height);
        glClear(GL_COLOR_BUFFER_BIT);
        const Rect inWorld = WorldOf(box, list.View(), target);
        for (const auto& batch : list.Batches()) {
            if (!batch.covers.Overlaps(inWorld)) continue;
            if (batch.quadCount <= FEW_QUADS) {
                Draw(batch, target, list.View(), 0, &box);
                continue;
            }
            // Of a large batch, such as a board's pieces, only the runs of quads that meet the box: the driver need
            // not carry the others' corners through its vertex stage for each box.
            DrawList::Batch run = batch;
            run.quadCount = 0;
            const Vertex* corners = list.Vertices().data();
            for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                if (!DrawList::QuadBounds(corners + static_cast<std::size_t>(quad) * 4).Overlaps(inWorld)) continue;
                // With a run of quads 10 to 12, a hit at 21 skips 8 quads and extends the run to
                // 12 quads; a hit at 22 skips 9, so the run is drawn and a new one starts there.
                // Quads swept in between miss the box, and the scissor cuts them off.
                if (run.quadCount > 0 && quad - (run.firstQuad + run.quadCount) > RUN_GAP) {
                    Draw(run, target, list.View(), 0, &box);
                    run.quadCount = 0;
                }
                if (run.quadCount == 0) run.firstQuad = quad;
                run.quadCount = quad - run.firstQuad + 1;
            }
            if (run.quadCount > 0) Draw(run, target, list.View(), 0, &box);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

// For a 16 by 9 view at the origin and a 160 by 90 target, the box at (10, 20) of 30 by 10 pixels
// starts at world y 2 with the bottom row first. With the top row first it lies 90 - 20 - 10 = 60
// pixels up, at y 6.
Rect Painter::WorldOf(const PixelBox& box, const Rect& view, const Target& target) {
    const Vec2 unitsPerPixel{view.width / target.width, view.height / target.height};
    const float fromBottom =
        target.topRowFirst ? float(target.height - (box.y - target.y) - box.height) : float(box.y - target.y);
    return {view.x + float(box.x - target.x) * unitsPerPixel.x, view.y + fromBottom * unitsPerPixel.y,
            float(box.width) * unitsPerPixel.x, float(box.height) * unitsPerPixel.y};
}

// In a 16 by 9 view at the origin on a 160 by 90 target, bottom row first, the world rectangle at
// (1, 2) of 3 by 1 becomes the box at (9, 19) of 32 by 12. The result is not clipped to the
// target: at the view's left edge it starts one pixel outside.
PixelBox Painter::PixelsOf(const Rect& world, const Rect& view, const Target& target) {
    const Vec2 pixelsPerUnit{target.width / view.width, target.height / view.height};
    const float bottom = target.topRowFirst ? view.y + view.height - (world.y + world.height) : world.y - view.y;
    const int left = static_cast<int>(std::floor((world.x - view.x) * pixelsPerUnit.x)) - 1;
    const int right = static_cast<int>(std::ceil((world.x + world.width - view.x) * pixelsPerUnit.x)) + 1;
    const int low = static_cast<int>(std::floor(bottom * pixelsPerUnit.y)) - 1;
    const int high = static_cast<int>(std::ceil((bottom + world.height) * pixelsPerUnit.y)) + 1;
    return {target.x + left, target.y + low, right - left, high - low};
}

Bitmap Painter::ReadTarget(const Target& target) {
    constexpr int RGBA = 4;
    const auto rowBytes = static_cast<std::size_t>(target.width) * RGBA;
    Bitmap bitmap{target.width, target.height, true, {}};
    bitmap.pixels.resize(rowBytes * static_cast<std::size_t>(target.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(target.x, target.y, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    if (!target.topRowFirst) {
        std::vector<std::uint8_t> row(rowBytes);
        // Rows are swapped from the outside in: of 5 rows, 0 with 4 and 1 with 3, while the middle
        // one stays.
        for (int top = 0, bottomRow = target.height - 1; top < bottomRow; ++top, --bottomRow) {
            auto* a = bitmap.pixels.data() + static_cast<std::size_t>(top) * rowBytes;
            auto* b = bitmap.pixels.data() + static_cast<std::size_t>(bottomRow) * rowBytes;
            std::copy_n(a, rowBytes, row.data());
            std::copy_n(b, rowBytes, a);
            std::copy_n(row.data(), rowBytes, b);
        }
    }
    // The colours are premultiplied, so raising alpha alone gives the picture as it looks over
    // black.
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += RGBA) bitmap.pixels[i] = 255;
    return bitmap;
}

void Painter::Fill(const DrawList& list) {
    // Upload may refill the index buffer, and that binding belongs to the vertex array, so the
    // right one must be bound first.
    glBindVertexArray(vertexArray);
    Upload(list.Vertices());
    heldStamp = list.Stamp();
    heldVertices = list.Vertices().size();
}

bool Painter::Holds(const DrawList& list) const {
    // A stamp of 0 never counts as held, which covers a painter that has filled nothing yet. The
    // count is compared too, so a list whose number of corners changed under the same stamp is
    // uploaded again.
    return heldStamp != 0 && heldStamp == list.Stamp() && heldVertices == list.Vertices().size();
}

void Painter::Upload(const std::vector<Vertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex));
    if (bytes > vertexCapacity) {
        // Growing at least doubles the buffer, to make reallocation rare: from 1000 bytes, a need
        // of 1200 gives 2000 and a need of 2500 gives 2500. The buffer keeps its name, so the
        // attribute pointers stay valid.
        vertexCapacity = std::max(bytes, 2 * vertexCapacity);
        glBufferData(GL_ARRAY_BUFFER, vertexCapacity, nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    const int quads = static_cast<int>(vertices.size() / 4);
    // Indices depend on a quad's number alone, so they serve any list and are rewritten only for
    // more quads than before. Quad 1 gets 4, 5, 6, 4, 6, 7.
    if (quads <= indexedQuads) return;
    indexedQuads = std::max(quads, 2 * indexedQuads);
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(indexedQuads) * INDICES_PER_QUAD);
    for (std::uint32_t first = 0; first < static_cast<std::uint32_t>(indexedQuads) * 4; first += 4) {
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void Painter::Draw(const DrawList::Batch& batch, const Target& target, const Rect& view, int pass,
                   const PixelBox* within) {
    ShaderProgram& program = ShaderProgram::Get(batch.material ? batch.material->Pass(pass) : PLAIN_PASS);
    program.Use();

    const float flip = target.topRowFirst ? -1.0f : 1.0f;
    const Vec2 scale{2 / view.width, flip * 2 / view.height};
    // The first two numbers scale and the last two shift. For a view 10 high from y 0, the bottom
    // row first gives 0.2 and -1, so y 0 lands on -1; the top row first gives -0.2 and 1, so y 10
    // lands there instead.
    glUniform4f(program.Uniform(WORLD_TO_CLIP), scale.x, scale.y, -1 - view.x * scale.x, -flip - view.y * scale.y);

    glActiveTexture(GL_TEXTURE0);
    batch.texture ? batch.texture->Bind() : white->Bind();
    glUniform1i(program.Uniform(MAIN_TEXTURE), 0);
    if (batch.material) {
        int unit = 1;
        for (const auto& [name, value] : batch.material->Properties()) {
            const int location = program.Uniform(name);
            // The program has no such uniform, so the property is passed over and takes up no
            // texture unit.
            if (location < 0) continue;
            if (const float* number = std::get_if<float>(&value)) {
                glUniform1f(location, *number);
            } else if (const Vec4* vector = std::get_if<Vec4>(&value)) {
                glUniform4f(location, vector->x, vector->y, vector->z, vector->w);
            } else if (const auto& texture = std::get<TexturePtr>(value)) {
                glActiveTexture(GL_TEXTURE0 + unit);
                texture->Bind();
                glUniform1i(location, unit++);
                glActiveTexture(GL_TEXTURE0);
            }
        }
    }

    // The clip in the target's pixels, rounded outwards, so that a clip on pixel edges cuts exactly there.
    const Vec2 pixelsPerUnit{target.width / view.width, target.height / view.height};
    const Rect clip = batch.clip.Intersection(view);
    if (clip != view || within) {
        const float bottom = target.topRowFirst ? view.y + view.height - (clip.y + clip.height) : clip.y - view.y;
        // The small margin absorbs float error: a left edge computed as 29.9998 still gives 30 and
        // not 29, and a right edge of 30.0002 gives 30 and not 31.
        const int left = static_cast<int>(std::floor((clip.x - view.x) * pixelsPerUnit.x + 1e-3f));
        const int right = static_cast<int>(std::ceil((clip.x + clip.width - view.x) * pixelsPerUnit.x - 1e-3f));
        const int low = static_cast<int>(std::floor(bottom * pixelsPerUnit.y + 1e-3f));
        const int high = static_cast<int>(std::ceil((bottom + clip.height) * pixelsPerUnit.y - 1e-3f));
        // A clip outside the view becomes an empty box, since glScissor rejects a negative size
        // and would leave the previous rectangle in force.
        PixelBox scissor{target.x + left, target.y + low, std::max(0, right - left), std::max(0, high - low)};
        if (within) {
            scissor = scissor.Intersection(*within);
            if (scissor.Area() <= 0) return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // The offset is in bytes: a batch from quad 3 starts at 3 * 6 * 4 = 72.
    glDrawElements(GL_TRIANGLES, batch.quadCount * INDICES_PER_QUAD, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstQuad) * INDICES_PER_QUAD *
                                                 sizeof(std::uint32_t)));
    ++drawCalls;
}

int Painter::TakeDrawCalls() {
    return std::exchange(drawCalls, 0);
}

void Painter::Finish() {
    glFinish();
}
