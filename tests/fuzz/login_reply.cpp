// The game server's reply to a login or a binding, applied as the game applies it: the award tables and the daily
// calendar, then the player's data. A reply that is no such reply throws `JsonError` or `TableError`; whatever was
// applied by then stays.

#include <cstdlib>

#include "app/component_list.h"
#include "content/start_up_documents.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "core/tab_reader.h"
#include "engine/engine.h"
#include "engine/scene/data.h"
#include "engine/scene/scene_loader.h"
#include "fuzz/fuzz_input.h"
#include "platform/json.h"

namespace {

/// The store lives on a node of the stage, as in the game.
void StartStore() {
    static Engine engine{PixelSize{1080, 1920}};
    static const bool started = [] {
        RegisterGameComponents();
        SceneLoader::Build(Data::Parse("- {name: store, GlobalStore: {}}", "login.yaml"), nullptr);
        return true;
    }();
    (void)started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::SharedPlatform();
    StartStore();
    if (!GlobalStore::Instance) std::abort();
    SavedGameData saved;
    try {
        const JsonValue reply = JsonValue::Parse(FuzzInput::Text(data, size));
        StartUpDocuments::ApplyLoginReply(reply);
        saved.OnRecvPlayerData(reply);
    } catch (const JsonError&) {
    } catch (const TableError&) {
    }
    saved.GetAllPackProgress();
    GlobalStore::Instance->Coin();
    return 0;
}
