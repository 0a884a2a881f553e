/*
 * Loads SVG art and rasterises it through librsvg. A drawing keeps only its text and its size in
 * units; `Render` parses the text afresh each time, so renders share no parser handle. The
 * factories differ in where the file lies, who decides the size and what is adjusted before
 * rendering.
 */
#include "drawing.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "file_io.h"

namespace {

// The emoji are shaded with filters a fraction of a unit wide, which fall apart in fewer pixels than this.
constexpr int emojiRenderWidth = 384;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The message is copied out before the error that owns it is freed. As this never returns, callers
// may go on as if they had succeeded.
[[noreturn]] void Fail(const std::filesystem::path& path, GError* error) {
    const std::string message = path.string() + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

SvgHandle Parse(const std::string& svg, const std::filesystem::path& path) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) Fail(path, error);
    return {handle, g_object_unref};
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& file, int size)
    : width(size), height(size), path(file), svg(ReadFile(file)) {}

Drawing Drawing::FromFile(const std::filesystem::path& path) {
    // The size is a placeholder until the file's own is known. It is rounded to whole units, so
    // 63.6 becomes 64.
    Drawing drawing(path, 0);
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(Parse(drawing.svg, path).get(), &width, &height)) {
        throw std::runtime_error(path.string() + ": the svg element needs a width and a height");
    }
    drawing.width = std::lround(width);
    drawing.height = std::lround(height);
    return drawing;
}

Drawing Drawing::Glyph(const std::filesystem::path& modules, const std::string& name, int size) {
    const std::string weight = name.substr(0, name.find('/'));
    // The file name repeats each weight but the regular one: "bold/caret-left" leads to
    // bold/caret-left-bold.svg, "regular/caret-left" to regular/caret-left.svg.
    const std::string suffix = weight == "regular" ? "" : "-" + weight;
    Drawing drawing(modules / "@phosphor-icons/core/assets" / (name + suffix + ".svg"), size);
    constexpr std::string_view ink = "currentColor";
    // Only the first occurrence is replaced. If there is none, `replace` throws
    // `std::out_of_range`.
    drawing.svg.replace(drawing.svg.find(ink), ink.size(), "#fff");
    return drawing;
}

Drawing Drawing::Emoji(const std::filesystem::path& modules, const std::string& name, int size) {
    Drawing drawing(modules / "fluentui-emoji/icons/modern" / (name + ".svg"), size);
    drawing.leastRenderWidth = emojiRenderWidth;
    return drawing;
}

void Drawing::UseGameFonts(const std::filesystem::path& modules) {
    // A configuration without the system's fonts: the art comes out the same on every machine.
    FcConfig* config = FcConfigCreate();
    for (const std::string weight : {"700Bold", "800ExtraBold", "900Black"}) {
        const auto file = modules / "@expo-google-fonts/nunito" / weight / ("Nunito_" + weight + ".ttf");
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
            throw std::runtime_error("cannot read " + file.string());
        }
    }
    FcConfigSetCurrent(config);
    // Fontconfig took its own reference when the configuration became current, so this gives up
    // only ours.
    FcConfigDestroy(config);
}

Canvas Drawing::Render(int pixelWidth, int pixelHeight) const {
    if (pixelWidth < leastRenderWidth) {
        // Draws larger and scales down: a 192-pixel emoji is first drawn at 384. The square is
        // right because imported art has equal sides, and the inner call cannot recurse again,
        // since 384 is not below the limit.
        return Render(leastRenderWidth, leastRenderWidth).Resized(pixelWidth, pixelHeight);
    }
    Canvas canvas(pixelWidth, pixelHeight);
    cairo_scale(canvas.Context(), double(pixelWidth) / width, double(pixelHeight) / height);
    // The viewport is in drawing units, because the context's scale already turns them into
    // pixels. A 96-unit glyph drawn 192 pixels wide has a scale of 2.
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(Parse(svg, path).get(), canvas.Context(), &viewport, &error)) Fail(path, error);
    return canvas;
}
