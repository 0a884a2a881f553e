#include "screens/levelselect/picture_scroller.h"

#include <algorithm>
#include <cmath>

#include "actions/eases.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "engine/widgets/image.h"
#include "screens/levelselect/level_select_picture.h"

void PictureScroller::Describe(Schema<PictureScroller>& schema) {
    schema.Field("content", &PictureScroller::content);
    schema.Field("pageSpacing", &PictureScroller::pageSpacing);
    schema.State("page", &PictureScroller::CurrentIndex);
}

void PictureScroller::AddPage(LevelSelectPicture& page) {
    page.Node().SetParent(&*content, Keep::Local);
    page.Node().SetAnchoredPosition({pageSpacing * static_cast<float>(pages.size()), 0});
    pages.emplace_back(page);
}

bool PictureScroller::MoveTo(int index) {
    if (index < 0 || index >= PageCount()) return false;
    Actions::SceneNodeExt::StopAllActionsByTagId(content, SNAP_TAG);
    content->SetAnchoredPosition({-pageSpacing * static_cast<float>(index), content->AnchoredPosition().y});
    SetCurrent(index);
    return true;
}

LevelSelectPicture* PictureScroller::CurrentPage() const {
    if (current < 0 || current >= PageCount()) return nullptr;
    return pages[static_cast<std::size_t>(current)].Get();
}

void PictureScroller::SetCurrent(int index) {
    current = index;
    if (LevelSelectPicture* page = CurrentPage(); page && callbackCurPageChange && page->config) {
        callbackCurPageChange(current, PageCount(), *page->config);
    }
}

void PictureScroller::Update(float seconds) {
    clock += seconds;
}

void PictureScroller::OnBeginDrag(PointerEvent& /*event*/) {
    Actions::SceneNodeExt::StopAllActionsByTagId(content, SNAP_TAG);
    dragStartX = content->AnchoredPosition().x;
    velocity = 0;
    lastDragTime = clock;
}

void PictureScroller::OnDrag(PointerEvent& event) {
    const float scale = content->WorldScale().x;
    const float moved = (event.position.x - event.pressPosition.x) / scale;
    float x = dragStartX + moved;
    const float last = -pageSpacing * static_cast<float>(std::max(PageCount() - 1, 0));
    if (x > 0) x *= RUBBER_BAND;
    if (x < last) x = last + (x - last) * RUBBER_BAND;
    const float dt = std::max(clock - lastDragTime, 1.0f / 120);
    velocity = event.delta.x / scale / dt;
    lastDragTime = clock;
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

void PictureScroller::OnEndDrag(PointerEvent& /*event*/) {
    if (pages.empty()) return;
    const float x = content->AnchoredPosition().x;
    int target = static_cast<int>(std::lround(-x / pageSpacing));
    if (std::abs(velocity) > FLICK_SPEED) target = current + (velocity < 0 ? 1 : -1);
    SnapTo(std::clamp(target, 0, PageCount() - 1));
}

void PictureScroller::SnapTo(int index) {
    using namespace Actions;
    const Vec3 to{-pageSpacing * static_cast<float>(index), content->AnchoredPosition().y, 0};
    auto snap = EaseCubicOut::Create(MoveTo::Create(SNAP_SECONDS, to, true));
    snap->TagId = SNAP_TAG;
    SceneNodeExt::RunAction(content, snap);
    if (index != current) SetCurrent(index);
}

void PictureScroller::LateUpdate() {
    const float x = content->AnchoredPosition().x;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        LevelSelectPicture& page = *pages[i];
        const float off = std::abs(page.Node().AnchoredPosition().x + x) / pageSpacing;
        page.Node().SetActive(off <= HIDE_BEYOND);
        const float side = std::min(off, 1.0f);
        page.Node().SetLocalScale(1 - (1 - SIDE_SCALE) * side);
        const float shade = 1 - (1 - SIDE_SHADE) * side;
        if (page.image) {
            const Color was = page.image->GetColor();
            page.image->SetColor({shade, shade, shade, was.a});
        }
        page.grid->Node().SetActive(static_cast<int>(i) == current && off < 0.5f && page.grid->GetSprite());
    }
}
