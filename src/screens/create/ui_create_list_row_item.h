#pragma once

#include <optional>
#include <string>

#include "core/save_records.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;

/// A puzzle of the player's own among the made ones: its photo and done mark; a tap opens it on the setup screen, and
/// in delete mode its own button drops it at once.
class UICreateListRowItem : public Component {
public:
    static void Describe(Schema<UICreateListRowItem>& schema);

    void SetPicture(const CustomPhoto& info);
    void SwitchDelete(bool enable);
    void OnClick();
    void OnClickDelete();

    Ref<Image> image;
    Ref<SceneNode> markDone;
    Ref<SceneNode> btnDelete;
    std::optional<CustomPhoto> customInfo;

private:
    Routine loadImageFromLocal(std::string path);
};
