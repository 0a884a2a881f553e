#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap.h"

struct FieldSource;

/// A picture that can be drawn. It goes to the graphics card when it is first drawn, so it can be made on any thread.
/// Texture coordinates have (0, 0) at the top left.
class Texture {
public:
    /// As many halved copies as make sense, so that a picture stays smooth however small it is drawn.
    static constexpr int ALL_LEVELS = 6;

    static std::shared_ptr<Texture> Create(Bitmap bitmap, int levels = ALL_LEVELS);

    /// One channel, empty at first and filled with `Patch`. Its pixels live on the graphics card alone, so they go
    /// with the context that they were sent to: see `Lost`.
    static std::shared_ptr<Texture> CreateGrey(int width, int height);

    Texture(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }

    /// Keeps an opaque picture that has not been drawn yet in 16 bits a pixel.
    void Compress();
    bool IsCompressed() const { return format == Format::Rgb565; }

    /// Copies the pixels, which wait for the next drawing to go to the card.
    void Patch(int x, int y, int patchWidth, int patchHeight, const std::uint8_t* grey, int stride);

    /// A grey texture whose patches went to a context that has gone since: it is empty now.
    bool Lost() const;

    /// Differs between any two textures, and after any change to one.
    std::uint64_t Version() const { return version; }

    /// For the renderer: makes it the current unit's texture.
    void Bind();

protected:
    enum class Format { Rgba, Rgb565, Grey };

    Texture(int pixelsWide, int pixelsHigh, Format pixelFormat);
    void MarkChanged();
    unsigned GlName();

private:
    void Upload();

    int width;
    int height;
    Format format;
    bool opaque = false;
    struct GreyPatch {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    };

    std::vector<std::vector<std::uint8_t>> levels;  // Premultiplied; dropped after the upload.
    std::vector<GreyPatch> patches;                 // `Grey`: waiting for the upload.
    unsigned glName = 0;
    int glContext = 0;
    std::uint64_t version = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A picture of the package by name.
void ReadField(const FieldSource& source, TexturePtr& field);
