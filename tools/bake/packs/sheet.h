// A square sheet of paper to draw on with cairo, measured in thousandths of its side.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>

#include "photo.h"

class Sheet {
public:
    static constexpr double SIDE = 1000;
    static constexpr unsigned PAPER = 0xFBF5E9, WHITE = 0xFFFFFF, INK = 0x2B3A4A;

    /// `artPackages` is the folder of the npm packages, which hold the font and the illustrations.
    Sheet(int pixels, std::filesystem::path artPackages);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    cairo_t* Pen() const { return pen; }
    void SetColour(unsigned rgb, double alpha = 1);

    /// Fills the path that `outline` makes with white, over a soft shadow.
    void DrawCard(const std::function<void()>& outline);
    /// Writes in the current colour, centred on the point.
    void DrawText(const std::string& text, double x, double y, double size);
    void DrawIllustration(const std::string& name, double x, double y, double side);
    void DrawPhoto(const Photo& square, double x, double y, double side);

    Photo ToPhoto() const;

private:
    int pixels;
    std::filesystem::path artPackages;
    cairo_surface_t* surface;
    cairo_t* pen;
};
