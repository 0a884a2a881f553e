/*
 * Checks that a pack's picture table loads with its ids intact and sorted as numbers.
 */
#include "content/config_picture.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfigPictureTest, PicturesKeepTheirIdsInNumericOrder) {
    // The rows are given out of order, and sorting the ids as text would also put 10 before 2, so
    // only a numeric sort passes.
    ConfigPicture::Load("7",
                        "$id\tthumbnail\tthumbnail_size\tdesc\n"
                        "10\tthumbnails/b.jpg\t20\tA harbour\\nSomeone\n"
                        "2\tthumbnails/a.jpg\t10\tA hill\n");
    const auto pictures = ConfigPicture::GetPackConfig("7");
    ASSERT_TRUE(pictures);
    ASSERT_EQ(pictures->size(), 2u);
    EXPECT_EQ((*pictures)[0]->photoId, "2");
    EXPECT_EQ((*pictures)[1]->photoId, "10");
    EXPECT_EQ((*pictures)[1]->thumbnail_size, 20);
    ASSERT_TRUE(ConfigPicture::GetConfig("7", "10"));
    EXPECT_EQ(ConfigPicture::GetConfig("7", "10")->thumbnail, "thumbnails/b.jpg");
}

}  // namespace
