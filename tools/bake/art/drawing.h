#pragma once

#include <filesystem>
#include <string>

#include "canvas.h"

/// A piece of vector art, ours or from an art package, that can be rasterised at any size.
class Drawing {
public:
    /// One of our SVG files; its size is its own.
    static Drawing FromFile(const std::filesystem::path& path);
    /// A white Phosphor glyph, named by weight and name: "bold/caret-left". `modules` is the npm packages' folder.
    static Drawing Glyph(const std::filesystem::path& modules, const std::string& name, int size);
    /// A Fluent emoji: "wrapped-gift".
    static Drawing Emoji(const std::filesystem::path& modules, const std::string& name, int size);

    /// Lets text in our SVG files use the game's typeface. Call it before anything is rendered.
    static void UseGameFonts(const std::filesystem::path& modules);

    Canvas Render(int pixelWidth, int pixelHeight) const;

    int width = 0;  // Canvas units.
    int height = 0;

private:
    Drawing(const std::filesystem::path& file, int size);

    std::filesystem::path path;
    std::string svg;
    int leastRenderWidth = 0;
};
