// A short game of both kinds in which the disk fails at the n-th file operation, for every n: either that one
// operation fails and the game goes on, or it and every one after it fail, as if the game were killed there. Either
// way each file is whole afterwards and the next start resumes the boards.
#include <gtest/gtest.h>

#include <atomic>

#include "blockpuzzle/block_puzzle_game.h"
#include "crash_player.h"
#include "data_folder_check.h"
#include "engine/faults.h"
#include "platform/files.h"
#include "platform/prefs_store.h"
#include "support/temp_dir.h"

namespace {

enum class Failing { OnlyTheNth, FromTheNthOn };

class FileFaults : public ::testing::TestWithParam<Failing> {
protected:
    Driver::Options Options() const {
        return Driver::Options{folder.Path() / "data", folder.Path() / "settings.json", {1080, 1920}, {540, 960}, 7};
    }

    /// Plays the short game from a fresh folder, failing operation `failAt` (counted from 1; 0 fails none), and
    /// returns how many operations there were.
    int PlayFailing(int failAt) {
        Files::RemoveFolder(folder.Path() / "data");
        Files::Write(folder.Path() / "settings.json", "{}");
        std::atomic<int> operations = 0;
        const Files::FaultInjector disk(
            [&](Files::Operation operation, const Files::Path&) -> std::optional<std::errc> {
                if (operation == Files::Operation::Read || operation == Files::Operation::List) return std::nullopt;
                const int n = ++operations;
                const bool fails = GetParam() == Failing::OnlyTheNth ? n == failAt : failAt > 0 && n >= failAt;
                return fails ? std::optional(std::errc::io_error) : std::nullopt;
            });
        {
            Driver driver(Options());
            driver.Step(2);
            PrefsStore::SetInt(BlockPuzzleGame::TUTORIAL_KEY, 1);
            CrashPlayer(driver, 3).PlayRound();
            for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "a failed write escaped: " << fault;
        }
        return operations;
    }

    TempDir folder;
};

TEST_P(FileFaults, EveryFileIsWholeAndTheNextStartResumes) {
    const int operations = PlayFailing(0);
    ASSERT_GT(operations, 5) << "the short game saves";
    for (int failAt = 1; failAt <= operations; ++failAt) {
        SCOPED_TRACE(::testing::Message() << "failing operation " << failAt << " of " << operations);
        PlayFailing(failAt);
        const FolderBefore before = CheckFilesWhole(folder.Path() / "data");
        EXPECT_EQ(before.temporaries, 0) << "a failed write takes its temporary file with it";
        for (const std::string& problem : before.problems) ADD_FAILURE() << problem;
        Driver driver(Options());
        for (const std::string& problem : CheckResumed(driver, before)) ADD_FAILURE() << problem;
        if (HasFailure()) return;
    }
}

std::string NameOf(Failing failing) {
    return failing == Failing::OnlyTheNth ? "OnlyTheNth" : "FromTheNthOn";
}

void PrintTo(Failing failing, std::ostream* out) {
    *out << NameOf(failing);
}

INSTANTIATE_TEST_SUITE_P(Disk, FileFaults, ::testing::Values(Failing::OnlyTheNth, Failing::FromTheNthOn),
                         [](const auto& param) { return NameOf(param.param); });

}  // namespace
