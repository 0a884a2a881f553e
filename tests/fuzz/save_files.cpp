// The player's save files, which a crash, a full disk or a hand may have damaged: the first byte names the file, the
// rest is its content. A damaged file costs its own part and nothing else; the load never fails.

#include <array>

#include "core/saved_game_data.h"
#include "fuzz/fuzz_input.h"
#include "platform/files.h"

namespace {

const std::array<const char*, 11> FILES{
    "save_data/player.txt",        "save_data/done-photos.txt",
    "save_data/hide-packs.txt",    "save_data/done-packs.txt",
    "save_data/pack-progress.txt", "save_data/custom-photos.txt",
    "save_data/recent-packs.txt",  "save_data/language.txt",
    "save_data/photo-hashes.txt",  "save_data/12-3-6-6-False-True.txt",
    "downloaded_packs/7.txt",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::SharedPlatform();
    std::string_view text = FuzzInput::Text(data, size);
    const Files::Path file = Files::DataDir() / FILES[static_cast<std::size_t>(FuzzInput::Choice(text, FILES.size()))];
    Files::Write(file, text);
    {
        SavedGameData saved;
        saved.Load();
        saved.GetAllPackProgress();
        saved.GetAllPlayingPhotoOffline();
        saved.GetOnePlayingPhotoHash();
        saved.GetFirstUndonePhotoIndex("12");
    }
    Files::Remove(file);
    return 0;
}
