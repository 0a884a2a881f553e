#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/scene/component.h"

class Image;
class Text;

/// A message with one or two buttons and a close button. It drops in from above, runs the callback of the first button
/// pressed, slides out and destroys itself. It stays open across scene changes until then.
class MsgBox : public Component {
public:
    /// A callback that can outlive its screen is bound to it with `Bind`, so that it does nothing once the screen is
    /// gone.
    using ClickCallback = std::function<void()>;

    /// Seconds of each slide.
    static constexpr float SLIDE_SECONDS = 0.4f;
    static constexpr float SLIDE_OVERSHOOT = 1.2f;

    static void Describe(Schema<MsgBox>& schema);

    /// A missing text keeps the label as it is, except that a missing button text hides that button's label; a missing
    /// callback keeps the one set before.
    void SetParameters(const std::optional<std::string>& t, const std::optional<std::string>& bt1,
                       const std::optional<std::string>& bt2, ClickCallback cb1, ClickCallback cb2, ClickCallback cb3);

    void OnClickButton1() { Answer(callback1); }
    void OnClickButton2() { Answer(callback2); }
    /// Also what the back key does.
    void OnClickClose() { Answer(callback3); }

    /// Slides out, then calls `done`.
    void Close(std::function<void()> done);

    bool Answered() const { return answered; }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void Answer(const ClickCallback& callback);
    /// How far above its rest position the panel waits, in screen pixels.
    Vec3 Raised() const;

    Ref<SceneNode> mainObject;
    Ref<Image> background;
    Ref<Text> text;
    Ref<Text> buttonText1;
    Ref<Text> buttonText2;
    ClickCallback callback1;
    ClickCallback callback2;
    ClickCallback callback3;
    Vec3 mainObjectTargetPos{0, 0, 0};
    bool answered = false;  // A box takes one answer: a second press during the slide-out does nothing.
};

/// The slide of the message boxes and of the rate prompt: in from `raised` to `rest`, and back out.
namespace BoxSlide {
void In(SceneNode& panel, Vec3 rest, Vec3 raised);
void Out(SceneNode& panel, Vec3 raised, std::function<void()> done);
}  // namespace BoxSlide
