/*
 * Judges a data folder in two stages, one on each side of a start of the game. `CheckFilesWhole`
 * parses or decodes what lies on disk and keeps the text of both saves in memory; `CheckResumed`
 * then compares those copies with what the running game has loaded. The first stage must run
 * before a driver opens the folder, since a start sweeps temporaries away and play may write the
 * saves anew. Problems are collected as text, so one finding does not hide the next.
 */
#include "data_folder_check.h"

#include <fmt/core.h>

#include <algorithm>

#include "blockpuzzle/block_puzzle_game.h"
#include "crash_player.h"
#include "engine/scene/scenes.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/saved_board.h"
#include "platform/bitmap.h"
#include "platform/detail/temporary_files.h"
#include "platform/files.h"
#include "platform/json.h"

namespace fs = std::filesystem;

namespace {

/// Why the file is not whole, or nothing. A file of a kind this check does not know is a finding too, so that a new
/// kind of file cannot slip past it.
std::optional<std::string> ProblemOf(const fs::path& file, const std::string& bytes) {
    const std::string kind = file.extension();
    // The parsers and the image decoder report damage by throwing; the message becomes the finding
    // and the other files still get their turn.
    try {
        if (kind == ".json" || kind == ".txt") {
            JsonValue::Parse(bytes);
        } else if (kind == ".jsonl") {
            // This test also keeps the loop below sound: with a line break at the very end, `find`
            // always succeeds. "{}\n{}\n" is parsed from 0 and from 3 and stops at 6, while
            // "{}\n{}" is reported as cut.
            if (!bytes.empty() && bytes.back() != '\n') return "its last line is cut";
            for (std::size_t start = 0, end; start < bytes.size(); start = end + 1) {
                end = bytes.find('\n', start);
                JsonValue::Parse(std::string_view(bytes).substr(start, end - start));
            }
        } else if (kind == ".jpg" || kind == ".png") {
            DecodeImage(bytes);
        } else {
            return "a file of a kind that the check does not know";
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code the walk does not throw: a folder that is not there yet, as after a very
    // early kill, yields no files.
    for (fs::recursive_directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        if (entry->is_regular_file()) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> ReadIfThere(const fs::path& file) {
    // No save is an ordinary outcome, since the kill may come before the first one; `CheckResumed`
    // then leaves that game out.
    if (!fs::exists(file)) return std::nullopt;
    return Files::Read(file);
}

std::string SavedBoardKey() {
    const JigsawPuzzle puzzle = CrashPuzzle();
    // `stoi` stops at the first character that is no digit, so "6x6" gives 6. It serves for both
    // sides, which holds only while the crash puzzle is square.
    const int side = std::stoi(puzzle.pieces);
    return GameStateKey(puzzle.packId, puzzle.photoId, side, side, puzzle.allowRotate, puzzle.pictureOff);
}

void CheckBoard(Driver& driver, const std::string& saved, std::vector<std::string>& problems) {
    JigsawGame& game = StartJigsaw(driver, CrashPuzzle());
    const BoardModel& model = game.Model();
    const RestoredBoard board = ReadGameState(saved, PieceIds(model));
    if (board.error) problems.push_back("the saved board is damaged: " + *board.error);
    int outOfTray = 0;
    for (int i = 0; i < model.Count(); ++i) outOfTray += !model.Piece(i).InTray();
    const auto locked = std::ranges::count_if(board.pieces, [](const SavedPiece& piece) { return piece.locked; });
    // The pieces out of the tray must match exactly, but more may be locked than the file says.
    // With 5 pieces and 3 locked in the file, 5 and 4 pass while 5 and 2 are a finding.
    if (outOfTray != static_cast<int>(board.pieces.size()) || model.LockedCount() < locked) {
        problems.push_back(
            fmt::format("the board resumed with {} pieces out of the tray and {} locked; its file has {} and {}",
                        outOfTray, model.LockedCount(), board.pieces.size(), locked));
    }
}

void CheckBlocks(Driver& driver, const std::string& saved, std::vector<std::string>& problems) {
    Scenes::Load("BlockPuzzleGame");
    driver.Step(10);
    const JsonValue file = JsonValue::Parse(saved);
    const JsonValue resumed = Scenes::FindAll<BlockPuzzleGame>().front()->Model().Save();
    // Board and score alone decide; other fields of the save may differ after a resume.
    if (resumed["board"] != file["board"] || resumed["score"] != file["score"]) {
        problems.push_back("the block game resumed as " + resumed.ToJson() + "; its file has " + saved);
    }
}

}  // namespace

FolderBefore CheckFilesWhole(const fs::path& dataDir) {
    FolderBefore before;
    for (const fs::path& file : FilesBelow(dataDir)) {
        // A half-written temporary is expected after a kill, so it is counted and never parsed.
        if (IsTemporary(file)) {
            ++before.temporaries;
            continue;
        }
        const std::string bytes = Files::Read(file);
        if (const auto problem = ProblemOf(file, bytes)) {
            before.problems.push_back(fs::relative(file, dataDir).string() + ": " + *problem);
        }
    }
    before.savedBoard = ReadIfThere(dataDir / "save_data" / SavedBoardKey());
    before.savedBlocks = ReadIfThere(dataDir / "game-state-classic-8x8.txt");
    return before;
}

std::vector<std::string> CheckResumed(Driver& driver, const FolderBefore& before) {
    std::vector<std::string> problems;
    driver.Step(2);
    // Looked for before the boards are started, so that a temporary found here stems from the kill
    // or the start and not from play.
    for (const fs::path& file : FilesBelow(Files::DataDir())) {
        if (IsTemporary(file)) problems.push_back(file.filename().string() + " is left behind after the start");
    }
    if (before.savedBoard) CheckBoard(driver, *before.savedBoard, problems);
    if (before.savedBlocks) CheckBlocks(driver, *before.savedBlocks, problems);
    return problems;
}
