/*
 * Writes save files into the save_data folder, loads them into a new SavedGameData and compares
 * both the model and the files afterwards. GOOD_FILES and PartsFound belong together: one holds a
 * good text for each file name, the other tells under the same name whether the model got it. That
 * lets damage to one file be checked against all the others. Further tests cover failed writes,
 * names that lead out of the folder, the scan for saved boards and lists in which single entries
 * cannot be read.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "content/config_picture.h"
#include "content/pack_download_state.h"
#include "core/const.h"
#include "core/saved_game_data.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/prefs_store.h"
#include "platform/wall_clock.h"
#include "screens/create/custom_photo_files.h"
#include "support/log_capture.h"
#include "support/platform_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

/// One whole set of save files, each holding something that the load must find.
const std::map<std::string, std::string> GOOD_FILES{
    {"player.txt", "p1"},
    {"done-photos.txt", R"(["12-3","12-4"])"},
    {"hide-packs.txt", R"(["9"])"},
    {"done-packs.txt", R"(["5"])"},
    {"pack-progress.txt", R"({"12":["3","4"]})"},
    {"custom-photos.txt", R"([{"packId":"custom","photoId":"a","done":true,"timestamp":300}])"},
    {"recent-packs.txt", R"({"12":100,"5":50})"},
    {"language.txt", "German"},
    {"photo-hashes.txt", R"({"12-3":{"hash":"abc","size":10}})"},
    {"12-3-6-6-False-True.txt", R"({"save-time":77})"},
};

/// What each file gave the model.
std::map<std::string, bool> PartsFound(const SavedGameData& data) {
    // The names must be those of GOOD_FILES, since the damage test compares them. Each condition
    // must be false when its file gave nothing, or a lost part would go unnoticed.
    return {
        {"player.txt", data.playerId == "p1"},
        {"done-photos.txt", data.donePhotos.Items() == std::vector<std::string>{"12-3", "12-4"}},
        {"hide-packs.txt", data.hidePacks.Contains("9")},
        {"done-packs.txt", data.donePacks.Contains("5")},
        {"pack-progress.txt", data.GetPackProgress("12") == 2},
        {"custom-photos.txt", data.customPhotos.size() == 1 && data.customPhotos[0].done},
        {"recent-packs.txt", data.listRecentPacks == std::vector<std::string>{"12", "5"}},
        {"language.txt", data.language == Language::German},
        {"photo-hashes.txt", data.GetPhotoHash("12", "3").has_value()},
        {"12-3-6-6-False-True.txt", data.photosPlaying.size() == 1 && data.photosPlaying[0].saveTime == 77},
    };
}

class SaveLoadTest : public PlatformTest {
protected:
    Files::Path Folder() const { return Files::DataDir() / "save_data"; }

    void WriteAll(const std::map<std::string, std::string>& files) const {
        // Files that the map does not name stay as they are, so a test that runs several rounds
        // clears the folder first.
        for (const auto& [name, text] : files) Files::Write(Folder() / name, text);
    }
};

TEST_F(SaveLoadTest, EveryFileLoads) {
    WriteAll(GOOD_FILES);
    SavedGameData data;
    data.Load();
    for (const auto& [file, found] : PartsFound(data)) EXPECT_TRUE(found) << file;
}

TEST_F(SaveLoadTest, ADamagedFileCostsItsOwnPartAndNothingElse) {
    // Apart from the unknown language name these are all valid JSON, so the parser accepts them
    // and the refusal has to come from the code that reads the values.
    const std::map<std::string, std::string> wrongType{
        {"done-photos.txt", R"({"a":1})"},    {"hide-packs.txt", "7"},
        {"done-packs.txt", R"([5])"},         {"pack-progress.txt", R"(["12"])"},
        {"custom-photos.txt", R"({"x":[]})"}, {"recent-packs.txt", R"({"12":"late"})"},
        {"language.txt", "Klingon"},          {"photo-hashes.txt", R"({"12-3":{"hash":1,"size":10}})"},
        {"12-3-6-6-False-True.txt", "[1,2]"},
    };
    for (const auto& [file, good] : GOOD_FILES) {
        if (file == "player.txt") continue;  // Any text is an id.
        const std::map<std::string, std::string> damages{
            {"empty", ""},
            {"truncated", good.substr(0, good.size() / 2)},
            {"garbage", "\x01\xFFnot json{{"},
            {"wrong type", wrongType.at(file)},
        };
        for (const auto& [damage, text] : damages) {
            const TempDir folder;
            Files::RemoveFolder(Folder());
            // The whole good set is written again before one file is overwritten, so each round
            // has a single damaged file.
            WriteAll(GOOD_FILES);
            Files::Write(Folder() / file, text);

            SavedGameData data;
            data.Load();
            for (const auto& [part, found] : PartsFound(data)) {
                // Works in both directions: the damaged part must be absent, and the nine others
                // must be there.
                EXPECT_EQ(found, part != file) << file << " " << damage << ": part " << part;
            }
        }
    }
}

TEST_F(SaveLoadTest, AFullDiskKeepsThePreviousFileWholeAndLogsTheError) {
    SavedGameData data;
    // Creates pack-progress.txt with pack 7 in it, the content that the failed write must leave
    // alone.
    data.AddPaidPack("7");
    const std::string before = Files::Read(Folder() / "pack-progress.txt");
    {
        // An error code makes the operation fail and nullopt lets it run, so reads still work
        // here. The fault lasts as long as this object, which is why the block ends before the
        // next save.
        const Files::FaultInjector fullDisk([](Files::Operation operation, const Files::Path&) {
            return operation == Files::Operation::Write ? std::optional(std::errc::no_space_on_device) : std::nullopt;
        });
        const LogCapture log;
        // Returns as usual although the write fails. Pack 8 is then in memory but not on the disk.
        data.AddPaidPack("8");
        EXPECT_THAT(log.Text(), HasSubstr("save game state to"));
        EXPECT_THAT(log.Text(), HasSubstr("pack-progress.txt failed"));
        EXPECT_EQ(Files::Read(Folder() / "pack-progress.txt"), before);
    }
    data.OnStartPack("9");  // The next write carries what the failed one lost.
    // The file is written as a whole from memory, so pack 8 arrives together with pack 9.
    EXPECT_EQ(Files::Read(Folder() / "pack-progress.txt"), R"({"7":[],"8":[],"9":[]})");
}

TEST_F(SaveLoadTest, NamesThatWouldLeaveTheFolderFailAsReadsAndWrites) {
    const LogCapture log;
    // From save_data, one step up is the data folder itself, so that is where the next line looks
    // for the file.
    SavedGameData::SaveGameState("x", "../outside.txt");
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "outside.txt"));
    // A refused read gives an empty optional and a line in the log, not an exception.
    EXPECT_FALSE(SavedGameData::LoadGameState("../../etc/passwd").has_value());
    EXPECT_THAT(log.Text(), HasSubstr("save game state to"));
    EXPECT_THAT(log.Text(), HasSubstr("load game state from"));

    SavedGameData data;
    PackDownloadState state;
    // The pack id finds its way into a file name, so an id with a path in it is turned down and
    // logged like the names above.
    state.packId = "../escape";
    data.OnPackDownloaded("../escape", state);
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "escape.txt"));
    EXPECT_THAT(log.Text(), HasSubstr("escape"));
}

TEST_F(SaveLoadTest, TheBoardScanTakesOneWellNamedBoardPerPicture) {
    // A board is named pack-photo-width-height-rotate-pictureOff, so 12-3-10-10-True-True is
    // picture 3 of pack 12 at 10x10. By name it stands before 12-3-6-6 because '1' is less than
    // '6'. Lower case "true", a pack id with dashes of its own, a leading dot and a size of "x" do
    // not fit the pattern, and those files are passed over.
    WriteAll({
        {"12-3-10-10-True-True.txt", R"({"save-time":90})"},  // Listed first, so it wins over 12-3-6-6.
        {"12-3-6-6-False-True.txt", R"({"save-time":77})"},
        {"12-4-6-6-true-False.txt", R"({"save-time":1})"},
        {"daily-2024-05-1-6-6-False-False.txt", R"({"save-time":1})"},
        {".unfinished-12-5-6-6-False-False.txt", R"({"save-time":1})"},
        {"13-1-8-8-True-False.txt", R"({"pieces":[]})"},
        {"14-1-8-x-True-False.txt", R"({"save-time":1})"},
        {"15-1-8-8-True-False.txt", "truncated{"},
    });
    SavedGameData data;
    data.Load();
    std::vector<std::string> boards;
    for (const PhotoPlaying& board : data.photosPlaying) {
        // One text per board brings all seven fields into a single comparison.
        boards.push_back(fmt::format("{}-{} {}x{} {} {} @{}", board.packId, board.photoId, board.width, board.height,
                                     board.rotate, board.pictureOff, board.saveTime));
    }
    // 13-1 has no "save-time" and is kept with 0, while 15-1 has a good name but a text that
    // cannot be parsed and is dropped.
    EXPECT_THAT(boards, ElementsAre("12-3 10x10 true true @90", "13-1 8x8 true false @0"));
}

TEST_F(SaveLoadTest, AFirstStartDrawsANameAndAnAvatarThatAgree) {
    SavedGameData data;
    data.Load();
    // Without player.txt the id stays empty, but the name and the avatar are there at once.
    EXPECT_TRUE(data.playerId.empty());
    EXPECT_FALSE(data.playerName.empty());
    const int avatar = std::stoi(data.playerAvatar);
    // An avatar below 10 goes with the first list of names, one from 10 on with the second: avatar
    // 12 must have a name from PLAYER_NAMES[1].
    const bool secondList = avatar >= 10;
    const auto& names = Const::PLAYER_NAMES[secondList ? 1 : 0];
    EXPECT_NE(std::find(names.begin(), names.end(), data.playerName), names.end());
    EXPECT_EQ(PrefsStore::GetString("player-name"), data.playerName);

    // A second model must find the pair that the first one drew and stored, or the player would
    // change at each start.
    SavedGameData again;
    again.Load();
    EXPECT_EQ(again.playerName, data.playerName);
    EXPECT_EQ(again.playerAvatar, data.playerAvatar);
}

TEST_F(SaveLoadTest, CustomPhotosComeBackNewestFirstAndAreWrittenBackUnchanged) {
    // The entries run from 300 down to 100, the order the model keeps, and have the member order
    // and spacing of the game's own output. Only so can the file be compared byte for byte.
    const std::string stored = R"([{"packId":"custom","photoId":"c","done":false,"timestamp":300},)"
                               R"({"packId":"custom","photoId":"b","done":true,"timestamp":200},)"
                               R"({"packId":"custom","photoId":"a","done":false,"timestamp":100}])";
    // The language name is in lower case here and is still recognised, so letter case does not
    // count.
    WriteAll({{"custom-photos.txt", stored}, {"language.txt", "chinesesimplified"}});
    SavedGameData data;
    data.Load();
    ASSERT_EQ(data.customPhotos.size(), 3u);
    EXPECT_EQ(data.customPhotos[0].photoId, "c");
    EXPECT_EQ(data.customPhotos[2].timestamp, 100);
    EXPECT_EQ(Files::Read(Folder() / "custom-photos.txt"), stored);
    EXPECT_EQ(data.language, Language::ChineseSimplified);
}

TEST_F(SaveLoadTest, AnUnreadableCustomPhotoEntryIsSkippedAndEveryOtherStaysWithItsPicture) {
    const std::string a = R"({"packId":"custom","photoId":"a","done":false,"timestamp":300})";
    const std::string c = R"({"packId":"custom","photoId":"c","done":true,"timestamp":100})";
    const std::string d = R"({"packId":"custom","photoId":"d","done":false,"timestamp":50})";
    // Each of these is valid JSON, so the list as a whole can be parsed and only the one entry is
    // unreadable.
    const std::vector<std::string> unreadable{
        R"({"packId":"custom","photoId":"b","timestamp":200})",               // no "done"
        R"({"packId":"custom","photoId":"b","done":"yes","timestamp":200})",  // "done" not a boolean
        R"("custom-b")",                                                      // not an object
    };
    for (const std::string& bad : unreadable) {
        Files::RemoveFolder(Folder());
        for (const char* id : {"a", "b", "c", "d"}) {
            // All four entries get a picture file, the unreadable one too. The test asks only
            // whether the files exist, so their content does not matter.
            Files::Write(CustomPhotoFiles::GetCustomPhotoPath("custom", id), "jpeg");
        }
        WriteAll({{"custom-photos.txt", "[" + a + "," + bad + "," + c + "," + d + "]"}});
        const LogCapture log;

        SavedGameData data;
        data.Load();

        std::vector<std::string> listed;
        for (const CustomPhoto& photo : data.GetCustomPhotos()) listed.push_back(photo.photoId);
        EXPECT_THAT(listed, ElementsAre("a", "c", "d")) << bad;
        // Unlike the files in the next test, this one is written during the load, so the
        // unreadable entry leaves the disk at once.
        EXPECT_EQ(Files::Read(Folder() / "custom-photos.txt"), "[" + a + "," + c + "," + d + "]") << bad;
        // "b" is left out on purpose of the check: nothing is promised about the picture of a
        // skipped entry.
        for (const char* id : {"a", "c", "d"}) {
            EXPECT_TRUE(Files::Exists(CustomPhotoFiles::GetCustomPhotoPath("custom", id))) << bad << " " << id;
        }
        EXPECT_THAT(log.Text(), HasSubstr("custom-photos.txt is skipped")) << bad;
    }
}

TEST_F(SaveLoadTest, AnUnreadableEntryIsSkippedAndTheNextSaveKeepsEveryOther) {
    // One row for each save file. `memory` turns the loaded part into text to compare with
    // `inMemory`; `save` makes a change that has to write the same file, and `saved` is the entire
    // file after it.
    struct Case {
        const char* file;
        std::string stored;  // One entry in the middle cannot be read.
        std::function<std::string(const SavedGameData&)> memory;
        std::string inMemory;
        std::function<void(SavedGameData&)> save;
        std::string saved;
    };
    // Keeps the items in their own order, so a changed order fails the comparison too. The rows
    // capture this by reference, so it must outlive `cases`.
    const auto set = [](const OrderedSet& items) { return JsonValue::ArrayOf(items).ToJson(); };
    const std::vector<Case> cases{
        {"done-photos.txt", R"(["12-3",5,"12-5"])", [&](const SavedGameData& d) { return set(d.donePhotos); },
         R"(["12-3","12-5"])",
         [](SavedGameData& d) {
             // A solved picture is stored as pack id, dash, photo id, which makes this one
             // "daily-2024-05-1", added at the end.
             ConfigPicture picture;
             picture.packId = "daily-2024-05";
             picture.photoId = "1";
             d.OnPhotoDone(picture);
         },
         R"(["12-3","12-5","daily-2024-05-1"])"},
        {"hide-packs.txt", R"(["9",null,"10"])", [&](const SavedGameData& d) { return set(d.hidePacks); },
         R"(["9","10"])", [](SavedGameData& d) { d.RemoveProgressPack("77"); }, R"(["9","10","77"])"},
        {"done-packs.txt", R"(["5",{"id":"6"},"7"])", [&](const SavedGameData& d) { return set(d.donePacks); },
         R"(["5","7"])", [](SavedGameData& d) { d.OnPackDone("77"); }, R"(["5","7","77"])"},
        {"pack-progress.txt", R"({"12":["3",4,"5"],"13":"6","14":["1"]})",
         [&](const SavedGameData& d) {
             // In pack 12 only the photo 4, a number, is lost. Pack 13 has a text where the list
             // should be and is dropped whole, so the result is 12["3","5"]14["1"].
             std::string text;
             for (const auto& [packId, photos] : d.packProgress) text += packId + set(photos);
             return text;
         },
         R"(12["3","5"]14["1"])", [](SavedGameData& d) { d.OnStartPack("77"); },
         R"({"12":["3","5"],"14":["1"],"77":[]})"},
        {"recent-packs.txt", R"({"12":100,"13":"late","14":50})",
         [](const SavedGameData& d) {
             std::string text;
             for (const std::string& packId : d.listRecentPacks) text += packId + " ";
             return text;
         },
         "12 14 ",
         [](SavedGameData& d) {
             // Fixes the time of the touch, so that the file can be expected to hold exactly 500
             // for pack 77.
             WallClock::Set(500);
             d.touchPack("77");
         },
         R"({"12":100,"14":50,"77":500})"},
        {"photo-hashes.txt",
         R"({"12-3":{"hash":"a","size":1},"12-4":{"hash":2,"size":2},"12-5":{"hash":"c","size":3}})",
         [](const SavedGameData& d) {
             std::string text;
             // 12-4 is missing from the result because its hash is the number 2 and not a text.
             for (const auto& [key, info] : d.photoHashes) text += fmt::format("{}={}/{} ", key, info.hash, info.size);
             return text;
         },
         "12-3=a/1 12-5=c/3 ",
         [](SavedGameData& d) {
             // This row asks for the write with a call of its own; in the others the change itself
             // leads to it.
             d.AddPhotoHash("77", "1", "z", 9);
             d.SavePhotoHashes();
         },
         R"({"12-3":{"hash":"a","size":1},"12-5":{"hash":"c","size":3},"77-1":{"hash":"z","size":9}})"},
    };
    for (const Case& row : cases) {
        // Removes what the row before left behind, which this load would otherwise read as well.
        Files::RemoveFolder(Folder());
        WriteAll({{row.file, row.stored}});
        const LogCapture log;

        SavedGameData data;
        data.Load();
        EXPECT_EQ(row.memory(data), row.inMemory) << row.file;
        EXPECT_THAT(log.Text(), HasSubstr(std::string(row.file) + " is skipped")) << row.file;
        // The unreadable entry stays on the disk until the next save of this file, which writes
        // the model without it.
        EXPECT_EQ(Files::Read(Folder() / row.file), row.stored) << row.file << ": the load itself writes nothing";

        row.save(data);
        EXPECT_EQ(Files::Read(Folder() / row.file), row.saved) << row.file;
    }
}

TEST_F(SaveLoadTest, APuzzleMadeInTheSameSecondAsOthersComesFirstAndStoredTiesKeepTheirOrder) {
    WriteAll({{"custom-photos.txt", R"([{"packId":"custom","photoId":"b","done":false,"timestamp":300},)"
                                    R"({"packId":"custom","photoId":"a","done":false,"timestamp":300}])"}});
    SavedGameData data;
    data.Load();
    // The clock now equals both stored timestamps, so three puzzles tie at 300.
    WallClock::Set(300);
    data.OnTrimCustomPhotoDone("custom", "new");
    std::vector<std::string> order;
    for (const CustomPhoto& photo : data.GetCustomPhotos()) order.push_back(photo.photoId);
    // The new puzzle goes before its equals, and "b" stays before "a" as stored; sorting ties by
    // id would turn those two round.
    EXPECT_THAT(order, testing::ElementsAre("new", "b", "a"));
}

}  // namespace
