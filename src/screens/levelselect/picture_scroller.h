#pragma once

#include <functional>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class LevelSelectPicture;
struct ConfigPicture;

/// The setup screen's paged carousel: it follows the finger with a rubber band at both ends, turns one page on a
/// quick flick, snaps to the nearest page, shrinks and darkens the neighbours of the centred page, hides pages further
/// away, and tells its owner when the centred page changes.
class PictureScroller : public Component, public DragHandler {
public:
    static void Describe(Schema<PictureScroller>& schema);

    using PageChange = std::function<void(int cur, int total, const ConfigPicture& cfg)>;

    void AddPage(LevelSelectPicture& page);
    /// False, and nothing moves, for an index that is no page.
    bool MoveTo(int index);
    /// Null without pages.
    LevelSelectPicture* CurrentPage() const;
    int CurrentIndex() const { return current; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    const std::vector<Ref<LevelSelectPicture>>& Pages() const { return pages; }

    PageChange callbackCurPageChange;

    Ref<SceneNode> content;
    float pageSpacing = 780;

    static constexpr int SNAP_TAG = 10000;
    static constexpr float SNAP_SECONDS = 0.3f;
    static constexpr float FLICK_SPEED = 1200;   ///< Units a second that turn one page.
    static constexpr float RUBBER_BAND = 0.35f;  ///< The share of the finger's motion past either end.
    static constexpr float SIDE_SCALE = 0.82f;
    static constexpr float SIDE_SHADE = 0.55f;
    static constexpr float HIDE_BEYOND = 2;  ///< Pages further off, in pages, are not drawn.

private:
    void Update(float seconds) override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void SnapTo(int index);
    void SetCurrent(int index);

    std::vector<Ref<LevelSelectPicture>> pages;
    int current = 0;
    float dragStartX = 0;
    float velocity = 0;
    float clock = 0;
    float lastDragTime = 0;
};
