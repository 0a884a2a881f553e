#pragma once

#include <functional>
#include <string>

#include "engine/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

class Text;

/// One tab of the pack store's strip: a store tab's name on a pill, bright while its packs are shown.
class UIPuzzleStoreTabButton : public Component {
public:
    static void Describe(Schema<UIPuzzleStoreTabButton>& schema);

    void SetTabName(std::string name);
    void OnClick();

    std::string tabName;
    int index = -1;
    std::function<void(const std::string& tabName, int index)> clickEvent;

    Ref<Image> buttonImage;
    Ref<Text> buttonText;
    Color colorActive = WHITE;
    Color colorInactive = WHITE;

    static constexpr float INACTIVE_TEXT_SCALE = 0.75f;

private:
    void Start() override;
    void OnDisable() override;
    void RestoreSize();
    void SetActiveLook();

    inline static PerRun<Ref<UIPuzzleStoreTabButton>> activeTabButton;
};
