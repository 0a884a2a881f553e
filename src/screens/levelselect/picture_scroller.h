#pragma once

#include <functional>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class LevelSelectPicture;
struct ConfigPicture;

/// The setup screen's paged carousel. Its position is counted in pages (page i is centred at i): it follows the finger
/// with a rubber band at both ends, turns one page on a quick flick, snaps to the nearest page, shrinks and darkens the
/// neighbours of the centred page, hides pages further away, shows the piece outlines on the centred page only, and
/// tells its owner when the centred page changes while outlines are set.
class PictureScroller : public Component, public DragHandler {
public:
    static void Describe(Schema<PictureScroller>& schema);

    using OnCurPageChanged = std::function<void(int cur, int total, const ConfigPicture& cfg)>;

    static constexpr int PAGE_CENTER_ACTION_ID = 10000;
    static constexpr float FLICK_SECONDS = 0.3f;  ///< A drag shorter than this turns one page.
    static constexpr float RUBBER_BAND = 0.1f;    ///< The share of a step that would carry past either end.
    static constexpr float PAST_END = 0.49999f;   ///< How far past the first or last page the carousel may go.

    /// Keeps the page's place on screen; it becomes the last page.
    void AddPage(LevelSelectPicture& page);
    /// False for an index that is no page; else the carousel snaps to it, or is put there at once without
    /// `animate`, so that the pages on the way are never centred.
    bool MoveTo(int targetPage, bool animate = true);
    /// Null when the centred index names no page.
    LevelSelectPicture* CurrentPage() const;
    int CurrentIndex() const { return currentPageIdx; }
    float CurrentPos() const { return currentPos; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    const std::vector<Ref<LevelSelectPicture>>& Pages() const { return pages; }
    /// The outlines of the chosen piece count and shape, over the centred page; ignored while no page is centred.
    void ChangeGridMask(const SpritePtr& sprite);
    const SpritePtr& GridMask() const { return gridMask; }

    OnCurPageChanged callbackCurPageChange;

    Ref<SceneNode> content;  ///< The pages' parent.
    float PageWidth = 100;   ///< Local units between page centres, and finger travel that moves one page.
    float ScaleDown = 0.2f;  ///< Scale lost per page away from the centre.
    int ScaleRange = 1;      ///< Pages further from the centred one are hidden.
    float PageCenterTime = 0.2f;

private:
    void Start() override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    void UpdateTransform();
    void moveToPageCenter(float target);
    /// Finger travel in the pages' local units.
    float LocalX(Vec2 pointer) const;

    std::vector<Ref<LevelSelectPicture>> pages;
    int lastUpdateedPageIdx = -1;
    int currentPageIdx = 0;
    float currentPos = 0;
    Vec2 lastDragPos{0, 0};
    float startDragTime = 0;
    SpritePtr gridMask;
};
