#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

/// A carousel of pages, the children of `pageContent`: a drag moves them, a flick turns one, a slow drag snaps to the
/// nearest, the ends stretch (or the pages wrap round in loop mode), and it may turn by itself at an interval.
class HorizontalPageSwiper : public Component, public DragHandler {
public:
    static constexpr int PAGE_CENTER_ACTION_ID = 10001;

    static void Describe(Schema<HorizontalPageSwiper>& schema);

    /// False, and nothing happens, for a page that does not exist.
    bool MoveTo(int targetPage, bool direct);
    /// Neither wraps round, in loop mode either.
    void MoveLeft();
    void MoveRight();

    int CurrentPageIdx() const { return currentPageIdx; }
    float CurrentPos() const { return currentPos; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update(float seconds) override;

    int PageCount() const;
    void UpdateTransform();
    void moveToPageCenter(int target, bool direct);

    Ref<SceneNode> pageContent;
    float PageWidth = 100;
    int viewRange = 1;
    float PageCenterTime = 0.2f;
    int DefaultPageIdx = 0;
    bool loop = false;
    bool autoSwipe = false;
    float autoSwipeInterval = 5;

    float currentPos = 0;
    int currentPageIdx = 0;
    Vec2 beginDragPos{0, 0};
    float beginDrawCurrentPos = 0;
    float startDragTime = 0;
    float lastMovePageTime = 0;
};
