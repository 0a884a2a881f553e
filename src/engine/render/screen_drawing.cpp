#include "engine/render/screen_drawing.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/gl_context.h"

namespace {

/// More boxes than this cost more passes over the list than they save.
constexpr int MOST_BOXES = 6;

bool SameViewport(const Window::Viewport& a, const Window::Viewport& b) {
    return a.x == b.x && a.y == b.y && a.size == b.size;
}

}  // namespace

Painter::Target ScreenDrawing::FrameTarget(const Window::Viewport& viewport) const {
    // The kept frame holds the screen alone, bottom row first as the window does, so that one box serves both.
    if (windowKeepsFrame) return Painter::Screen(viewport);
    return {0, 0, viewport.size.width, viewport.size.height, false};
}

std::optional<std::vector<PixelBox>> ScreenDrawing::BoxesToDraw(const DrawList& list,
                                                                const Window::Viewport& viewport) const {
    const auto areas = ChangedAreas(*last, list);
    if (!areas) return std::nullopt;
    const Painter::Target target = FrameTarget(viewport);
    std::vector<PixelBox> boxes;
    boxes.reserve(areas->size());
    for (const Rect& area : *areas) boxes.push_back(Painter::PixelsOf(area, list.View(), target));
    return CoverChanges(boxes, {target.x, target.y, target.width, target.height}, MOST_BOXES);
}

std::unique_ptr<DrawList> ScreenDrawing::TakeList() {
    return spare ? std::move(spare) : std::make_unique<DrawList>();
}

bool ScreenDrawing::Draw(Painter& painter, std::unique_ptr<DrawList> list, const Window::Viewport& viewport,
                         Redraw how) {
    const bool throughEffects = !ScreenEffect::Running().empty();
    const bool stale = how == Redraw::Whole || throughEffects || lastThroughEffects || !last ||
                       lastContext != GlContext::Current() || !SameViewport(viewport, lastViewport);
    if (!stale && list->LooksLike(*last)) {
        spare = std::move(list);
        return false;
    }
    // Its keys are made now, while all it draws with lives, for the next frame to compare with.
    list->BatchKeys();
    // A texture that keeps the frame must hold one already.
    const bool whole = stale || (!windowKeepsFrame && !kept);
    lastBoxes = whole ? std::nullopt : BoxesToDraw(*list, viewport);
    const Painter::Target target = FrameTarget(viewport);
    if (throughEffects) {
        painter.PaintScreen(*list, viewport);
    } else if (windowKeepsFrame) {
        if (lastBoxes) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            painter.PaintAreas(*list, target, *lastBoxes);
        } else {
            painter.PaintScreen(*list, viewport);
        }
    } else {
        if (!kept || kept->Width() != target.width || kept->Height() != target.height) {
            kept = RenderTexture::Create(target.width, target.height);
        }
        kept->BindAsTarget();
        if (lastBoxes) {
            painter.PaintAreas(*list, target, *lastBoxes);
        } else {
            painter.Paint(*list, target, Color{0, 0, 0, 1});
        }
        CopyKeptFrame(painter, viewport);
    }
    spare = std::exchange(last, std::move(list));
    lastViewport = viewport;
    lastContext = GlContext::Current();
    lastThroughEffects = throughEffects;
    return true;
}

void ScreenDrawing::CopyKeptFrame(Painter& painter, const Window::Viewport& viewport) {
    DrawList copy;
    const Rect whole{0, 0, static_cast<float>(viewport.size.width), static_cast<float>(viewport.size.height)};
    copy.Begin(whole);
    copy.Use(nullptr, kept.get());
    // The kept frame lies bottom row first, unlike a picture.
    copy.AddRect({}, whole, {0, 0}, {1, 1}, PackColor(WHITE));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    painter.Paint(copy, Painter::Screen(viewport), std::nullopt, 0, Painter::Blend::Replace);
}

Bitmap ScreenDrawing::Shown(Painter& painter, const Window::Viewport& viewport) {
    // A window that does not keep its frame holds nothing certain once it has been swapped.
    if (!windowKeepsFrame && kept) {
        kept->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    return painter.ReadTarget(FrameTarget(viewport));
}

Bitmap ScreenDrawing::RedrawnWhole(Painter& painter, const Window::Viewport& viewport) {
    // Into the same kind of buffer as the frame, which rounds a blend as its own kind does.
    if (windowKeepsFrame) {
        if (last) painter.PaintScreen(*last, viewport);
        return Shown(painter, viewport);
    }
    const Painter::Target whole = FrameTarget(viewport);
    const RenderTexturePtr target = RenderTexture::Create(whole.width, whole.height);
    target->BindAsTarget();
    if (last) painter.Paint(*last, whole, Color{0, 0, 0, 1});
    return painter.ReadTarget(whole);
}
