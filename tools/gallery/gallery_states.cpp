#include "gallery_states.h"

#include <fmt/format.h>

#include "blockpuzzle/block_puzzle_game.h"
#include "content/config_level.h"
#include "content/download_manager.h"
#include "content/local_tables.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/component_class.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "jigsaw/game_records.h"
#include "jigsaw_start.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/phone/stand_ins.h"
#include "platform/prefs_store.h"
#include "screens/continue/ui_notify_continue.h"
#include "sign_in.h"
#include "ui/debug_layer.h"
#include "ui/msg_rate_us.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace Gallery {

const std::vector<Size>& Sizes() {
    static const std::vector<Size> sizes = {
        {"phone", {1080, 1920}, {540, 960}},
        {"tall", {1080, 2400}, {540, 1200}},
        {"notch", {1080, 2400}, {540, 1200}, 132, 64},
        {"tablet", {1536, 2048}, {768, 1024}},
    };
    return sizes;
}

const Data& Entries() {
    return Data::Load("scenes/gallery.yaml");
}

namespace {

constexpr int TAP_PATIENCE_FRAMES = 600;  // Ten seconds for whatever lies over a control to go.
constexpr int SETTLE_FRAMES = 90;         // Long enough for every opening animation.

/// Calls "Class::Handler" on every running component of that class, as the game would, with the entry's value.
void Call(const Data& handler, const Data* value) {
    const std::string& name = handler.Text();
    const auto colons = name.find("::");
    if (colons == std::string::npos) handler.Fail("a handler is named Class::Method");
    EventValue argument;
    if (value) argument.number = std::stod(value->Text());
    bool called = false;
    for (Component* component : Scenes::FindAll<Component>()) {
        const ComponentClass* type = component->Class();
        if (!type || type->name != name.substr(0, colons)) continue;
        for (const auto& each : type->handlers) {
            if (each.name != name.substr(colons + 2)) continue;
            each.call(*component, argument);
            called = true;
        }
    }
    if (!called) handler.Fail("nothing running has the handler " + name);
}

/// English unless the entry names a language.
void Speak(const Data& entry) {
    const Data* name = entry.Find("language");
    const std::optional<Language> language = name ? ParseLanguage(name->Text()) : Language::English;
    if (!language) name->Fail("no such language");
    SavedGameData::Instance->SetLanguage(*language);
}

/// What the game server would have said at the login, for the screens that show it: `store: {LoginAward: 20}`.
/// Every entry starts from the same values, so that one entry's store does not leak into the next.
void Tell(const Data& entry) {
    GlobalStore& store = *GlobalStore::Instance;
    store.LoginAward = 0;
    store.ShareAward = 50;
    store.ShareAwardDayLimit = 3;
    store.ShareCount = 0;
    store.WatchAdsAward = 30;
    store.ExtraBonusAwards = {50, 100, -1, 200, 20, 500, 30, 1000};
    store.ExtraBonusWaitingTime = 0;
    const Data* values = entry.Find("store");
    if (const Data* award = values ? values->Find("LoginAward") : nullptr) {
        store.LoginAward = static_cast<int>(award->Number());
    }
    if (const Data* count = values ? values->Find("ShareCount") : nullptr) {
        store.ShareCount = static_cast<int>(count->Number());
    }
    if (const Data* timer = values ? values->Find("ExtraBonusTimer") : nullptr) {
        store.ExtraBonusWaitingTime = static_cast<int>(timer->Number());
    }
    // A new player's level, as the login gave it, with the experience that the entry names: `Exp: 25` lets the
    // picture solved next complete the level, whose stamp then fills.
    store.Level = 1;
    store.Exp = 0;
    if (const Data* exp = values ? values->Find("Exp") : nullptr) store.Exp = static_cast<int>(exp->Number());
    store.ResetExtraBonusTimer();
}

/// Preferences that the entry wants unset, such as the marker of a once-a-day panel: `forget: [LastShowTodayPhoto]`.
void Forget(const Data& entry) {
    const Data* keys = entry.Find("forget");
    if (!keys) return;
    for (const Data* key : keys->Items()) PrefsStore::DeleteKey(key->Text());
}

/// Taps on the named nodes, each once a finger can reach it (a panel may still lie over it for a while), and each
/// followed by time for its animation.
void TapAll(Driver& driver, const Data* taps, const std::string& where) {
    if (!taps) return;
    for (const Data* name : taps->Items()) {
        auto centre = driver.CentreOf(name->Text());
        for (int frame = 0; !centre && frame < TAP_PATIENCE_FRAMES; ++frame) {
            driver.Step();
            centre = driver.CentreOf(name->Text());
        }
        if (!centre) name->Fail("nothing named \"" + name->Text() + "\" can be tapped in " + where);
        driver.Tap(*centre);
        driver.Step(SETTLE_FRAMES);
    }
}

/// A text of the table: "group/key".
std::string Localised(const Data& text) {
    const std::string& path = text.Text();
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) text.Fail("a text is \"group/key\"");
    return I18N::GetText(path.substr(0, slash), path.substr(slash + 1));
}

/// One of the message boxes, with its texts, or the rate prompt.
void OpenDialog(const Data& dialog) {
    UIManager& ui = *UIManager::Instance;
    const std::string& kind = dialog.At("kind").Text();
    if (kind == "rate-us") {
        ui.msgRateUs->PrepareCheckShow();
        ui.msgRateUs->CheckShow();
        return;
    }
    if (kind == "debug") {
        DebugLayer& layer = *DebugLayer::Instance;
        layer.Node().SetActive(true);
        layer.LogFormat("mem size: {}", Device::MemoryMegabytes());
        layer.LogFormat("screen: {}x{}", Device::ScreenSize().width, Device::ScreenSize().height);
        layer.Log("OnConsentInfoUpdated: ");
        return;
    }
    if (kind == "coins") {
        // The title has no coin counter, so the coins fly to the logo.
        GlobalStore::Instance->CoinAwardFlyTarget = Scenes::FindActive("logo");
        const Vec2 from = Scenes::FindActive("play")->WorldBounds().Center();
        Utils::showCoinFly(Vec3(from, 0), 45, {});
        return;
    }
    if (kind == "exit") {
        ui.CreateMsgBoxExit();
        return;
    }
    const std::string text = Localised(dialog.At("text"));
    if (kind == "notify") {
        ui.ShowMsgNotify(text);
    } else if (kind == "question") {
        ui.CreateMsgBox2().SetParameters(text, Localised(dialog.At("confirm")), Localised(dialog.At("cancel")), {}, {},
                                         {});
    } else {
        dialog.At("kind").Fail("no such dialog");
    }
}

/// Message boxes outlive scene changes, so the dialogs of one entry are closed before the next.
void CloseDialogs() {
    for (MsgBox* box : Scenes::FindAll<MsgBox>()) box->Node().Destroy();
    if (DebugLayer::Instance) DebugLayer::Instance->Node().SetActive(false);
    if (UIManager::Instance && UIManager::Instance->msgRateUs) UIManager::Instance->msgRateUs->Node().SetActive(false);
    // The coin store outlives scene changes, as the game's does: one entry's store is not the next entry's.
    if (UIManager::Instance && UIManager::Instance->coinStoreInstance) {
        UIManager::Instance->coinStoreInstance->SetActive(false);
    }
}

/// The stamp of the player's level, as the setup screen fetches it before a game online.
void FetchStamp(Driver& driver) {
    GlobalStore& store = *GlobalStore::Instance;
    LocalTables::EnsureLevels();
    const std::optional<ConfigLevel> level = ConfigLevel::GetConfig(store.Level);
    if (!level) return;
    store.stamp = nullptr;
    const auto listener = std::make_shared<DownloadManager::Callback>(
        [&store](DownloadManager::EventType, const DownloadManager::Result& result) {
            if (const auto* image = std::get_if<DownloadManager::EventResultImage>(&result))
                store.stamp = image->sprite;
        });
    DownloadManager::Instance->Download(fmt::format("stamps/images/{}.jpg", store.Level), level->imageSize, "image",
                                        listener, true);
    for (int frame = 0; frame < TAP_PATIENCE_FRAMES && !store.stamp; ++frame) driver.Step();
}

/// A jigsaw board handed over as the menus would: `jigsaw: {pieces: 6x6, solve: true, offline: true}`. A solved board
/// is shown once its game-over presentation has played.
void StartJigsaw(Driver& driver, const Data& jigsaw) {
    JigsawPuzzle puzzle;
    puzzle.packId = "4";
    puzzle.photoId = "1";
    if (const Data* pieces = jigsaw.Find("pieces")) puzzle.pieces = pieces->Text();
    puzzle.offline = jigsaw.Find("offline") && jigsaw.At("offline").Flag();
    puzzle.picture = LoadPicture(Files::PackageDir() / "images" / "title-photo-2.jpg");
    HandOverJigsaw(puzzle);
    if (!puzzle.offline) FetchStamp(driver);
    driver.Step(SETTLE_FRAMES);
    if (jigsaw.Find("solve") && jigsaw.At("solve").Flag()) {
        SolveJigsawByTouch(driver);
        driver.Step(4 * SETTLE_FRAMES);
    }
}

/// A block game brought to its end as play would bring it: `block-end: magnet` lays a board on which every column
/// holds a block, so that the revive is offered; `block-end: dialog` leaves the right column empty, so that the
/// game-over dialog follows at once. On both boards none of the three pieces fits.
void EndBlockGame(Driver& driver, const Data& end) {
    const bool offer = end.Text() == "magnet";
    if (!offer && end.Text() != "dialog") end.Fail("block-end is magnet or dialog");
    BlockPuzzleGame& game = *Scenes::FindAll<BlockPuzzleGame>().front();
    game.ClearAllBlocks();
    for (int tx = 0; tx < CellMask::SIDE; ++tx) {
        if (!offer && tx == CellMask::SIDE - 1) continue;
        // A chequer: no two free cells side by side or one above the other.
        for (int ty = tx % 2; ty < CellMask::SIDE; ty += 2) game.MakeBlockInBoard(tx, ty, (tx + ty / 2) % 8);
    }
    constexpr int SQUARE_3 = 1, SQUARE_2 = 2, BAR_5 = 13;
    game.CreateNewShape(0, SQUARE_3, 0);
    game.CreateNewShape(1, SQUARE_2, 3);
    game.CreateNewShape(2, BAR_5, 5);
    game.Model().CheckGameOver();
    // The board greys, the pause before the decision, and the panel's slide.
    driver.Step(4 * SETTLE_FRAMES);
}

/// The picture that the camera and the album give: `photo: data/share-image.jpg`, from the package; else they cancel.
void Photograph(const Data& entry) {
    const Data* photo = entry.Find("photo");
    StandIns::SetPhoto(photo ? std::optional((Files::PackageDir() / photo->Text()).string()) : std::nullopt);
}

/// The world map's offer to go on with a board that an earlier run left, of the package's picture:
/// `continue: {pack: "8", photo: "1"}`. The offer is made once a run, so the run's first check is undone.
void OfferContinue(Driver& driver, const Data& offer) {
    LastGameInfo info;
    info.gameType = GlobalStore::PT_NORMAL;
    info.packId = offer.At("pack").Text();
    info.photoId = offer.At("photo").Text();
    info.options = {false, false, "6x6"};
    info.imagePath = (Files::PackageDir() / "data" / "share-image.jpg").string();
    PrefsStore::SetString("last_game_info", WriteLastGameInfo(info));
    *UINotifyContinue::first = true;
    for (UINotifyContinue* dialog : Scenes::FindAll<UINotifyContinue>()) dialog->CheckNotifyContinue();
    driver.Step(SETTLE_FRAMES);
}

/// Goes where the entry says.
void GoTo(Driver& driver, const Data& entry) {
    const std::string& scene = entry.At("scene").Text();
    CloseDialogs();
    Speak(entry);
    Tell(entry);
    Forget(entry);
    Photograph(entry);
    // `online: false` plays the entry without a network, so that what comes from the servers fails.
    StandIns::SetOnline(!entry.Find("online") || entry.At("online").Flag());
    if (const Data* jigsaw = entry.Find("jigsaw")) {
        StartJigsaw(driver, *jigsaw);
    } else {
        // A game brought to its end is a real one: the first visit's guided steps are behind the player.
        if (entry.Find("block-end") && PrefsStore::GetInt(BlockPuzzleGame::TUTORIAL_KEY, 0) == 0) {
            PrefsStore::SetInt(BlockPuzzleGame::TUTORIAL_KEY, 1);
        }
        Scenes::Load(scene);
        driver.Step(SETTLE_FRAMES);
    }
    if (const Data* end = entry.Find("block-end")) EndBlockGame(driver, *end);
    if (const Data* offer = entry.Find("continue")) OfferContinue(driver, *offer);
    TapAll(driver, entry.Find("taps"), scene);
    if (const Data* panel = entry.Find("template")) {
        Scenes::LoadTemplate(panel->Text(), nullptr);
        driver.Step(SETTLE_FRAMES);
        TapAll(driver, entry.Find("taps-after"), panel->Text());
    }
    if (const Data* dialog = entry.Find("dialog")) {
        OpenDialog(*dialog);
        // Drawn, so that a panel over the blurred screen gets its picture.
        driver.Step(SETTLE_FRAMES, true, true);
    }
    if (const Data* call = entry.Find("call")) Call(call->At("handler"), call->Find("value"));
    if (entry.Find("template") || entry.Find("call")) driver.Step(SETTLE_FRAMES);
    // For what comes some time after the last tap, such as the share bubble once the coins have flown: `wait: 2`.
    if (const Data* wait = entry.Find("wait")) driver.Step(static_cast<int>(wait->Number() * 60));
}

}  // namespace

Session::Session(const std::filesystem::path& dataDir, const Size& size, const LocalServer& server) {
    std::filesystem::remove_all(dataDir);
    Driver::Options options;
    options.dataDir = dataDir;
    options.settingsFile = server.SettingsFile();
    options.screen = size.screen;
    options.window = size.window;
    options.seed = 1;
    server.AimGameAt(options.dataDir);
    driver = std::make_unique<Driver>(options);
    const auto [width, height] = size.screen;
    StandIns::SetSafeArea(0, static_cast<float>(size.gestureBarPixels), static_cast<float>(width),
                          static_cast<float>(height - size.notchPixels - size.gestureBarPixels));
    driver->Step(SETTLE_FRAMES);
    // The later screens need a player, as the title screen's login gives one.
    Scenes::Load("World");
    driver->Step();
    SignIn(server);
}

Session::~Session() = default;

void Session::Reach(const Data& entry) {
    GoTo(*driver, entry);
}

}  // namespace Gallery
