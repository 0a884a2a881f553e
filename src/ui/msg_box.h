#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Text;

/// A message box made from the template "MsgBox": a text, one button and a close button.
class MsgBox : public Component {
public:
    static void Describe(Schema<MsgBox>& schema);

    void OnClickButton();
    void OnClickClose();

    Ref<Text> text;
    Ref<Text> buttonText;
    std::function<void()> onButton;
    std::function<void()> onClose;

private:
    void Close(const std::function<void()>& action);
};
