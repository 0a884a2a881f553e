/*
 * Links a strip of tab buttons to a page carousel. A press goes from the TabButton to the group
 * above it; the group's OnChangeSelection then switches the looks of all its tabs and moves the
 * carousel, unless the change came from a swipe.
 */
#include "ui/tab_button.h"

#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "ui/horizontal_page_swiper.h"
#include "ui/utils.h"

void TabButton::Describe(Schema<TabButton>& schema) {
    schema.Optional("objectOn", &TabButton::objectOn);
    schema.Optional("objectOff", &TabButton::objectOff);
}

void TabButton::Start() {
    tabButtonGroup = Node().GetAbove<TabButtonGroup>();
    Button* button = Node().Get<Button>();
    // A tab without a Button in its layout gets one here, before the click handler and the sound
    // are bound.
    if (!button) button = &Node().Add<Button>();
    button->onClick.Add(this, [this] { OnClick(); });
    Utils::BindAllButtonClickSound(Node());
}

void TabButton::OnClick() {
    if (tabButtonGroup) tabButtonGroup->OnChangeSelection(*this, false, false);
}

void TabButton::SetSelection(bool selected) {
    if (objectOn) objectOn->SetActive(selected);
    if (objectOff) objectOff->SetActive(!selected);
}

void TabButtonGroup::Describe(Schema<TabButtonGroup>& schema) {
    schema.Field("pageSwiper", &TabButtonGroup::pageSwiper);
    schema.State("curIdx", &TabButtonGroup::curIdx);
}

void TabButtonGroup::Start() {
    tabs.clear();
    // The order in which the tabs are found fixes their indexes, and so which page each one opens.
    for (TabButton* tab : Node().GetAllBelow<TabButton>(Search::All)) tabs.emplace_back(tab);
}

void TabButtonGroup::OnChangeSelection(TabButton& cur, bool swipe, bool direct) {
    // Pressing the selected tab again neither touches the looks nor moves the carousel.
    if (curTab == &cur) return;
    curTab = &cur;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // A tab that is gone keeps its empty place, so the others keep their page numbers.
        if (!tabs[i]) continue;
        if (tabs[i] == &cur) {
            curIdx = static_cast<int>(i);
            cur.SetSelection(true);
            if (!swipe) pageSwiper->MoveTo(curIdx, direct);
        } else {
            tabs[i]->SetSelection(false);
        }
    }
}
