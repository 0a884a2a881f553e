/*
 * Loads two pack tables in turn and checks the list that results: packs from both remain, each
 * appears once in its latest record, and new ones come first.
 */
#include "content/config_packs.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "support/platform_fixture.h"

using ::testing::UnorderedElementsAre;

namespace {

constexpr const char* HEADER =
    "$id\tname\tcoin\tstore_tab\tplace_mark\tpack_config\tphoto_count\tthumbnail\tthumbnail_size\tnew\n";

class ConfigPacksTest : public PlatformTest {};

TEST_F(ConfigPacksTest, EveryLoadListsEachPackOnceNewOnesFirstInItsNewestRecord) {
    // Pack 3 has 2 in its last column, and that keeps it off the list though it can still be
    // looked up.
    ConfigPacks::Load(std::string(HEADER) +
                      "1\tBoats\t0\tsea\tm.jpg\tp1.txt\t2\tt.jpg\t10\t0\n"
                      "2\tHills\t0\tland\tm.jpg\tp2.txt\t2\tt.jpg\t10\t1\n"
                      "3\tHidden\t0\tland\tm.jpg\tp3.txt\t2\tt.jpg\t10\t2\n");
    // The second table drops pack 1, which stays registered, and makes pack 2 old and pack 4 new.
    ConfigPacks::Load(std::string(HEADER) +
                      "2\tHills\t0\tland\tm.jpg\tp2.txt\t9\tt.jpg\t10\t0\n"
                      "4\tTowns\t0\tcity\tm.jpg\tp4.txt\t2\tt.jpg\t10\t1\n"
                      "5\tLakes\t0\tsea\tm.jpg\tp5.txt\t2\tt.jpg\t10\t0\n");

    const auto& sorted = ConfigPacks::GetRandomSortedConfigs();
    std::vector<std::string> ids;
    for (const ConfigPacksPtr& pack : sorted) ids.push_back(pack->packId);
    // The order is random apart from new packs coming first, so only the set of ids is compared.
    ASSERT_THAT(ids, UnorderedElementsAre("1", "2", "4", "5"));
    EXPECT_EQ(ids[0], "4") << "the one new pack comes first";
    // Compares pointers, so a stale record of pack 2 from the first table would fail.
    for (const ConfigPacksPtr& pack : sorted) EXPECT_EQ(pack, ConfigPacks::GetConfig(pack->packId)) << pack->packId;
    EXPECT_TRUE(ConfigPacks::GetConfig("3")) << "registered, but never on the list";
}

}  // namespace
