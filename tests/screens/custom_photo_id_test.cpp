/*
 * Checks that NewCustomPhotoId joins the second and a drawn number with a dash, and draws again
 * while an existing photo has that id.
 */
#include <gtest/gtest.h>

#include <deque>

#include "screens/create/custom_photo_files.h"

namespace {

TEST(CustomPhotoId, IsDrawnAgainWhileAPuzzleOfTheListHasIt) {
    const std::vector<CustomPhoto> existing{
        {"0", "100-5", false, 0}, {"0", "100-7", false, 0}, {"0", "99-9", false, 0}};
    struct Case {
        std::int64_t second;
        std::deque<int> draws;
        const char* id;
    };
    // For second 100 the draws 5, 7 and 5 hit taken ids until 8 is free; 99-5 is free at once.
    for (Case test : std::vector<Case>{{100, {9}, "100-9"}, {100, {5, 7, 5, 8}, "100-8"}, {99, {5}, "99-5"}}) {
        const std::string id = CustomPhotoFiles::NewCustomPhotoId(
            test.second,
            [&test] {
                const int drawn = test.draws.front();
                test.draws.pop_front();
                return drawn;
            },
            existing);
        EXPECT_EQ(id, test.id);
        EXPECT_TRUE(test.draws.empty()) << "each draw is taken only while the id is taken";
    }
}

}  // namespace
