#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/input/pointer_event.h"
#include "engine/render/material.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_node.h"
#include "jigsaw/autosave_deadline.h"
#include "jigsaw/board_model.h"
#include "jigsaw/tray_layout.h"

class BoardOps;
class Button;
class Camera;
class Image;
class ScrollView;
class Shard;
class Text;
class Toggle;
class UIGame;
class UIGameTop;

/// The controller of the jigsaw scene: it cuts the picture into pieces, keeps the board model that every piece's node
/// follows, and hands each concern to a source file of its own: the tray (`jigsaw_game_tray.cpp`), the drop, join and
/// lock tests (`jigsaw_game_joining.cpp`), the saved board (`jigsaw_game_saving.cpp`), the board view
/// (`jigsaw_game_view.cpp`), the tray commands (`jigsaw_game_commands.cpp`), the look that the settings panel changes
/// (`jigsaw_game_look.cpp`), the end
/// (`jigsaw_game_ending.cpp`) and the finished picture's capture for the gallery and for a share
/// (`jigsaw_game_capture.cpp`).
///
/// The model is the truth: a piece's node lies where the model says, in the board's frame, except while a finger or an
/// animation carries it. A group under the finger or in the middle of a turn is already where the model will have it.
class JigsawGame : public Component {
public:
    static void Describe(Schema<JigsawGame>& schema);

    // What the pieces and the board view read

    const BoardModel& Model() const { return *model; }
    bool HasBoard() const { return model.has_value(); }
    float ShardGridSize() const { return model ? model->Geometry().GridSize() : 0; }
    float ShardSize() const { return model ? model->Geometry().ShardSize() : 0; }
    float ShardCandidateSize() const { return shardCandidateSize; }
    bool LoadingGameState() const { return loadingGameState; }
    bool PhotoDone() const { return photoDone; }
    bool IsDragging() const { return dragging.has_value(); }
    bool InputBlocked() const;
    bool IsPopupDlgShow() const;
    float GameTime() const { return gameTime; }
    SceneNode& BoardNode() const { return *boardNode; }
    Shard* PieceNode(int index) const;

    // From the pieces' pointer handlers

    void OnPiecePressed(int index);
    void OnPieceReleasedFinger(int index);
    void OnPieceTapped(int index);
    /// False when the drag is refused: a locked piece, or another drag running.
    bool OnPieceBeginDrag(int index, PointerEvent& event);
    void OnPieceDrag(int index, PointerEvent& event);
    void OnPieceEndDrag(int index, PointerEvent& event);
    /// Called by every pan and zoom, and by each drag start: the press no longer turns its piece.
    void BlockRotating() { rotating = false; }

    // The board view

    /// The board's area lies between the top bar and the tray: it is measured once the top bar has made room for the
    /// screen's cut-out.
    void OnTopPanelSafeAreaDone();
    /// The zoom, applied about the centre node: the board and the drag layer grow together.
    void OnBoardScale(float scale, SceneNode& centre);
    void ClampBoardNodeInScreen();
    float BoardScale() const;

    // The top bar's commands

    void ShowOnlyBorderShards(bool enabled);
    void AllShardsIn();
    void AllShardsOut();
    void ShowInputBlocker(float seconds);
    void OnSwitchCandidateRowCount(bool twoRows);
    void OnSwitchCandidateShardSize();
    // The look, as the settings panel and the set-up change it (jigsaw_game_look.cpp)

    void TogglePicture(bool enabled);
    void OnChangeHintLevel(float level);
    void OnChangeMagnetic(float magnetic);
    /// Each stores its value; `preview` keeps the pieces as they are and shows it on the panel's preview alone.
    void OnChangeSaturation(float value, bool preview);
    void OnChangeBrightness(float value, bool preview);
    void OnChangeContrast(float value, bool preview);
    /// The settings panel's small copy of the picture, which shows the colour values before the pieces take them.
    void SetAdjustColorPreview(Image& preview);
    /// A negative value leaves that property as it is.
    void ApplyAdjustColor(bool preview, float saturation, float brightness, float contrast);
    void SwitchTheme(int index);
    /// The tray's marks of the puzzle's options: the piece count, turning pieces, the hint picture.
    void UpdateCurrentPageOptionMark();

    // The end (jigsaw_game_ending.cpp, jigsaw_game_capture.cpp)

    void ShowGrass();
    /// The coins fly from the middle of the screen to the coin counter; `done` runs when they land.
    void ShowCoinFly(int coins, std::function<void()> done);
    void OnClickDownloadPhoto();
    void CapturePhoto();
    void OnClickShareFacebook();
    void CapturePhotoForShare();
    /// The share award's reply: the limit message, or the coins' flight and the new balance.
    void OnShareAwardReply(const std::string& text);
    bool SavingPhoto() const { return savingPhoto; }

    // The saved board

    std::string GetGameStateKey() const;
    /// The picture being played, as the menus handed it over; "0" when they handed none.
    std::string PackId() const;
    std::string PhotoId() const;
    /// The board's text at this moment; none without a board.
    std::optional<std::string> GetGameState() const;
    void SaveGameState();
    void ScheduleSaveGame(float delay);
    void SaveCandidateOrder();
    void RemoveCandidateOrder();
    /// Deletes the saved board and starts the same picture anew.
    void Restart();
    std::string GetGameTimeString() const;
    void SetGamePaused(bool paused) { gamePaused = paused; }

    /// The shared piece materials: the pieces', their shine's and their see-through's.
    const MaterialPtr& PieceMaterial() const { return pieceMaterial; }

private:
    void Start() override;
    void Update(float seconds) override;
    void OnApplicationPause(bool paused) override;

    // Building (jigsaw_game.cpp)
    void CreateNewGame();
    void CreateAllCandidateShards();
    void SetUpMaterials();

    // The nodes follow the model
    void PlaceNode(int index);
    void PlaceGroupNodes(int index);

    // The tray (jigsaw_game_tray.cpp)
    void UpdateLayout(bool immediate);
    void ShuffleCandidates();
    void RemoveFromTray(int index, bool immediate);
    void PutIntoTray(int index, bool immediate);
    void TakeOutOfTray(int index, float seconds);
    bool CheckForShardBack(int index);
    void OnUpdateCandidateShardSize();
    void UpdateCandidatePanelPos();
    /// Room at the foot of the tray for a banner, once at the start.
    void MoveUpCandidatePanelForBannerAd();
    int ShownRows() const;
    float TrayOffset() const;

    // Joining and locking (jigsaw_game_joining.cpp)
    void OnDropShardOnBoard(int index);
    void CheckShardOnBoard(int index);
    void OnPhotoDone();
    void Shine(const std::vector<int>& pieces);
    void MakeFixedShardsTransparent(bool transparent);
    void CheckCandidateBoxEmpty();
    void TurnGroupByTap(int index);

    // Saving (jigsaw_game_saving.cpp)
    void TryLoadGameState();
    void TryLoadCandidateOrder();
    void SaveLastGameInfo();

    // The view (jigsaw_game_view.cpp)
    void SetUpBoardArea();
    Vec2 ClampInScreen(Vec2 world) const;

    // The end (jigsaw_game_ending.cpp, jigsaw_game_capture.cpp)
    void ShowEndAnimation();
    /// Renders the finished picture, with the piece outlines or without, and reads it back as an opaque bitmap.
    Routine Capture(bool outlines, Bitmap& picture);
    Routine SavePhotoRoutine();
    Routine SharePhotoRoutine();
    void OnShareResult(bool shared);

    // Scene references
    Ref<SceneNode> screenRectTransform;
    Ref<SceneNode> boardNode;
    Ref<SceneNode> boardDoneNode;
    Ref<Image> boardImage;
    Ref<Image> imagePreview;  // The whole picture, in the top bar's preview panel.
    Ref<SceneNode> boarder;
    Ref<SceneNode> parentWhenDragging;
    Ref<Shard> templateShard;
    Ref<ScrollView> scrollViewCandidate;
    Ref<SceneNode> scrollContent;
    Ref<SceneNode> trayPanel;
    Ref<SceneNode> topPanel;
    Ref<SceneNode> inputPause;
    Ref<SceneNode> guideDrag;
    Ref<SceneNode> borderLeft;
    Ref<SceneNode> borderRight;
    Ref<SceneNode> borderTop;
    Ref<SceneNode> borderBottom;
    Ref<SceneNode> viewTop;
    Ref<SceneNode> viewBottom;
    Ref<BoardOps> boardOps;
    Ref<Toggle> toggleRowCount;
    Ref<UIGameTop> gameTop;
    Ref<Text> textCurrentCoin;
    Ref<Text> textEndCoin;  // The balance over the finished picture, when the tray with its counter has gone.
    Ref<Text> optTextShardNum;
    Ref<SceneNode> optImgRotation;
    Ref<SceneNode> optImgHint;
    Ref<SceneNode> gameOver;
    Ref<SceneNode> endRays;  // Behind the solved picture, online only.
    Ref<SceneNode> bottomGrass;
    Ref<SceneNode> bottomGrassAnchor;
    Ref<Text> textPictureDesc;
    Ref<SceneNode> continueText;
    Ref<SceneNode> goHomeText;
    Ref<Animator> aniGameOver;
    AnimatorController aniControllerOffline;
    std::string audioClipRight;  // A join or a lock.
    std::string audioClipSucc;   // A sound of the package, such as "sounds/success.wav".
    Ref<Button> btnShareFacebook;
    Ref<Button> btnSavePhoto;
    Ref<Camera> cameraCapture;
    Ref<Image> imageCapturePhoto;
    Ref<Image> gridMask;
    Ref<Image> imageAdjustColorPreview;
    std::vector<Ref<Image>> themeBackgrounds;  ///< One per board theme, in theme order.

    MaterialPtr pieceMaterial;
    MaterialPtr shineMaterial;
    MaterialPtr transparentMaterial;

    std::optional<BoardModel> model;
    std::vector<Ref<Shard>> shards;  // By piece number.
    TrayRows rows;
    std::vector<int> listShardStash;
    bool borderShardAllDone = false;

    float shardCandidateSize = 240;
    float originCandidatePanelY = 0;
    float originGuideY = 0;
    Rect boardArea;  // Left, bottom, width and height in the screen root's frame.

    std::optional<int> dragging;  // The piece under the finger.
    Vec2 dragOffset{0, 0};        // The dragged piece's world position less the finger's.
    bool dragFromTray = false;    // The dragged piece has not left the tray yet.
    bool rotating = false;
    float holdingLockedSince = -1;
    bool seeThrough = false;

    bool savingPhoto = false;  // A save is under way; the button waits for its result.
    bool loadingGameState = false;
    bool photoDone = false;
    bool gamePaused = false;
    float gameTime = 0;
    float appClock = 0;
    AutosaveDeadline autosave;
};
