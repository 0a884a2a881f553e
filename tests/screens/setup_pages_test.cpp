/*
 * Runs a carousel of five level pictures through moves, drags and releases, and checks where it
 * rests, how the pages look and which page changes its owner hears of. The pages are built from
 * generated yaml under an inactive node and then handed to the carousel in order. Drag plays a
 * touch frame by frame and Settle lets the sliding end, so a position read after Settle is a
 * resting one. The last test uses one page alone, to check which cached picture it hands over.
 */
#include "screens/levelselect/picture_scroller.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/cache_paths.h"
#include "content/config_picture.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "screens/levelselect/level_select_picture.h"
#include "ui/ui_fixture.h"

namespace {

// Five pages give the middle one, page 2, two neighbours on each side: one that is shown and one
// that is hidden.
constexpr int PAGES = 5;
// Goes into the yaml as PageWidth too, so that expected positions and finger travel use the
// carousel's own measure.
constexpr float PAGE_WIDTH = 100;

// The text passes through fmt, so doubled braces come out single and {0} becomes the page number.
// Its indentation must fit below the children of the node named made, and the names under
// LevelSelectPicture must match the nodes further down.
std::string PageYaml(int i) {
    return fmt::format(R"(
            - name: page-{0}
              size: [80, 80]
              LevelSelectPicture:
                image: picture
                loadingMark: picture/mark
                markDone: done
                reward: reward
                rewardText: reward/label
                gameProgress: progress
                gameProgressText: progress/label
                optImgHint: hint
                optImgRotation: rotation
                optTextShardNum: count
                Shards: picture/grid
                Mask: mask
              children:
                - name: picture
                  anchor: stretch
                  Image: {{}}
                  children:
                    - {{name: mark, active: false, LoadingMark: {{loadingIcon: icon, visibleSwitchList: []}}, children: [{{name: icon}}]}}
                    - {{name: grid, anchor: stretch, active: false, Image: {{}}}}
                - {{name: done}}
                - {{name: reward, children: [{{name: label, Text: {{text: ""}}}}]}}
                - {{name: progress, children: [{{name: label, Text: {{text: ""}}}}]}}
                - {{name: hint}}
                - {{name: rotation}}
                - {{name: count, Text: {{text: ""}}}}
                - {{name: mask, anchor: stretch, Image: {{}}}}
)",
                       i);
}

class PictureScrollerTest : public UiTest {
protected:
    PictureScrollerTest() {
        std::string yaml = fmt::format(R"(
- {{name: downloads, DownloadManager: {{}}}}
- name: screen
  anchor: stretch
  Canvas: {{}}
  children:
    - name: carousel
      anchor: stretch
      PictureScroller: {{content: pages, PageWidth: {}}}
      Image: {{}}
      children:
        - {{name: pages, anchor: center, size: [10, 10]}}
    - name: made
      active: false
      children:)",
                                       PAGE_WIDTH);
        // The yaml so far ends right after "children:" without a line break; each page's text
        // begins with one.
        for (int i = 0; i < PAGES; ++i) yaml += PageYaml(i);
        Build(yaml);
        Step();
        carousel = Scenes::FindActive("carousel")->Get<PictureScroller>();
        for (int i = 0; i < PAGES; ++i) {
            // The pages lie below an inactive node, so they are looked up among all nodes and not
            // with FindActive.
            LevelSelectPicture& page = *Scenes::Everything().Find(fmt::format("page-{}", i))->Get<LevelSelectPicture>();
            // The photo id repeats the page number, which lets the callback below check that index
            // and config belong together.
            page.config = std::make_shared<ConfigPicture>(ConfigPicture{"1", std::to_string(i), "", 0, ""});
            carousel->AddPage(page);
        }
        // The expectations in here run at each call, in whichever test causes it. The lambda holds
        // this, so it must not outlive the fixture.
        carousel->callbackCurPageChange = [this](int cur, int total, const ConfigPicture& cfg) {
            told.push_back(cur);
            EXPECT_EQ(total, PAGES);
            EXPECT_EQ(cfg.photoId, std::to_string(cur));
        };
        Step();
    }

    // The pages were added in order, so the index is also the number in the node's name.
    LevelSelectPicture& Page(int i) const { return *carousel->Pages()[static_cast<std::size_t>(i)]; }

    /// One page of finger travel, in screen pixels.
    float PagePixels() const { return PAGE_WIDTH * carousel->content->WorldScale().x; }

    /// A press, a move that starts the drag, then `moves` more (in pages), and the release `release` pages further
    /// on, `held` seconds after the drag began. Gives the position just before the release.
    float Drag(std::initializer_list<float> moves, float release, float held) {
        Vec2 at = Scenes::FindActive("carousel")->WorldBounds().Center();
        Queue(PlatformEvent::Type::TouchDown, at);
        Step();
        at.x += 20;  // Past the drag threshold: the drag begins here.
        Queue(PlatformEvent::Type::TouchMove, at);
        Step();
        // Each move gets a frame of its own, so two moves of 6 are two events and not one of 12.
        for (const float move : moves) {
            at.x += move * PagePixels();
            Queue(PlatformEvent::Type::TouchMove, at);
            Step();
        }
        // Waiting here makes the release a slow one; with held at 0 the release follows on the
        // next frame and counts as quick.
        if (held > 0) Seconds(held);
        // Read before the finger lifts, because the release sets the carousel moving to a page.
        const float dragged = carousel->CurrentPos();
        // The last stretch arrives with the TouchUp itself, without a move event before it.
        at.x += release * PagePixels();
        Queue(PlatformEvent::Type::TouchUp, at);
        Step();
        return dragged;
    }

    void Settle() { Seconds(0.5f); }

    // Each call makes a new sprite, so tests compare with GridMask() and not with a second call.
    // The picture in it does not matter.
    static SpritePtr Outlines() { return Sprite::Create(Texture::CreateGrey(8, 8)); }

    PictureScroller* carousel = nullptr;
    // The indexes told to the owner, oldest first.
    std::vector<int> told;
};

TEST_F(PictureScrollerTest, NeighboursShrinkAndDarkenAndOnlyTheCentredPageShowsTheOutlines) {
    carousel->ChangeGridMask(Outlines());
    ASSERT_TRUE(carousel->MoveTo(2));
    Settle();
    EXPECT_EQ(carousel->CurrentIndex(), 2);
    struct Case {
        int page;
        bool shown;
        float scale;
        float darkness;
    };
    for (const Case c : {Case{0, false, 0, 0}, Case{1, true, 0.8f, 0.5f}, Case{2, true, 1, 0},
                         Case{3, true, 0.8f, 0.5f}, Case{4, false, 0, 0}}) {
        SCOPED_TRACE(c.page);
        const LevelSelectPicture& page = Page(c.page);
        EXPECT_EQ(page.Node().ActiveSelf(), c.shown);
        // Pages two away are switched off; the zeros in their cases are fillers and are not
        // compared.
        if (!c.shown) continue;
        EXPECT_NEAR(page.Node().LocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(page.Mask->GetColor().a, c.darkness, 1e-4f);
        // The centred page lies at 0, so page 1 is at -100 and page 3 at 100.
        EXPECT_NEAR(page.Node().AnchoredPosition().x, static_cast<float>(c.page - 2) * PAGE_WIDTH, 1e-3f);
        EXPECT_EQ(page.Shards->Node().ActiveSelf(), c.page == 2);
    }
    EXPECT_EQ(Page(2).Shards->GetSprite(), carousel->GridMask());
    // Five pages have the indexes 0 to 4, so this is the first one past the end.
    EXPECT_FALSE(carousel->MoveTo(PAGES));
    EXPECT_FALSE(carousel->MoveTo(-1));
}

TEST_F(PictureScrollerTest, TheOwnerHearsOfPageChangesOnlyOnceOutlinesAreSet) {
    carousel->MoveTo(1);
    Settle();
    EXPECT_TRUE(told.empty());
    carousel->ChangeGridMask(Outlines());
    carousel->MoveTo(1);
    Settle();
    carousel->MoveTo(2);
    Settle();
    carousel->MoveTo(2);
    Settle();
    // Page 1 is told although the carousel stood there before it had outlines. The second move to
    // 2 adds nothing, as the page does not change.
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
    EXPECT_EQ(Page(2).Shards->GetSprite(), carousel->GridMask());

    // Put straight on a page, the carousel centres none of those on the way.
    told.clear();
    carousel->MoveTo(0, false);
    carousel->MoveTo(4);
    Settle();
    // The jump starts on page 2, so a 1 in front would mean that it had passed through the page
    // between.
    EXPECT_EQ(told.front(), 0);
    // Just 0 and 4 would be two entries; the animated move also tells of pages on its way.
    EXPECT_GT(told.size(), 2u);
    told.clear();
    carousel->MoveTo(0, false);
    // Checked without a Step, so the owner has to be told inside MoveTo itself.
    EXPECT_EQ(told, std::vector<int>{0});
}

TEST_F(PictureScrollerTest, ADragPastAnEndMovesAtATenthAndComesBack) {
    // A finger moving right lowers the position. From page 0 a move of 0.3 counts as 0.03, giving
    // -0.03; the 20 pixels that start the drag are not counted.
    EXPECT_NEAR(Drag({0.3f}, 0, 0.5f), -0.03f, 1e-4f);
    Settle();
    EXPECT_FLOAT_EQ(carousel->CurrentPos(), 0);

    // However far the finger goes, the carousel stops short of half a page past the end.
    EXPECT_FLOAT_EQ(Drag({6, 6}, 0, 0.5f), -0.49999f);
    Settle();
    EXPECT_EQ(carousel->CurrentIndex(), 0);

    carousel->MoveTo(PAGES - 1);
    Settle();
    // At the other end the sign turns: a finger moving left goes beyond page 4, to 4.03.
    EXPECT_NEAR(Drag({-0.3f}, 0, 0.5f), PAGES - 1 + 0.03f, 1e-4f);
}

TEST_F(PictureScrollerTest, AReleaseSnapsToTheNearestPageAndAQuickOneTurnsOnePage) {
    struct Case {
        int from;
        // In pages, like release; a negative value moves the finger left and raises the position.
        float moved;
        float release;
        float held;
        int to;
    };
    // Halves go to the even page; a quick release turns by the direction of its last movement alone.
    for (const Case c : {Case{2, -0.5f, 0, 0.5f, 2}, Case{3, -0.5f, 0, 0.5f, 4}, Case{1, -0.7f, 0, 0.5f, 2},
                         Case{2, -0.1f, -0.05f, 0, 3}, Case{2, 0.1f, 0.05f, 0, 1}, Case{2, -0.45f, 0.05f, 0, 1},
                         Case{4, -0.1f, -0.05f, 0, 4}}) {
        SCOPED_TRACE(fmt::format("from {} by {}", c.from, c.moved));
        carousel->MoveTo(c.from);
        Settle();
        // A slow -0.5 from page 2 stands at 2.5 and goes to 2; from page 3 it stands at 3.5 and
        // goes to 4. In the case of -0.45 with a quick 0.05 back, the position is about 2.4 and
        // nearest to 2, yet the last movement turns it to page 1. On page 4 a quick turn onwards
        // stays there.
        Drag({c.moved}, c.release, c.held);
        Settle();
        EXPECT_EQ(carousel->CurrentIndex(), c.to);
        // The index can be right while the carousel still slides; the position shows that it has
        // come to rest.
        EXPECT_FLOAT_EQ(carousel->CurrentPos(), static_cast<float>(c.to));
    }
}

TEST_F(PictureScrollerTest, ADownloadedPacksFullPictureIsNeverTheThumbnailStillOnItsWay) {
    // Four bytes for each pixel, all of one value. The side length is what tells the two pictures
    // apart later.
    const auto picture = [](int side) {
        return EncodeJpeg(
            Bitmap{side, side, true, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4), 90)}, 75);
    };
    Files::Write(CachePaths::ImageFile("thumbnails/1.jpg"), picture(8));
    Files::Write(CachePaths::ImageFile("photos/1.jpg"), picture(16));
    LevelSelectPicture& page = Page(0);
    page.downloadPhotoInfo = DownloadedPhotoInfo{"1", "0", "photos/1.jpg", 0, "", "thumbnails/1.jpg", 0};
    // No Step comes between the two loads, so the thumbnail is still under way when the full
    // picture is asked for.
    page.LoadImageOfflinePackPhoto(true);
    std::vector<SpritePtr> handed;
    page.LoadImageOfflinePackPhoto(false, [&](SpritePtr sprite) { handed.push_back(std::move(sprite)); });
    // Waits for the first sprite, at most 120 frames, so a load that never ends fails the test and
    // does not hang it.
    for (int frame = 0; frame < 120 && handed.empty(); ++frame) Step();
    // A late thumbnail would be handed over in these frames and show up as a second entry.
    Step(30);
    ASSERT_EQ(handed.size(), 1u);
    // 16 is the side of the full picture; the thumbnail would give 8.
    EXPECT_EQ(handed.front()->GetTexture()->Width(), 16);
}

}  // namespace
