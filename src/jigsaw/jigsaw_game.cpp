/*
 * Builds the board when the scene starts and then keeps nodes, clocks and saves in step with it.
 * Start prepares the panels and materials and queues CreateNewGame, which makes the model and the
 * piece nodes, restores the saved board over them and tests the loose pieces. One piece number
 * indexes both `model` and `shards`, and PlaceNode copies a piece's pose from the first to the
 * second. After that Update advances the clocks and writes the saves that ScheduleSaveGame asked
 * for.
 */
#include "jigsaw/jigsaw_game.h"

#include <fmt/format.h>
#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "jigsaw/board_ops.h"
#include "jigsaw/saved_board.h"
#include "jigsaw/shard.h"
#include "jigsaw/snap_rules.h"
#include "jigsaw/tray_commands.h"
#include "jigsaw/ui_game_top.h"
#include "platform/prefs_store.h"
#include "platform/random.h"
#include "services/ads_manager.h"

namespace {

constexpr const char* GUIDE_KEY = "Guide";
constexpr int GUIDE_SHOWN = 4;  // The guide shows until this is stored, once per device.

// The pieces share one material, so what differs between them travels in the image's colour.
// Dividing by 255 maps a byte to the range 0 to 1: 255 becomes 1 and 51 becomes 0.2.
Color PieceData(const BoardGeometry& geometry, int x, int y) {
    const auto bytes = geometry.VertexColor(x, y);
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

}  // namespace

void JigsawGame::Describe(Schema<JigsawGame>& schema) {
    schema.Field("screenRectTransform", &JigsawGame::screenRectTransform);
    schema.Field("boardNode", &JigsawGame::boardNode);
    schema.Field("boardDoneNode", &JigsawGame::boardDoneNode);
    schema.Field("boardImage", &JigsawGame::boardImage);
    schema.Field("imagePreview", &JigsawGame::imagePreview);
    schema.Field("boarder", &JigsawGame::boarder);
    schema.Field("parentWhenDragging", &JigsawGame::parentWhenDragging);
    schema.Field("templateShard", &JigsawGame::templateShard);
    schema.Field("scrollViewCandidate", &JigsawGame::scrollViewCandidate);
    schema.Field("scrollContent", &JigsawGame::scrollContent);
    schema.Field("trayPanel", &JigsawGame::trayPanel);
    schema.Field("topPanel", &JigsawGame::topPanel);
    schema.Field("inputPause", &JigsawGame::inputPause);
    schema.Field("guideDrag", &JigsawGame::guideDrag);
    schema.Field("borderLeft", &JigsawGame::borderLeft);
    schema.Field("borderRight", &JigsawGame::borderRight);
    schema.Field("borderTop", &JigsawGame::borderTop);
    schema.Field("borderBottom", &JigsawGame::borderBottom);
    schema.Field("viewTop", &JigsawGame::viewTop);
    schema.Field("viewBottom", &JigsawGame::viewBottom);
    schema.Field("boardOps", &JigsawGame::boardOps);
    schema.Field("toggleRowCount", &JigsawGame::toggleRowCount);
    schema.Field("gameTop", &JigsawGame::gameTop);
    schema.Field("textCurrentCoin", &JigsawGame::textCurrentCoin);
    schema.Field("textEndCoin", &JigsawGame::textEndCoin);
    schema.Field("optTextShardNum", &JigsawGame::optTextShardNum);
    schema.Field("optImgRotation", &JigsawGame::optImgRotation);
    schema.Field("optImgHint", &JigsawGame::optImgHint);
    schema.Field("gameOver", &JigsawGame::gameOver);
    // Registered as optional, unlike the references around it, so code that uses it has to allow
    // for its absence.
    schema.Optional("endRays", &JigsawGame::endRays);
    schema.Field("bottomGrass", &JigsawGame::bottomGrass);
    schema.Field("bottomGrassAnchor", &JigsawGame::bottomGrassAnchor);
    schema.Field("textPictureDesc", &JigsawGame::textPictureDesc);
    schema.Field("continueText", &JigsawGame::continueText);
    schema.Field("goHomeText", &JigsawGame::goHomeText);
    schema.Field("aniGameOver", &JigsawGame::aniGameOver);
    schema.Field("aniControllerOffline", &JigsawGame::aniControllerOffline);
    schema.Field("audioClipRight", &JigsawGame::audioClipRight);
    schema.Field("audioClipSucc", &JigsawGame::audioClipSucc);
    schema.Field("btnShareFacebook", &JigsawGame::btnShareFacebook);
    schema.Field("btnSavePhoto", &JigsawGame::btnSavePhoto);
    schema.Field("cameraCapture", &JigsawGame::cameraCapture);
    schema.Field("imageCapturePhoto", &JigsawGame::imageCapturePhoto);
    schema.Field("gridMask", &JigsawGame::gridMask);
    schema.Field("themeBackgrounds", &JigsawGame::themeBackgrounds);
    schema.Handler("OnTopPanelSafeAreaDone", &JigsawGame::OnTopPanelSafeAreaDone);
    schema.Handler("OnSwitchCandidateRowCount", &JigsawGame::OnSwitchCandidateRowCount);
    schema.Handler("OnSwitchCandidateShardSize", &JigsawGame::OnSwitchCandidateShardSize);
    schema.Handler("OnClickDownloadPhoto", &JigsawGame::OnClickDownloadPhoto);
    schema.Handler("OnClickShareFacebook", &JigsawGame::OnClickShareFacebook);
}

void JigsawGame::Start() {
    GlobalStore& puzzle = *GlobalStore::Instance;
    puzzle.GamePlaying = true;
    // Both heights are read before the banner call below, so they hold the places the scene gave
    // the tray and the guide.
    originCandidatePanelY = trayPanel->AnchoredPosition().y;
    originGuideY = guideDrag->AnchoredPosition().y;
    if (AdsManager::Instance) AdsManager::Instance->ShowBannerAd();
    MoveUpCandidatePanelForBannerAd();
    SwitchTheme(SavedGameData::ThemeIdx());
    // The materials must be loaded before the queued CreateNewGame runs, since SetUpMaterials
    // writes into all three.
    pieceMaterial = Assets::LoadMaterial("piece");
    shineMaterial = Assets::LoadMaterial("piece-shine");
    transparentMaterial = Assets::LoadMaterial("piece-see-through");
    templateShard->Node().Parent()->SetActive(false);
    // Set without notifying: this only shows the stored choice, and no pieces exist yet for a
    // change of rows to act on.
    toggleRowCount->SetIsOnWithoutNotify(puzzle.CandidateRowCount() == 2);
    OnUpdateCandidateShardSize();
    // The pieces are made on the action manager's next step, once every other component of the scene has started.
    Actions::SceneNodeExt::RunAction(&Node(), Actions::CallFunc::Create(::Bind(this, [this] { CreateNewGame(); })));
    puzzle.AddCoinListener(*textCurrentCoin);
    puzzle.CoinAwardFlyTarget = textCurrentCoin->Node().Parent();
}

void JigsawGame::CreateNewGame() {
    CreateAllCandidateShards();
    // The clock is zeroed before the load, so that this cannot wipe out a restored time.
    gameTime = 0;
    // Without a valid geometry there is no model, and everything below would work on pieces that
    // do not exist. The guide is not used up either.
    if (!model) return;
    TryLoadGameState();
    // True for a stored 3, false for a stored 4. The new value is written before the guide
    // appears, so the next game skips it.
    if (PrefsStore::GetInt(GUIDE_KEY) <= GUIDE_SHOWN - 1) {
        PrefsStore::SetInt(GUIDE_KEY, GUIDE_SHOWN);
        guideDrag->SetActive(true);
    }
    UpdateCurrentPageOptionMark();
    SaveLastGameInfo();
    // The restored pieces take the test after a drop again, silently: those at home lock and neighbours join.
    loadingGameState = true;
    // The placement is read afresh at each step, because testing an earlier piece may already have
    // locked this one.
    for (int i = 0; i < model->Count(); ++i) {
        if (model->Piece(i).placement == Placement::Loose) CheckShardOnBoard(i);
    }
    loadingGameState = false;
    TryLoadCandidateOrder();
}

void JigsawGame::CreateAllCandidateShards() {
    const GlobalStore& puzzle = *GlobalStore::Instance;
    const std::optional<BoardGeometry> geometry = BoardGeometry::Make(puzzle.ShardsNumLevelDesc(), puzzle.ShardShape());
    if (!geometry) return;
    // This comes before SetUpMaterials, which reads the geometry back from the model.
    model.emplace(*geometry);
    SetUpMaterials();
    // Argument 0 is used twice: a side of 6 and a shape name of S load "images/6x6_S".
    const SpritePtr sheet =
        Assets::LoadSprite(fmt::format("images/{0}x{0}_{1}", geometry->SheetSide(), geometry->ShapeName()));
    const float size = geometry->ShardSize();
    shards.resize(model->Count());
    for (int i = 0; i < model->Count(); ++i) {
        const BoardPiece& piece = model->Piece(i);
        Shard& shard = Instantiate(*templateShard, scrollContent.Get());
        shard.Node().SetName(fmt::format("shard-{}-{}", piece.x, piece.y));
        shard.Bind(*this, i);
        Image& image = shard.GetImage();
        image.SetSprite(sheet);
        image.SetMaterial(pieceMaterial);
        image.SetColor(PieceData(*geometry, piece.x, piece.y));
        shard.Node().SetSize({size, size});
        // Stored before PutIntoTray is called, so that PieceNode(i) already finds the node.
        shards[i] = &shard;
        rows[0].push_back(i);
        PutIntoTray(i, true);
        // Angles are multiples of 90, as ReadGameState counts any other than 0, 90, 180 and 270 as
        // corrupt. A draw of 3 gives 270.
        if (puzzle.AllowRotate()) model->Piece(i).angle = 90 * Random::Range(0, 4);
        shard.Node().SetLocalAngle(float(model->Piece(i).angle));
    }
    ShuffleCandidates();
}

void JigsawGame::SetUpMaterials() {
    const GlobalStore& puzzle = *GlobalStore::Instance;
    const BoardGeometry& geometry = model->Geometry();
    TexturePtr picture = puzzle.picture ? puzzle.picture->GetTexture() : nullptr;
    // All three get the same picture and mask values, so a piece shows the same cut of the picture
    // whichever of them draws it.
    for (const MaterialPtr& material : {pieceMaterial, shineMaterial, transparentMaterial}) {
        if (picture) material->SetTexture("_ImageTex", picture);
        material->SetVector("_MaskCount", geometry.MaskCount());
        material->SetVector("_MaskSize", geometry.MaskSize());
        material->SetFloat("_Shineness", 1);
        material->SetFloat("_Transparent", 1);
    }
    boardImage->SetSprite(puzzle.picture);
    imagePreview->SetSprite(puzzle.picture);
    MaterialPtr boardMaterial = boardImage->GetMaterial();
    // The factor is the picture's share of the image's side. A factor of 0.8 makes the size set
    // below 1.25 times `pictureSide`.
    if (boardMaterial) boardMaterial->SetFloat("_TexCoordFactor", geometry.TexCoordFactor());
    // The image reaches past the picture by the frame's band.
    boardImage->Node().SetSize(Vec2(BoardGeometry::pictureSide / geometry.TexCoordFactor()));
    TogglePicture(!puzzle.PictureOff());
    ApplyAdjustColor(false, puzzle.Saturation(), puzzle.Brightness(), puzzle.Contrast());
}

// Null for an index outside `shards`, which is every index until the pieces are made. PlaceNode
// relies on this: a node that exists also means that `model` is set.
Shard* JigsawGame::PieceNode(int index) const {
    return index >= 0 && index < int(shards.size()) ? shards[index].Get() : nullptr;
}

void JigsawGame::PlaceNode(int index) {
    Shard* shard = PieceNode(index);
    if (!shard) return;
    const BoardPiece& piece = model->Piece(index);
    SceneNode& node = shard->Node();
    // A move still running would carry the node away again from the pose set below.
    Actions::SceneNodeExt::StopAllActions(&node);
    // Anything not locked goes to the board node, tray pieces included, so call this only for
    // pieces on the board. The same position is used under either parent, which therefore need to
    // share one frame.
    SceneNode* parent = piece.placement == Placement::Locked ? boardDoneNode.Get() : boardNode.Get();
    if (node.Parent() != parent) node.SetParent(parent, Keep::Local);
    node.SetLocalScale(1);
    node.SetLocalPosition(Vec3(piece.position, 0));
    node.SetLocalAngle(float(piece.angle));
}

void JigsawGame::PlaceGroupNodes(int index) {
    for (const int member : model->Group(index)) PlaceNode(member);
}

bool JigsawGame::InputBlocked() const {
    return inputPause->ActiveSelf();
}

bool JigsawGame::IsPopupDlgShow() const {
    return gameTop && gameTop->IsPopupShow();
}

void JigsawGame::ShowInputBlocker(float seconds) {
    // Cancels the timer of an earlier call. With 1 second asked at time 0 and 3 seconds at 0.5,
    // the first timer would otherwise lift the block at 1 instead of 3.5. A later, shorter call
    // likewise ends the block sooner.
    Actions::SceneNodeExt::StopAllActions(inputPause);
    inputPause->SetActive(true);
    Actions::SceneNodeExt::RunAction(
        inputPause, Actions::Sequence::Create(Actions::DelayTime::Create(seconds), Actions::Active::Create(false)));
}

void JigsawGame::Update(float seconds) {
    // This clock runs on through a pause and after the picture is done, while `gameTime` counts
    // play alone. Autosave requests and holds are both timed by it, so their start times must come
    // from it too.
    appClock += seconds;
    if (!gamePaused && !photoDone) gameTime += seconds;
    if (autosave.Due(appClock, photoDone)) SaveGameState();
    constexpr float seeThroughAfter = 0.1f;
    // A negative value means no hold is being timed. A hold begun at 5.0 passes the test at 5.12
    // but not at 5.08, and the reset below keeps it from firing again on the next frame.
    if (holdingLockedSince >= 0 && appClock - holdingLockedSince > seeThroughAfter) {
        MakeFixedShardsTransparent(true);
        holdingLockedSince = -1;
    }
}

void JigsawGame::OnApplicationPause(bool paused) {
    gamePaused = paused;
    // Saved at once, whatever delay is pending, because a phone may end a paused app without
    // resuming it. A finished picture or a missing board leaves nothing to save.
    if (paused && !photoDone && model) {
        SaveGameState();
        SaveCandidateOrder();
    }
}

// Writes nothing itself: Update does the save once `autosave` reports it due.
void JigsawGame::ScheduleSaveGame(float delay) {
    autosave.Request(appClock, delay, photoDone);
}
