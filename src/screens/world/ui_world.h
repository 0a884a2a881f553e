#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/per_run.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class LoadingMark;
class PlaceMark;
class Text;
class UIDailyToday;
class UINotifyContinue;
class WorldMapOps;
class ExtraBonusTimer;
class TempRemoveAdsTimer;
struct ConfigPacks;

/// The world map, the hub of the game: the places to travel to on a map that the finger drags, the coins and the
/// level, and the buttons into the other screens. On opening it eases to one place and brings its buttons in; once a
/// run it then shows today's daily picture and offers to continue the last puzzle.
class UIWorld : public Component {
public:
    static void Describe(Schema<UIWorld>& schema);

    void OnShowCoinStore();
    void OnClickHistory();
    void OnClickSettings();
    void OnClickMore();
    void OnClickCreate();
    void OnClickBonus();
    void OnClickDaily();
    void OnClickLevel();
    void OnClickNewPacks();
    void OnClickBlockPuzzle();
    void OnMainButtonShowDone();

    Ref<SceneNode> worldMap;  ///< The parent of the places, as large as the map picture.
    Ref<WorldMapOps> worldMapPanel;
    Ref<PlaceMark> templatePlaceMark;
    Ref<LoadingMark> loadingConfig;  ///< Covers the screen while a pack's picture table comes.
    Ref<SceneNode> mainButtons;
    Ref<Text> textCoin;
    Ref<Text> textLevel;
    Ref<SceneNode> plane;
    Ref<SceneNode> planeTailPoint;  ///< Optional: one dot of the plane's trail, copied behind it.
    Ref<SceneNode> aniBonusEntry;   ///< Optional: pulses while a login award waits.
    Ref<SceneNode> aniChoosePuzzle;
    Ref<SceneNode> guideClickMore;
    Ref<SceneNode> newPacksEntry;
    Ref<SceneNode> settingMenu;                  ///< Optional until the settings come.
    Ref<UIDailyToday> dailyToday;                ///< Optional.
    Ref<ExtraBonusTimer> extraBonusTimer;        ///< Optional: the wheel's entry, shown with the buttons.
    Ref<TempRemoveAdsTimer> tempRemoveAdsTimer;  ///< Optional.
    Ref<UINotifyContinue> notifyContinue;        ///< Optional.

    /// True until the once-per-run checks have run.
    inline static PerRun<bool> initializeGame{true};

    static constexpr float CENTRE_SECONDS = 1.2f;
    static constexpr float BUTTONS_DELAY = 0.5f;
    static constexpr float HINT_DELAY = 0.7f;
    static constexpr float CHECKS_DELAY = 1.5f;
    static constexpr float PLANE_SECONDS = 1;
    static constexpr float BUTTONS_SLIDE = 320;
    static constexpr int PLANE_TAIL_POINTS = 50;
    static constexpr float PLANE_TAIL_X = -10;
    static constexpr float PLANE_TAIL_FIRST_Y = -140;
    static constexpr float PLANE_TAIL_STEP = 40;
    static constexpr float BONUS_PULSE_SECONDS = 0.5f;
    static constexpr float ARRIVAL_PULSE_SECONDS = 0.15f;
    static constexpr float ARRIVAL_PULSE_SCALE = 1.15f;  ///< How far below its place the button bar starts.

private:
    void Start() override;
    void CreatePlaneTails();
    void CreateAllPlaceIcons();
    void CenterPlace(PlaceMark& icon);
    void CenterPlaceByPlane(PlaceMark& icon);
    void OnPlaneArrived(const Ref<SceneNode>& place);
    void ShowButtons();
    void CheckInitializeGame();
    void OpenPack(const std::shared_ptr<const ConfigPacks>& pack);
    void ChangeScene(const std::string& scene, const char* event);

    bool buttonsShown = false;
};
