// The custom puzzles screen by touch, against the local back end: photos from the album are framed, cut into the
// puzzle's JPEG and opened on the setup screen; pictures that cannot be read or written make no puzzle; the limit of
// 50 leads into the delete mode, and a deleted puzzle leaves every other cell opening its own.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "driver.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "menu_journey.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/phone/stand_ins.h"
#include "screens/create/custom_photo_files.h"
#include "screens/create/photo_trim_ops.h"
#include "screens/create/ui_create_list_row_item.h"
#include "screens/levelselect/level_select_picture.h"
#include "screens/levelselect/picture_scroller.h"

namespace fs = std::filesystem;

namespace {

constexpr int JPEG_TOLERANCE = 14;  // Per channel, on smooth gradients.

/// The upright phone photo: red grows to the right, green downwards, so that any pixel tells where it came from.
constexpr int PHONE_WIDTH = 4000;
constexpr int PHONE_HEIGHT = 6000;

struct Rgb {
    int r, g, b;
};

Rgb PhonePixel(double x, double y) {
    return {static_cast<int>(255 * x / PHONE_WIDTH), static_cast<int>(255 * y / PHONE_HEIGHT), 60};
}

Rgb PixelAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
    return {p[0], p[1], p[2]};
}

/// A phone camera's file: the sensor's 6000x4000 pixels, turned a quarter clockwise by its EXIF orientation tag.
std::string PhoneJpeg() {
    Bitmap stored{PHONE_HEIGHT, PHONE_WIDTH, true, {}};
    stored.pixels.resize(static_cast<std::size_t>(stored.width) * stored.height * 4);
    for (int sy = 0; sy < stored.height; ++sy) {
        for (int sx = 0; sx < stored.width; ++sx) {
            // Orientation 6: the stored picture's top row is the upright picture's right column.
            const Rgb c = PhonePixel(PHONE_WIDTH - 1 - sy, sx);
            std::uint8_t* p = &stored.pixels[(static_cast<std::size_t>(sy) * stored.width + sx) * 4];
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = 255;
        }
    }
    const std::string jpeg = EncodeJpeg(stored, 92);
    // An APP1 segment with a little-endian TIFF block of one entry: Orientation (0x0112), SHORT, 6.
    const std::string tiff("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 26);
    const std::string exif = std::string("Exif\0\0", 6) + tiff;
    const std::size_t length = exif.size() + 2;
    const std::string app1 =
        std::string("\xFF\xE1", 2) + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + exif;
    return jpeg.substr(0, 2) + app1 + jpeg.substr(2);
}

/// A small PNG whose left half is an opaque blue and whose right half is clear.
constexpr int SMALL_WIDTH = 300;
constexpr int SMALL_HEIGHT = 200;
constexpr Rgb SMALL_BLUE{40, 90, 200};

std::string SmallPng() {
    Bitmap bitmap{SMALL_WIDTH, SMALL_HEIGHT, false, {}};
    bitmap.pixels.resize(static_cast<std::size_t>(SMALL_WIDTH) * SMALL_HEIGHT * 4);
    for (int y = 0; y < SMALL_HEIGHT; ++y) {
        for (int x = 0; x < SMALL_WIDTH; ++x) {
            std::uint8_t* p = &bitmap.pixels[(static_cast<std::size_t>(y) * SMALL_WIDTH + x) * 4];
            const bool opaque = x < SMALL_WIDTH / 2;
            p[0] = SMALL_BLUE.r;
            p[1] = SMALL_BLUE.g;
            p[2] = SMALL_BLUE.b;
            p[3] = opaque ? 255 : 0;
        }
    }
    return EncodePng(bitmap);
}

/// Counts the sampled pixels of `made` that differ from what `expected` says of the same spot, on a 16x16 grid.
template <typename Expected>
int Mismatches(const Bitmap& made, Expected expected) {
    int wrong = 0;
    for (int gy = 0; gy < 16; ++gy) {
        for (int gx = 0; gx < 16; ++gx) {
            const int x = (2 * gx + 1) * made.width / 32;
            const int y = (2 * gy + 1) * made.height / 32;
            const std::optional<Rgb> want = expected((x + 0.5) / made.width, (y + 0.5) / made.height);
            if (!want) continue;
            const Rgb got = PixelAt(made, x, y);
            if (std::abs(got.r - want->r) > JPEG_TOLERANCE || std::abs(got.g - want->g) > JPEG_TOLERANCE ||
                std::abs(got.b - want->b) > JPEG_TOLERANCE) {
                ++wrong;
                ADD_FAILURE() << fmt::format("at ({}, {}) got {},{},{} for {},{},{}", x, y, got.r, got.g, got.b,
                                             want->r, want->g, want->b);
            }
        }
    }
    return wrong;
}

class CreateJourneyTest : public MenuJourney {
protected:
    void SetUp() override {
        MenuJourney::SetUp();
        driver->Step(120);
    }

    void TapNode(const SceneNode& node) {
        driver->Tap(node.WorldBounds().Center());
        driver->Step(2);
    }

    static bool Shown(std::string_view path) {
        const SceneNode* node = Scenes::Everything().Find(path);
        return node && node->ActiveInHierarchy();
    }

    fs::path Fixture(const std::string& name, const std::string& bytes) {
        const fs::path path = data.Path() / "fixtures" / name;
        Files::Write(path, bytes);
        return path;
    }

    /// From the chooser, the album's answer up to the crop view, or up to whatever the screen does instead.
    void PickFromAlbum(const fs::path& photo) {
        StandIns::SetPhoto(photo.string());
        Tap("album");
        driver->Step(10);
    }

    PhotoTrimOps& Trim() { return *Scenes::FindAll<PhotoTrimOps>().front(); }

    /// A finger that drags from `from` by `by`, in screen pixels, a little at a time.
    void Drag(Vec2 from, Vec2 by) {
        constexpr int STEPS = 8;
        driver->Touch(0, PlatformEvent::Type::TouchDown, from);
        driver->Step();
        for (int i = 1; i <= STEPS; ++i) {
            driver->Touch(0, PlatformEvent::Type::TouchMove, from + by * (static_cast<float>(i) / STEPS));
            driver->Step();
        }
        driver->Touch(0, PlatformEvent::Type::TouchUp, from + by);
        driver->Step(2);
    }

    /// The puzzle's file, decoded, once the setup screen shows it as its current page.
    Bitmap MadePuzzle() {
        const std::vector<CustomPhoto>& made = SavedGameData::Instance->GetCustomPhotos();
        EXPECT_FALSE(made.empty());
        if (made.empty()) return {};
        const GlobalStore& store = *GlobalStore::Instance;
        EXPECT_EQ(store.PackType, GlobalStore::PT_CUSTOM);
        EXPECT_EQ(store.targetPhotoIdx, -1);
        const PictureScroller* carousel = Scenes::FindAll<PictureScroller>().front();
        const LevelSelectPicture* page = carousel->CurrentPage();
        EXPECT_TRUE(page && page->customInfo && page->customInfo->photoId == made.front().photoId)
            << "the setup screen opens on the new puzzle";
        return DecodeImage(Files::Read(CustomPhotoFiles::GetCustomPhotoPath("custom", made.front().photoId)));
    }
};

TEST_F(CreateJourneyTest, PhotosAreFramedUprightAndOnlyPicturesThatWereSavedBecomePuzzles) {
    const fs::path phone = Fixture("phone.jpg", PhoneJpeg());
    const fs::path small = Fixture("small.png", SmallPng());
    const fs::path text = Fixture("notes.jpg", "these are no pixels");

    Tap("create");
    WaitForScene("Create");
    ASSERT_TRUE(Shown("create/chooser")) << "with no puzzles the chooser opens by itself";

    // The phone photo stands upright and covers the frame; dragged up as far as it goes, its lower part is framed,
    // and the HD switch makes the file 2048 pixels square.
    PickFromAlbum(phone);
    ASSERT_TRUE(Shown("create/crop"));
    EXPECT_EQ(Trim().Node().Size(), Vec2(PHONE_WIDTH, PHONE_HEIGHT));
    EXPECT_FLOAT_EQ(Trim().Scale(), 960.0f / PHONE_WIDTH);
    Tap("toggle");
    EXPECT_EQ(Scenes::Everything().Find("crop/hd/toggle/label")->Get<Text>()->GetText(), "2048 x 2048");
    Drag(Trim().trimRange->WorldBounds().Center(), {0, 3000});
    Tap("confirm");
    WaitForScene("LevelSelect");
    const Bitmap framedLow = MadePuzzle();
    EXPECT_EQ(framedLow.width, 2048);
    EXPECT_EQ(framedLow.height, 2048);
    EXPECT_EQ(Mismatches(framedLow,
                         [](double u, double v) -> std::optional<Rgb> {
                             return PhonePixel(u * PHONE_WIDTH, PHONE_HEIGHT - PHONE_WIDTH + v * PHONE_WIDTH);
                         }),
              0);

    // Back on the list, the small PNG is blown up to cover the frame, cannot be zoomed beyond that, and its clear
    // half comes out white in a 1024-pixel file without transparency.
    Tap("back");
    WaitForScene("Create");
    EXPECT_EQ(Scenes::FindAll<UICreateListRowItem>().size(), 1u);
    Tap("new");
    PickFromAlbum(small);
    ASSERT_TRUE(Shown("create/crop"));
    const float cover = 960.0f / SMALL_HEIGHT;
    EXPECT_FLOAT_EQ(Trim().Scale(), cover);
    const Vec2 centre = Trim().trimRange->WorldBounds().Center();
    driver->Touch(0, PlatformEvent::Type::TouchDown, centre - Vec2(100, 0));
    driver->Touch(1, PlatformEvent::Type::TouchDown, centre + Vec2(100, 0));
    driver->Step();
    driver->Touch(0, PlatformEvent::Type::TouchMove, centre - Vec2(400, 0));
    driver->Touch(1, PlatformEvent::Type::TouchMove, centre + Vec2(400, 0));
    driver->Step();
    driver->Touch(0, PlatformEvent::Type::TouchUp, centre - Vec2(400, 0));
    driver->Touch(1, PlatformEvent::Type::TouchUp, centre + Vec2(400, 0));
    driver->Step(2);
    EXPECT_FLOAT_EQ(Trim().Scale(), cover);
    Tap("confirm");
    WaitForScene("LevelSelect");
    const Bitmap framedSmall = MadePuzzle();
    EXPECT_EQ(framedSmall.width, 1024);
    EXPECT_EQ(Mismatches(framedSmall,
                         [](double u, double) -> std::optional<Rgb> {
                             // The middle 200 of the 300 columns: blue up to column 150, then white.
                             const double column = 50 + u * SMALL_HEIGHT;
                             if (std::abs(column - SMALL_WIDTH / 2.0) < 4) return std::nullopt;
                             return column < SMALL_WIDTH / 2.0 ? SMALL_BLUE : Rgb{255, 255, 255};
                         }),
              0);
    ASSERT_EQ(SavedGameData::Instance->GetCustomPhotoCount(), 2);

    // A file that is no picture, and a photo whose JPEG cannot be written, return to the list and make no puzzle.
    Tap("back");
    WaitForScene("Create");
    Tap("new");
    PickFromAlbum(text);
    EXPECT_FALSE(Shown("create/crop"));
    EXPECT_TRUE(Shown("create/grid"));
    EXPECT_TRUE(Shown("create/tools/new"));
    {
        const Files::FaultInjector fullDisk([](Files::Operation operation, const fs::path& path) {
            const bool photo = path.parent_path().filename() == "custom-photos";
            return operation == Files::Operation::Write && photo ? std::optional(std::errc::no_space_on_device)
                                                                 : std::nullopt;
        });
        Tap("new");
        PickFromAlbum(small);
        ASSERT_TRUE(Shown("create/crop"));
        Tap("confirm");
        driver->Step(10);
        EXPECT_EQ(Scenes::CurrentName(), "Create");
        EXPECT_FALSE(Shown("create/crop"));
        EXPECT_TRUE(Shown("create/grid"));
    }
    EXPECT_EQ(SavedGameData::Instance->GetCustomPhotoCount(), 2);
    EXPECT_EQ(Files::List(CustomPhotoFiles::GetCustomPhotoPath("custom", "x").parent_path()).size(), 2u);
}

TEST_F(CreateJourneyTest, FiftyPuzzlesLeadIntoDeleteModeAndEveryCellLeftOpensItsOwnPuzzle) {
    for (int i = 0; i < 49; ++i) SavedGameData::Instance->OnTrimCustomPhotoDone("custom", fmt::format("1-{}", i));
    Tap("create");
    WaitForScene("Create");
    Tap("new");
    EXPECT_TRUE(Shown("create/chooser")) << "the 50th puzzle may still be made";
    Tap("close");

    SavedGameData::Instance->OnTrimCustomPhotoDone("custom", "1-49");
    Tap("back");
    WaitForScene("World");
    Tap("create");
    WaitForScene("Create");
    Tap("new");
    EXPECT_FALSE(Shown("create/chooser"));
    driver->Step(60);  // The message drops in.
    ASSERT_TRUE(Scenes::FindActive("message"));
    EXPECT_EQ(Scenes::FindActive("message")->Get<Text>()->GetText(),
              "Limit to create 50 puzzles\nChoose a puzzle to delete");
    Tap("button-1");
    driver->Step(28);
    EXPECT_TRUE(Shown("create/tools/edit/cancel"));
    std::vector<UICreateListRowItem*> cells;
    for (UICreateListRowItem* cell : Scenes::FindAll<UICreateListRowItem>()) {
        if (cell->customInfo) cells.push_back(cell);
    }
    ASSERT_EQ(cells.size(), 50u);
    for (const UICreateListRowItem* cell : cells) EXPECT_TRUE(cell->btnDelete->ActiveInHierarchy());

    // The second cell goes without a question; delete mode stays on until it is left.
    TapNode(*cells[1]->btnDelete);
    driver->Step(2);
    EXPECT_EQ(SavedGameData::Instance->GetCustomPhotoCount(), 49);
    EXPECT_TRUE(Shown("create/tools/edit/cancel"));
    Tap("cancel");

    // On this very screen, the cell that was third when the list was built is now second.
    const std::string third = cells[2]->customInfo->photoId;
    TapNode(cells[2]->Node());
    WaitForScene("LevelSelect");
    EXPECT_EQ(GlobalStore::Instance->targetPhotoIdx, 1);
    EXPECT_EQ(Scenes::FindAll<PictureScroller>().front()->CurrentPage()->customInfo->photoId, third);

    // And so is every cell of the list as it now is.
    const std::vector<CustomPhoto> left = SavedGameData::Instance->GetCustomPhotos();
    for (const int index : {0, 1, 24, 48}) {
        Tap("back");
        WaitForScene("Create");
        std::vector<UICreateListRowItem*> shown;
        for (UICreateListRowItem* cell : Scenes::FindAll<UICreateListRowItem>()) {
            if (cell->customInfo) shown.push_back(cell);
        }
        ASSERT_EQ(shown.size(), left.size());
        UICreateListRowItem& cell = *shown[index];
        EXPECT_EQ(cell.customInfo->photoId, left[index].photoId);
        // A cell far down the list is scrolled to by its own hand-over rather than by a finger.
        cell.OnClick();
        WaitForScene("LevelSelect");
        EXPECT_EQ(GlobalStore::Instance->targetPhotoIdx, index);
        EXPECT_EQ(Scenes::FindAll<PictureScroller>().front()->CurrentPage()->customInfo->photoId, left[index].photoId);
    }
}

}  // namespace
