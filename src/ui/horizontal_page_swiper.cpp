/*
 * Keeps one continuous position, currentPos, counted in pages, from which UpdateTransform places
 * the pages and derives currentPageIdx. Drags set the position directly, while releases, buttons
 * and the timer go through moveToPageCenter, which animates it under one action tag. Beginning a
 * drag stops that action, so the pages can be caught in mid-slide. The arithmetic is left to
 * PagePositions.
 */
#include "ui/horizontal_page_swiper.h"

#include "actions/eases.h"
#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "engine/frame_time.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "ui/page_positions.h"

void HorizontalPageSwiper::Describe(Schema<HorizontalPageSwiper>& schema) {
    schema.Field("pageContent", &HorizontalPageSwiper::pageContent);
    schema.Field("PageWidth", &HorizontalPageSwiper::PageWidth);
    schema.Field("viewRange", &HorizontalPageSwiper::viewRange);
    schema.Field("PageCenterTime", &HorizontalPageSwiper::PageCenterTime);
    schema.Field("DefaultPageIdx", &HorizontalPageSwiper::DefaultPageIdx);
    schema.Field("loop", &HorizontalPageSwiper::loop);
    schema.Field("autoSwipe", &HorizontalPageSwiper::autoSwipe);
    schema.Field("autoSwipeInterval", &HorizontalPageSwiper::autoSwipeInterval);
    schema.Handler("MoveLeft", &HorizontalPageSwiper::MoveLeft);
    schema.Handler("MoveRight", &HorizontalPageSwiper::MoveRight);
    schema.State("currentPageIdx", &HorizontalPageSwiper::currentPageIdx);
}

void HorizontalPageSwiper::Awake() {
    Node().SetHitTarget(true);
}

void HorizontalPageSwiper::Start() {
    // The pages keep the layout's places until the first move.
    currentPos = static_cast<float>(DefaultPageIdx);
    currentPageIdx = DefaultPageIdx;
}

// Restarts the automatic turn's wait, so time spent disabled does not count towards it.
void HorizontalPageSwiper::OnEnable() {
    lastMovePageTime = Time::Now();
}

int HorizontalPageSwiper::PageCount() const {
    return pageContent->ChildCount();
}

void HorizontalPageSwiper::UpdateTransform() {
    const PagePositions::Layout layout = PagePositions::LayOut(currentPos, PageCount(), PageWidth, viewRange, loop);
    for (const PagePositions::Placed& placed : layout.pages) {
        SceneNode& page = pageContent->Child(placed.page);
        page.SetLocalPosition(Vec3(placed.x, 0, 0));
        page.SetActive(placed.shown);
    }
    currentPageIdx = layout.currentPageIdx;
}

bool HorizontalPageSwiper::MoveTo(int targetPage, bool direct) {
    if (targetPage < 0 || targetPage >= PageCount()) return false;
    moveToPageCenter(targetPage, direct);
    return true;
}

void HorizontalPageSwiper::MoveLeft() {
    if (currentPageIdx > 0) MoveTo(currentPageIdx - 1, false);
}

// Counts from the page nearest now, not from the target of a running slide: at 2.3 on the way from
// 2 to 3, another press aims at 3 again.
void HorizontalPageSwiper::MoveRight() {
    if (currentPageIdx < PageCount() - 1) MoveTo(currentPageIdx + 1, false);
}

void HorizontalPageSwiper::moveToPageCenter(int target, bool direct) {
    using namespace Actions;
    const float to = PagePositions::CentreTarget(target, currentPos, PageCount(), loop);
    if (direct) {
        currentPos = to;
        UpdateTransform();
        return;
    }
    // In loop mode each step folds the animated value back into range: with 5 pages, a slide from
    // 4 to 5 ends at 0.
    auto step = Bind(this, [this](float value) {
        currentPos = loop ? PagePositions::Wrap(value, PageCount()) : value;
        UpdateTransform();
    });
    // The shared tag makes a new slide replace the running one; otherwise both would write
    // currentPos.
    SceneNodeExt::ReplaceAction(&Node(), PAGE_CENTER_ACTION_ID,
                                EaseExpoOut::Create(Numberic::Create(PageCenterTime, currentPos, to,
                                                                     std::function<void(float)>(std::move(step)))));
    // A turn by drag or button also restarts the wait for the next automatic one.
    lastMovePageTime = Time::Now();
}

void HorizontalPageSwiper::OnBeginDrag(PointerEvent& event) {
    beginDragPos = event.position;
    beginDrawCurrentPos = currentPos;
    startDragTime = Time::Now();
    Actions::SceneNodeExt::StopAllActionsByTagId(&Node(), PAGE_CENTER_ACTION_ID);
}

void HorizontalPageSwiper::OnDrag(PointerEvent& event) {
    if (PageCount() == 0) return;
    // A finger moving right lowers the position: 50 units at a PageWidth of 100 take half a page
    // off it.
    const float pages = (event.position.x - beginDragPos.x) / PageWidth;
    // Measured from the drag's start, not from the last event, because the stretch past an end is
    // not linear and would build up.
    currentPos = PagePositions::Dragged(beginDrawCurrentPos, pages, PageCount(), loop);
    UpdateTransform();
}

void HorizontalPageSwiper::OnEndDrag(PointerEvent& event) {
    if (PageCount() == 0) return;
    const float dx = event.position.x - beginDragPos.x;
    moveToPageCenter(PagePositions::DragTarget(currentPos, dx, Time::Now() - startDragTime, PageCount(), loop), false);
}

void HorizontalPageSwiper::Update(float /*seconds*/) {
    if (autoSwipe && PageCount() > 0 && Time::Now() - lastMovePageTime > autoSwipeInterval) {
        // The last page is followed by the first. In loop mode that is one step onward; otherwise
        // the slide runs back over all the pages. The count check above also keeps the modulo from
        // dividing by zero.
        moveToPageCenter((currentPageIdx + 1) % PageCount(), false);
    }
}
