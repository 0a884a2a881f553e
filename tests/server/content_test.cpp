/*
 * Fetches what the server offers and checks it against the server's own tables, the packaged data
 * and the rules that the data keeps. Tables lead to further files: a pack's row names its picture
 * list, whose rows name the pictures and state their sizes. Each test starts with a new server and
 * player from the fixture, so bought packs and solved pictures do not carry over.
 */
#include <numeric>

#include "back_end_test.h"

namespace {

const std::filesystem::path PACKAGE_DATA = PACKAGE_DIR "/data";

class ServedContent : public BackEndTest {
protected:
    void ExpectJpeg(const std::string& path, const std::string& statedSize) const {
        const std::string bytes = Get(path);
        // The two bytes with which a JPEG begins.
        EXPECT_TRUE(bytes.starts_with("\xFF\xD8")) << path;
        // Compared as text, since table cells are strings.
        EXPECT_EQ(std::to_string(bytes.size()), statedSize) << path;
    }
};

TEST_F(ServedContent, EveryPackAndStampIsServedWithItsStatedSize) {
    // Copied and not const, because operator[] on a map needs a map that can change.
    for (auto pack : GetTable("config/packs.txt")) {
        ExpectJpeg(pack["place_mark"], pack["place_mark_size"]);
        ExpectJpeg(pack["thumbnail"], pack["thumbnail_size"]);
        while (Call("v1/photo/buy", {{"packId", pack["id"]}})["ret"] == -20010) Call("v1/award/watch_ad");

        // The loop above has watched ads for as long as the purchase answered -20010, so this
        // query comes after the buying.
        const Json files = Call("v1/photo/query_pack", {{"packId", pack["id"]}}).at("pack");
        const Table pictures = GetTable(pack["pack_config"]);
        EXPECT_EQ(std::to_string(pictures.size()), pack["photo_count"]);
        // The rows of the picture list, the stated photo_count and the files of the query must
        // agree in number.
        EXPECT_EQ(pictures.size(), files.size());
        for (auto picture : pictures) {
            ExpectJpeg(picture["thumbnail"], picture["thumbnail_size"]);
            const Json file = files.at(picture["id"]);
            // The fn has neither folder nor ending. The size has to be a JSON number: dump() would
            // put quotes around a string and the comparison would fail.
            ExpectJpeg("photos/" + file.at("fn").get<std::string>() + ".jpg", file.at("size").dump());
        }
    }
    const Table levels = GetTable("stamps/configs/level_v2.txt");
    EXPECT_EQ(levels.size(), 30);
    for (auto level : levels) {
        ExpectJpeg("stamps/images/" + level["level"] + ".jpg", level["image_size"]);
        ExpectJpeg("stamps/thumbnails/" + level["level"] + ".jpg", level["thumbnail_size"]);
    }
}

TEST_F(ServedContent, NoPlaceCrowdsAnotherOrTheEdgeOfTheMap) {
    const Table packs = GetTable("config/packs.txt");
    EXPECT_GE(packs.size(), 14);
    for (const auto& pack : packs) {
        const int x = std::stoi(pack.at("x")), y = std::stoi(pack.at("y"));
        EXPECT_TRUE(x >= 260 && x <= 4096 - 260 && y >= 480 && y <= 1900) << pack.at("name");
        for (const auto& other : packs) {
            // Stops at the pack's own row, so each pair is compared once. This goes by address, so
            // both loops must keep using references.
            if (&other == &pack) break;
            // Each place keeps an ellipse clear, 380 wide and 440 high: 380 apart on one height is
            // exactly 1 and passes, while 190 across and 220 down is about 0.71 and fails.
            EXPECT_GE(std::hypot((x - std::stoi(other.at("x"))) / 380.0, (y - std::stoi(other.at("y"))) / 440.0), 1)
                << pack.at("name") << " and " << other.at("name");
        }
    }
}

TEST_F(ServedContent, AnyMonthHasADifferentPictureForEachDay) {
    // A leap February, an ordinary one and a December far ahead. The month has no leading zero in
    // the file name, though the dates in the rows do.
    const std::tuple<std::string, size_t, std::string> months[] = {
        {"2024-2", 29, "2024-02-29"}, {"2025-2", 28, "2025-02-28"}, {"2099-12", 31, "2099-12-31"}};
    for (const auto& [month, days, lastDay] : months) {
        const Table table = GetTable("daily/configs/" + month + ".txt?ver=1");
        std::set<std::string> photos;
        for (auto day : table) {
            ExpectJpeg(day["photo"], day["size"]);
            ExpectJpeg(day["thumbnail"], day["thumbnail_size"]);
            photos.insert(day["photo"]);
        }
        // The set drops repeated photos, so it reaches the number of days only if they all differ.
        // As an ASSERT it also keeps back() away from an empty table.
        ASSERT_EQ(photos.size(), days);
        EXPECT_EQ(table.back().at("date"), lastDay);
    }
}

TEST_F(ServedContent, PopularityCountsSolvedPictures) {
    EXPECT_THAT(GetTable("status/packhot.txt"), testing::IsEmpty());
    for (const char* key : {"1-1", "1-2", "daily-2024-03-05-0"}) Call("v1/photo/mark_done", {{"key", key}});
    // Two of the three keys belong to pack 1; the daily picture adds neither a row nor a count.
    EXPECT_EQ(GetTable("status/packhot.txt"), (Table{{{"pack_id", "1"}, {"count", "2"}}}));
}

TEST_F(ServedContent, TheDocumentIsThePackagedOneAimedAtThisServer) {
    server->AimGameAt(folder / "game");
    const auto cache = folder / "game/cache-config";
    // The pack table must be copied byte for byte, unlike the document below, where the address
    // changes.
    EXPECT_EQ(ReadFile(cache / "config/packs.txt"), ReadFile(PACKAGE_DATA / "config/packs.txt"));

    const std::string packaged = ReadFile(PACKAGE_DATA / "s2-version-googleplay.json");
    const std::string aimed =
        std::regex_replace(packaged, std::regex("http://127.0.0.1:47615/"), server->BaseAddress());
    // Compared as parsed JSON, so spacing and the order of keys do not matter.
    EXPECT_EQ(Json::parse(ReadFile(cache / "s2-version-googleplay.json")), Json::parse(aimed));
}

TEST_F(ServedContent, AllShapeWeightListsHaveOneSum) {
    const Json lists = Json::parse(ReadFile(PACKAGE_DATA / "shape-probability.json")).at("shape_prob");
    EXPECT_EQ(lists.size(), 6);
    for (const std::vector<int> weights : lists) {
        EXPECT_EQ(weights.size(), 37);
        // With a fixed sum of 1000, a weight that is raised has to be taken from others in the
        // same list.
        EXPECT_EQ(std::accumulate(weights.begin(), weights.end(), 0), 1000);
    }
}

TEST_F(ServedContent, NothingElseIsServed) {
    // Folders, files outside the served ones, steps upwards both plain and encoded, and months
    // that do not exist.
    for (const char* path : {"/", "/photos", "/catalog.json", "/photos/../catalog.json", "/../../CMakeLists.txt",
                             "/%2e%2e/%2e%2e/run", "//etc/passwd", "/config/packs.txt%00", "/daily/configs/2024-13.txt",
                             "/daily/configs/2024-1.txt/x", "/daily/configs/-1-1.txt"}) {
        auto client = Client();
        // Otherwise the client would encode the paths itself, and forms such as %2e and %00 would
        // not arrive as written.
        client.set_url_encode(false);
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
}

}  // namespace
