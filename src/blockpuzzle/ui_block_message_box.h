#pragma once

#include <functional>
#include <string>

#include "engine/scene/schema.h"

class Text;

/// The block screen's question box: a text and one or two buttons over a dimmed screen. It stands in for the shared
/// message boxes of the interface, with the same calls.
class BlockMessageBox : public Component {
public:
    static void Describe(Schema<BlockMessageBox>& schema);

    /// `cancelLabel` empty: one button only. The box closes before either answer runs.
    void Show(const std::string& text, const std::string& okLabel, std::function<void()> onOk,
              const std::string& cancelLabel = {});

    void OnClickOk();
    void OnClickCancel();

private:
    Ref<Text> textMessage;
    Ref<Text> textOk;
    Ref<Text> textCancel;
    Ref<SceneNode> btnCancel;
    std::function<void()> onOk;
};
