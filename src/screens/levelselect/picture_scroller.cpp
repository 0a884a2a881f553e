/*
 * Runs a horizontal carousel from a single number, currentPos, measured in pages: 1.25 is a
 * quarter of the way from page 1 to page 2. Drags, jumps and the snap animation change it and then
 * call UpdateTransform, which finds the centred page and places, shades, scales and hides the
 * pages. The snap carries a tag, and a new drag or move stops it first, so that two sources do not
 * write the position at once.
 */
#include "screens/levelselect/picture_scroller.h"

#include <algorithm>
#include <cmath>

#include "actions/eases.h"
#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "engine/frame_time.h"
#include "engine/widgets/image.h"
#include "screens/levelselect/level_select_picture.h"
#include "services/analytics_service.h"

namespace {

/// To the nearest page; an exact half goes to the even one.
int NearestPage(float position) {
    const float whole = std::floor(position);
    const float fraction = position - whole;
    int page = static_cast<int>(whole);
    // 1.5 and 2.5 both give 2. The test against 0 also covers negative odd pages, whose remainder
    // is -1, so -0.5 gives 0.
    if (fraction > 0.5f || (fraction == 0.5f && page % 2 != 0)) ++page;
    return page;
}

}  // namespace

void PictureScroller::Describe(Schema<PictureScroller>& schema) {
    schema.Field("content", &PictureScroller::content);
    schema.Field("PageWidth", &PictureScroller::PageWidth);
    schema.Field("ScaleDown", &PictureScroller::ScaleDown);
    schema.Field("ScaleRange", &PictureScroller::ScaleRange);
    schema.Field("PageCenterTime", &PictureScroller::PageCenterTime);
    schema.State("page", &PictureScroller::CurrentIndex);
}

void PictureScroller::Start() {
    if (!pages.empty()) UpdateTransform();
}

void PictureScroller::AddPage(LevelSelectPicture& page) {
    page.Node().SetParent(&*content, Keep::Local);
    pages.emplace_back(page);
    UpdateTransform();
}

bool PictureScroller::MoveTo(int targetPage, bool animate) {
    // Nothing changes for a page out of range; OnEndDrag relies on the false to fall back to an
    // ordinary snap.
    if (targetPage < 0 || targetPage >= PageCount()) return false;
    if (animate) {
        moveToPageCenter(static_cast<float>(targetPage));
    } else {
        // A snap still running would overwrite the new position on its next step.
        Actions::SceneNodeExt::StopAllActionsByTagId(Node(), PAGE_CENTER_ACTION_ID);
        currentPos = static_cast<float>(targetPage);
        UpdateTransform();
    }
    return true;
}

LevelSelectPicture* PictureScroller::CurrentPage() const {
    if (currentPageIdx < 0 || currentPageIdx >= PageCount()) return nullptr;
    return pages[static_cast<std::size_t>(currentPageIdx)].Get();
}

void PictureScroller::ChangeGridMask(const SpritePtr& sprite) {
    LevelSelectPicture* page = CurrentPage();
    if (!page) return;
    // Kept as well as shown, so that UpdateTransform can hand the same mask to the next page that
    // becomes centred.
    gridMask = sprite;
    page->ShowGridMask(sprite);
}

void PictureScroller::UpdateTransform() {
    currentPageIdx = NearestPage(currentPos);
    for (int i = 0; i < PageCount(); ++i) {
        LevelSelectPicture& page = *pages[static_cast<std::size_t>(i)];
        const float away = std::abs(static_cast<float>(i) - currentPos);
        // At position 1.25 with a page width of 400, page 2 lies 300 to the right of the centre
        // and its shade has an alpha of 0.375.
        page.Node().SetAnchoredPosition({(static_cast<float>(i) - currentPos) * PageWidth, 0});
        if (page.Mask) page.Mask->SetColor({0, 0, 0, away * 0.5f});
        const bool centred = i == currentPageIdx;
        if (page.Shards) page.Shards->Node().SetActive(centred && page.Shards->GetSprite());
        // Runs once per change of the centred page, not on every step of a drag. Until a mask has
        // been set nothing is recorded, so the page is still reported at the first update after
        // that. A page without a config gets the mask but no callback.
        if (centred && gridMask && lastUpdateedPageIdx != i) {
            lastUpdateedPageIdx = i;
            ChangeGridMask(gridMask);
            if (callbackCurPageChange && page.config) callbackCurPageChange(i, PageCount(), *page.config);
        }
        const bool shown = std::abs(i - currentPageIdx) <= ScaleRange;
        page.Node().SetActive(shown);
        if (shown) page.Node().SetLocalScale(1 - ScaleDown * away);
    }
}

float PictureScroller::LocalX(Vec2 pointer) const {
    // Brings the pointer into the content's own units, in which PageWidth is measured; a zero
    // scale counts as 1 to avoid the division.
    const float scale = content->WorldScale().x;
    return pointer.x / (scale != 0 ? scale : 1);
}

void PictureScroller::OnBeginDrag(PointerEvent& event) {
    lastDragPos = event.position;
    startDragTime = Time::Now();
    Actions::SceneNodeExt::StopAllActionsByTagId(Node(), PAGE_CENTER_ACTION_ID);
}

void PictureScroller::OnDrag(PointerEvent& event) {
    AnalyticsService::SetCustomKey("on_drag", "pic_scroll");
    // The step in pages, positive when the finger moves right, which leads to lower pages. With a
    // page width of 400, 100 units to the right take position 1 to 0.75.
    const float d = (LocalX(event.position) - LocalX(lastDragPos)) / PageWidth;
    const float last = static_cast<float>(PageCount() - 1);
    // Once a step would carry past an end, the whole step goes at a tenth of the finger.
    if (d > 0 && currentPos - d < 0) {
        // At position 0.1 a step of 0.2 would pass the first page, so it moves only 0.02, to 0.08.
        // However long the drag, the position stops at -PAST_END.
        currentPos = std::max(currentPos - RUBBER_BAND * d, -PAST_END);
    } else if (d < 0 && currentPos - d > last) {
        currentPos = std::min(currentPos - RUBBER_BAND * d, last + PAST_END);
    } else {
        currentPos -= d;
    }
    lastDragPos = event.position;
    UpdateTransform();
}

void PictureScroller::OnEndDrag(PointerEvent& event) {
    // Without pages the clamp below would get an upper bound of -1 under its lower bound of 0,
    // which std::clamp does not allow.
    if (pages.empty()) return;
    // OnDrag has moved lastDragPos along, so this is the travel since the last drag event and not
    // the whole drag.
    const float dx = (LocalX(event.position) - LocalX(lastDragPos)) / PageWidth;
    if (dx != 0 && Time::Now() - startDragTime < FLICK_SECONDS) {
        // A quick release to the right goes one page back, to the left one page on. At either end
        // MoveTo refuses and the nearest page is taken instead.
        const int target = currentPageIdx + (dx > 0 ? -1 : 1);
        if (MoveTo(target)) return;
    }
    currentPos -= dx;
    // A release past either end comes back to the first or last page.
    moveToPageCenter(static_cast<float>(std::clamp(NearestPage(currentPos), 0, PageCount() - 1)));
}

void PictureScroller::moveToPageCenter(float target) {
    using namespace Actions;
    SceneNodeExt::StopAllActionsByTagId(Node(), PAGE_CENTER_ACTION_ID);
    const std::function<void(float)> step = Bind(this, [this](float cur) {
        currentPos = cur;
        UpdateTransform();
    });
    // The animation starts from the position at this moment, so the pages move on from where the
    // finger left them.
    auto snap = EaseExpoOut::Create(Numberic::Create(PageCenterTime, currentPos, target, step));
    // Set before the action runs, as the tag is how a later drag or move finds and stops it.
    snap->TagId = PAGE_CENTER_ACTION_ID;
    SceneNodeExt::RunAction(Node(), snap);
}
