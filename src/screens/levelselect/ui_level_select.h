#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

class Button;
class LevelSelectPicture;
class LoadingMark;
class PictureScroller;
class Text;
class Toggle;
struct ConfigPacks;
struct ConfigPicture;

/// The puzzle setup screen: the pictures of one source as pages of a carousel, the piece count, shape, rotation and
/// preview options, and the start. The pages and the start live in `ui_level_select.cpp`, the options in
/// `ui_level_select_options.cpp`.
class UILevelSelect : public Component {
public:
    static void Describe(Schema<UILevelSelect>& schema);

    void OnClickExit();
    void OnClickStartGame();
    void OnClickCoinStore();
    void OnClickShardsNumDecrease();
    void OnClickShardsNumIncrease();
    void OnOptionToggleChanged(Toggle& toggle);
    void OnClickSelectShape();
    void OnSelectShape(SceneNode& button);

    void onCurPageChanged(int cur, int total, const ConfigPicture& cfg);
    void updatePlayButtonText(bool force);
    void updateForPlayingPhoto();
    void initSwitches();
    void changeLevelOptions(int i, bool allowRotate, bool pictureOff);
    void updateRewardCoinText(bool force);
    void updateCurrentPageOptionMark(bool force);
    void updateShapeNameAndImage(int shape);
    void updateSelectedShardsNumState(float time);

    Ref<PictureScroller> scrollPictures;
    Ref<LevelSelectPicture> templatePicture;
    Ref<LoadingMark> loadingConfig;
    Ref<Text> pictureName;
    Ref<Text> textPhotoDesc;
    Ref<Text> textLoadedProgress;
    Ref<Image> btnPlayButton;
    Ref<Image> btnPlayLip;
    Color colorBlue = WHITE;
    Color colorGreen = WHITE;
    Ref<Text> textPlayButton;
    Ref<SceneNode> guideClick;
    Ref<Text> textCoin;
    Ref<SceneNode> iconCoin;
    Ref<SceneNode> rotateBubbleObject;
    Ref<Text> rotateBubbleText;
    Ref<SceneNode> pictureBubbleObject;
    Ref<Text> pictureBubbleText;
    Ref<Toggle> toggleRotate;
    Ref<Toggle> togglePicture;
    Ref<SceneNode> shardsNumPanel;
    Ref<Button> btnShardsNumDecrease;
    Ref<Button> btnShardsNumIncrease;
    Ref<SceneNode> panelSelectShape;
    Ref<Text> shapeName;
    std::vector<SpritePtr> shapeSpriteList;  ///< One picture per piece shape, by shape number.
    std::vector<Ref<Image>> shardImageList;  ///< The images that show the chosen shape.

    static constexpr float SELECTOR_STEP = 190;  ///< Units between the piece-count items.
    static constexpr float SELECTOR_SECONDS = 0.2f;
    static constexpr float BUBBLE_SECONDS = 3;
    static constexpr float BUBBLE_FADE = 0.5f;

private:
    /// What the page builders left: pages, a picture table on its way, or a screen already left.
    enum class Pages { Built, Loading, Left };

    void Start() override;
    void LoadPackTable(const std::shared_ptr<const ConfigPacks>& pack);
    Pages BuildPages();
    void OnLoadPages(const ConfigPacks& pack);
    void OnLoadCustomPages();
    void OnLoadDailyPages();
    bool OnLoadProgressPages();
    bool OnLoadOfflineProgress();
    void OnLoadOfflinePackPhotos();
    LevelSelectPicture& NewPage();
    void OpenPage(int index, bool requestAgain);
    void FinishPages();
    void checkLastLevelParameters(const ConfigPicture& cfg);
    void OnSelectedShardsNumChanged(bool force);
    void updateGridMask();
    void ShowShapeMark(int shape);
    void showToggleBubble(SceneNode& bubble, Text& label, std::string_view group, std::string_view key);
    void ShowConnectionLost();
    /// CONTINUE on green for a saved board, else PLAY on blue.
    void ShowPlayButton(bool continues);
    Routine StartGame();

    int selectedShardsNumIdx = 0;
    bool init = false;
    bool starting = false;
};
