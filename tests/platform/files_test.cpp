#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

#include "support/platform_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

class FilesTest : public PlatformTest {
protected:
    static ino_t Inode(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        return status.st_ino;
    }

    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    const fs::path file = Files::DataDir() / "saves" / "board.json";
};

TEST_F(FilesTest, AWriteMakesItsFolderAndReplacesTheFileWhole) {
    EXPECT_EQ(Files::ReadIfExists(file), std::nullopt);
    EXPECT_THROW(Files::Read(file), FileError);
    Files::Write(file, "first");
    EXPECT_EQ(Files::Read(file), "first");
    Files::Write(file, "the second, longer");
    EXPECT_EQ(Files::Read(file), "the second, longer");
    Files::Write(file, "");
    EXPECT_EQ(Files::Read(file), "");
    EXPECT_THAT(Names(file.parent_path()), ElementsAre("board.json"));
    EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file));

    EXPECT_THROW(Files::Read(file.parent_path()), FileError);  // A folder is no file.
    EXPECT_TRUE(Files::Remove(file));
    EXPECT_FALSE(Files::Remove(file));
    EXPECT_TRUE(Files::RemoveFolder(file.parent_path()));
    EXPECT_FALSE(Files::Exists(file.parent_path()));
}

TEST_F(FilesTest, EqualContentIsNotWrittenAgain) {
    Files::Write(file, "same");
    const ino_t before = Inode(file);
    int faultPoints = 0;
    {
        const Files::FaultInjector counter([&](Files::Operation operation, const fs::path&) {
            if (operation == Files::Operation::Write || operation == Files::Operation::Rename) ++faultPoints;
            return std::optional<std::errc>();
        });
        Files::Write(file, "same");
        EXPECT_EQ(faultPoints, 0);
        Files::Write(file, "other");
        EXPECT_EQ(faultPoints, 2);
    }
    EXPECT_NE(Inode(file), before);  // A real write puts a new file in place of the old.
}

// While the bytes go out, they go to a hidden file beside the target that listings skip and the next start sweeps away.
TEST_F(FilesTest, AWriteUnderWayIsAHiddenFileThatNoListingShows) {
    Files::Write(file, "old");
    std::vector<std::string> namesMidway;
    std::string heldMidway;
    const fs::path leftOver = file.parent_path() / "left-over";
    {
        const Files::FaultInjector crash([&](Files::Operation operation, const fs::path&) -> std::optional<std::errc> {
            if (operation != Files::Operation::Write) return std::nullopt;
            namesMidway = Names(file.parent_path());
            for (const std::string& name : namesMidway) {
                if (name == "board.json") continue;
                // Not through `Files`, whose fault point is busy asking this.
                std::ifstream unfinished(file.parent_path() / name, std::ios::binary);
                heldMidway.assign(std::istreambuf_iterator<char>(unfinished), {});
                // What a game killed at this moment would leave behind.
                fs::create_hard_link(file.parent_path() / name, file.parent_path() / (name + "-killed"));
            }
            return std::errc::io_error;
        });
        EXPECT_THROW(Files::Write(file, "0123456789"), FileError);
    }
    ASSERT_EQ(namesMidway.size(), 2u);
    EXPECT_EQ(namesMidway[1], "board.json");
    EXPECT_TRUE(namesMidway[0].starts_with('.')) << namesMidway[0];
    EXPECT_EQ(heldMidway, "01234");
    EXPECT_EQ(Files::Read(file), "old");

    EXPECT_EQ(Names(file.parent_path()).size(), 2u);  // Only the one that was "killed" is left.
    EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file));

    platform.reset();
    PlatformOptions options;
    options.dataDir = dataDir.Path();
    options.unattended = true;
    platform = std::make_unique<Platform>(options);
    EXPECT_THAT(Names(file.parent_path()), ElementsAre("board.json"));
}

TEST_F(FilesTest, AFailureAtAnyPointOfAWriteKeepsTheOldFileWhole) {
    Files::Write(file, "old content");
    for (int failing = 1; failing <= 3; ++failing) {  // Write, Sync, Rename.
        for (const std::errc error : {std::errc::io_error, std::errc::no_space_on_device}) {
            int operations = 0;
            const Files::FaultInjector fault([&](Files::Operation, const fs::path&) -> std::optional<std::errc> {
                if (++operations == failing) return error;
                return std::nullopt;
            });
            try {
                Files::Write(file, "new content that is longer");
                ADD_FAILURE() << "operation " << failing << " did not fail";
            } catch (const FileError& failure) {
                EXPECT_THAT(failure.what(), HasSubstr(file.string()));
                EXPECT_THAT(failure.what(), HasSubstr(std::make_error_code(error).message()));
            }
            EXPECT_EQ(Files::Read(file), "old content");
            EXPECT_THAT(Names(file.parent_path()), ElementsAre("board.json"));
        }
    }
    Files::Write(file, "new content");
    EXPECT_EQ(Files::Read(file), "new content");
}

// The kernel itself refuses the bytes here, as a full disk would: the process may write no file beyond a size.
TEST_F(FilesTest, AWriteThatTheDiskRefusesKeepsTheOldFile) {
    const std::string old(1000, 'o');
    Files::Write(file, old);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = 4096, .rlim_max = RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        try {
            Files::Write(file, std::string(10000, 'n'));
        } catch (const FileError& error) {
            _exit(std::string_view(error.what()).find("File too large") != std::string_view::npos ? 0 : 3);
        }
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Files::Read(file), old);
    EXPECT_THAT(Names(file.parent_path()), ElementsAre("board.json"));
}

TEST_F(FilesTest, TheOtherOperationsFailAsTheyAreToldTo) {
    Files::Write(file, "kept");
    const Files::FaultInjector fault([](Files::Operation operation, const fs::path&) -> std::optional<std::errc> {
        if (operation == Files::Operation::Write) return std::nullopt;
        return std::errc::permission_denied;
    });
    EXPECT_THROW(Files::Read(file), FileError);
    EXPECT_THROW(Files::ReadIfExists(file), FileError);
    EXPECT_THROW(Files::Map(file), FileError);
    EXPECT_THROW(Files::List(file.parent_path()), FileError);
    EXPECT_THROW(Files::Remove(file), FileError);
    EXPECT_THROW(Files::RemoveFolder(file.parent_path()), FileError);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(FilesTest, AMappedFileHoldsTheBytesUntilItsLastOwnerLetsGo) {
    Files::Write(file, "a face of a font");
    std::shared_ptr<const Files::MappedFile> mapped = Files::Map(file);
    const std::string_view bytes = mapped->Bytes();
    // The mapping outlives the file's name, as a font outlives a cleaned folder.
    Files::Remove(file);
    EXPECT_EQ(bytes, "a face of a font");

    Files::Write(file, "");
    EXPECT_EQ(Files::Map(file)->Bytes(), "");
    EXPECT_THROW(Files::Map(file.parent_path() / "none"), FileError);
    EXPECT_THROW(Files::Map(file.parent_path()), FileError);
}

TEST_F(FilesTest, JoinKeepsOutsideNamesInsideTheFolder) {
    const fs::path folder = "/data/packs";
    const std::pair<std::string_view, const char*> ACCEPTED[] = {
        {"a.jpg", "/data/packs/a.jpg"},       {"12/thumb.jpg", "/data/packs/12/thumb.jpg"},
        {"12/../13/x", "/data/packs/13/x"},   {"./b", "/data/packs/b"},
        {"..hidden", "/data/packs/..hidden"},
    };
    for (const auto& [name, joined] : ACCEPTED) EXPECT_EQ(Files::Join(folder, name), fs::path(joined)) << name;

    using namespace std::string_view_literals;
    for (const std::string_view name :
         {""sv, "."sv, ".."sv, "../x"sv, "a/../../x"sv, "a/.."sv, "/etc/passwd"sv, "a/./../../b"sv, "x\0/../../y"sv}) {
        EXPECT_THROW(Files::Join(folder, name), FileError) << name;
    }
}

// The other game is a process of its own, forked before this one holds the folder.
TEST(DataFolderLock, ASecondGameOnTheSameFolderStopsWithAClearMessage) {
    const TempDir folder;
    std::array<int, 2> go{}, answer{};
    ASSERT_EQ(pipe(go.data()), 0);
    ASSERT_EQ(pipe(answer.data()), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        char ready = 0;
        if (read(go[0], &ready, 1) != 1) _exit(2);
        std::string message = "started";
        try {
            PlatformOptions options;
            options.dataDir = folder.Path();
            options.unattended = true;
            const Platform second(options);
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        const bool written = write(answer[1], message.data(), message.size()) == std::ssize(message);
        _exit(written ? 0 : 3);  // Skips this process's copy of the test's cleanup.
    }
    close(answer[1]);

    PlatformOptions options;
    options.dataDir = folder.Path();
    options.unattended = true;
    auto first = std::make_unique<Platform>(options);
    ASSERT_EQ(write(go[1], "!", 1), 1);
    std::string message;
    char bytes[512];
    for (ssize_t count; (count = read(answer[0], bytes, sizeof bytes)) > 0;) message.append(bytes, count);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_THAT(message, HasSubstr("Another game is already using the data folder"));
    EXPECT_THAT(message, HasSubstr(folder.Path().string()));

    first.reset();  // The folder is free again once the first game has ended.
    EXPECT_NO_THROW(Platform{options});
    for (const int end : {go[0], go[1], answer[0]}) close(end);
}

}  // namespace
