#pragma once

#include <vector>

#include "engine/scene/component.h"

class HorizontalPageSwiper;
class TabButtonGroup;

/// One tab of a strip: pressing it selects it and turns the carousel to its page.
class TabButton : public Component {
public:
    static void Describe(Schema<TabButton>& schema);

    void SetSelection(bool selected);
    void OnClick();

private:
    void Start() override;

    Ref<SceneNode> objectOn;
    Ref<SceneNode> objectOff;
    Ref<TabButtonGroup> tabButtonGroup;
};

/// A strip of tabs bound to a carousel: tab i shows page i. No tab is selected until the first press.
class TabButtonGroup : public Component {
public:
    static void Describe(Schema<TabButtonGroup>& schema);

    /// `swipe` leaves the carousel where it is; `direct` moves it without animation.
    virtual void OnChangeSelection(TabButton& cur, bool swipe, bool direct);

    int CurrentIndex() const { return curIdx; }

protected:
    void Start() override;

private:
    Ref<HorizontalPageSwiper> pageSwiper;
    std::vector<Ref<TabButton>> tabs;
    Ref<TabButton> curTab;
    int curIdx = -1;
};
