#include "platform/bitmap.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <array>
#include <cstdlib>

using ::testing::HasSubstr;

namespace {

using Color = std::array<std::uint8_t, 4>;

constexpr Color RED{255, 0, 0, 255};
constexpr Color GREEN{0, 255, 0, 255};
constexpr Color BLUE{0, 0, 255, 255};
constexpr Color WHITE{255, 255, 255, 255};

/// Wider than high, a colour in each quarter, whose sides fall on the coder's blocks so that the colours stay clean.
Bitmap Quarters() {
    constexpr int WIDTH = 64, HEIGHT = 32;
    Bitmap bitmap{.width = WIDTH, .height = HEIGHT, .opaque = true};
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const Color& color = y < HEIGHT / 2 ? (x < WIDTH / 2 ? RED : GREEN) : (x < WIDTH / 2 ? BLUE : WHITE);
            bitmap.pixels.insert(bitmap.pixels.end(), color.begin(), color.end());
        }
    }
    return bitmap;
}

Color At(const Bitmap& bitmap, int x, int y) {
    Color color;
    std::copy_n(&bitmap.pixels[(y * bitmap.width + x) * 4], 4, color.begin());
    return color;
}

bool Near(const Color& seen, const Color& wanted) {
    for (int channel = 0; channel < 4; ++channel) {
        if (std::abs(seen[channel] - wanted[channel]) > 24) return false;
    }
    return true;
}

std::string BigEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text.push_back(static_cast<char>(value >> shift));
    return text;
}

/// The TIFF structure of EXIF: one directory with one entry, the orientation.
std::string OrientationTiff(int orientation) {
    return std::string("MM\0\x2A", 4) + BigEndian(8, 4) + BigEndian(1, 2) + BigEndian(0x0112, 2) + BigEndian(3, 2) +
           BigEndian(1, 4) + BigEndian(orientation, 2) + BigEndian(0, 2) + BigEndian(0, 4);
}

std::string WithExif(std::string jpeg, int orientation) {
    const std::string content = std::string("Exif\0\0", 6) + OrientationTiff(orientation);
    jpeg.insert(2, "\xFF\xE1" + BigEndian(content.size() + 2, 2) + content);
    return jpeg;
}

std::string PngChunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    return BigEndian(data.size(), 4) + typed + BigEndian(checksum, 4);
}

constexpr std::size_t PNG_SIGNATURE_BYTES = 8;
constexpr std::size_t PNG_HEADER_CHUNK_BYTES = 25;

std::string WithExifChunk(std::string png, int orientation) {
    png.insert(PNG_SIGNATURE_BYTES + PNG_HEADER_CHUNK_BYTES, PngChunk("eXIf", OrientationTiff(orientation)));
    return png;
}

/// The JPEG's frame header or the PNG's header chunk claims another size.
std::string ClaimingSize(std::string picture, std::uint32_t width, std::uint32_t height) {
    if (picture.starts_with("\xFF\xD8")) {
        const std::size_t frame = picture.find("\xFF\xC0");
        picture.replace(frame + 5, 4, BigEndian(height, 2) + BigEndian(width, 2));
        return picture;
    }
    std::string header = picture.substr(PNG_SIGNATURE_BYTES + 8, 13);
    header.replace(0, 8, BigEndian(width, 4) + BigEndian(height, 4));
    picture.replace(PNG_SIGNATURE_BYTES, PNG_HEADER_CHUNK_BYTES, PngChunk("IHDR", header));
    return picture;
}

TEST(Bitmap, ReadsJpegAndPngByTheirContent) {
    const Bitmap original = Quarters();
    const Bitmap fromPng = DecodeImage(EncodePng(original));
    EXPECT_EQ(fromPng.width, 64);
    EXPECT_EQ(fromPng.height, 32);
    EXPECT_EQ(fromPng.pixels, original.pixels);

    const Bitmap fromJpeg = DecodeImage(EncodeJpeg(original, 90));
    ASSERT_EQ(fromJpeg.width, 64);
    ASSERT_EQ(fromJpeg.height, 32);
    EXPECT_TRUE(fromJpeg.opaque);
    EXPECT_TRUE(Near(At(fromJpeg, 10, 10), RED));
    EXPECT_TRUE(Near(At(fromJpeg, 50, 25), WHITE));

    Bitmap seeThrough{.width = 1, .height = 1, .pixels = {10, 20, 30, 40}};
    const Bitmap decoded = DecodeImage(EncodePng(seeThrough));
    EXPECT_EQ(decoded.pixels, seeThrough.pixels);
    EXPECT_FALSE(decoded.opaque);
}

TEST(Bitmap, TurnsAPictureUprightByItsExifOrientation) {
    struct Case {
        int orientation;
        int width;
        Color topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case CASES[] = {
        {1, 64, RED, GREEN, BLUE, WHITE}, {2, 64, GREEN, RED, WHITE, BLUE}, {3, 64, WHITE, BLUE, GREEN, RED},
        {4, 64, BLUE, WHITE, RED, GREEN}, {5, 32, RED, BLUE, GREEN, WHITE}, {6, 32, BLUE, RED, WHITE, GREEN},
        {7, 32, WHITE, GREEN, BLUE, RED}, {8, 32, GREEN, WHITE, RED, BLUE}, {9, 64, RED, GREEN, BLUE, WHITE},
    };
    const std::string jpeg = EncodeJpeg(Quarters(), 95);
    const std::string png = EncodePng(Quarters());
    for (const Case& wanted : CASES) {
        for (const std::string& picture :
             {WithExif(jpeg, wanted.orientation), WithExifChunk(png, wanted.orientation)}) {
            const bool isJpeg = picture.starts_with("\xFF\xD8");
            SCOPED_TRACE(testing::Message() << "orientation " << wanted.orientation << (isJpeg ? " JPEG" : " PNG"));
            const Bitmap upright = DecodeImage(picture);
            ASSERT_EQ(upright.width, wanted.width);
            ASSERT_EQ(upright.height, 96 - wanted.width);
            const int left = upright.width / 4, right = upright.width * 3 / 4;
            const int top = upright.height / 4, bottom = upright.height * 3 / 4;
            EXPECT_TRUE(Near(At(upright, left, top), wanted.topLeft));
            EXPECT_TRUE(Near(At(upright, right, top), wanted.topRight));
            EXPECT_TRUE(Near(At(upright, left, bottom), wanted.bottomLeft));
            EXPECT_TRUE(Near(At(upright, right, bottom), wanted.bottomRight));
        }
    }
}

TEST(Bitmap, RefusesWhatIsNoPictureOrADamagedOne) {
    const std::string jpeg = EncodeJpeg(Quarters(), 90);
    const std::string png = EncodePng(Quarters());
    for (const std::string& bytes : {
             std::string(),
             std::string("GIF89a\x01\x00\x01\x00"),
             std::string("{\"photo\": 1}"),
             std::string("\xFF\xD8\xFF") + std::string(200, '\x17'),
             std::string("\x89PNG\r\n\x1A\n") + std::string(200, '\x17'),
             jpeg.substr(0, jpeg.size() / 2),
             jpeg.substr(0, jpeg.size() - 100),
             png.substr(0, png.size() / 2),
             png.substr(0, png.size() - 20),
         }) {
        EXPECT_THROW(DecodeImage(bytes), ImageError) << bytes.size() << " bytes";
    }
}

// The caps hold before any pixel is decoded: the little data that follows could not fill such a picture.
TEST(Bitmap, RefusesAPictureTooLargeToHoldBeforeDecodingIt) {
    for (const std::string& picture : {EncodeJpeg(Quarters(), 90), EncodePng(Quarters())}) {
        for (const auto& [width, height] :
             {std::pair{20000u, 16u}, std::pair{16u, 20000u}, std::pair{16000u, 16000u}}) {
            try {
                DecodeImage(ClaimingSize(picture, width, height));
                ADD_FAILURE() << width << " x " << height << " was decoded";
            } catch (const ImageError& error) {
                EXPECT_THAT(error.what(), HasSubstr("too large"));
            }
        }
    }
    EXPECT_THROW(EncodePng(Bitmap{.width = 2, .height = 2, .pixels = {1, 2, 3}}), ImageError);
}

}  // namespace
