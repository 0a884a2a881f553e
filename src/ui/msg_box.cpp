/*
 * Takes a message box through its life. Awake stores the panel's rest position, OnEnable slides it
 * in from above, and a button or the back key leads to Answer, which runs the matching callback,
 * slides the panel out and destroys the node. BoxSlide holds the two slides as free functions that
 * work on a panel given to them.
 */
#include "ui/msg_box.h"

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

namespace {

/// The tag of a box's slide, so that a slide-out replaces a slide-in that has not ended.
constexpr int SLIDE_TAG = 10100;

void ShowButtonText(const Ref<Text>& label, const std::optional<std::string>& value) {
    if (!label) return;
    label->Node().SetActive(value.has_value());
    if (value) label->SetText(*value);
}

}  // namespace

void BoxSlide::In(SceneNode& panel, Vec3 rest, Vec3 raised) {
    using namespace Actions;
    // Jumps to the raised place first, because the slide starts from wherever the panel is.
    panel.SetPosition(raised);
    SceneNodeExt::ReplaceAction(
        &panel, SLIDE_TAG,
        EaseBackOut::Create(MoveTo::Create(MsgBox::SLIDE_SECONDS, rest, false), MsgBox::SLIDE_OVERSHOOT));
}

void BoxSlide::Out(SceneNode& panel, Vec3 raised, std::function<void()> done) {
    using namespace Actions;
    SceneNodeExt::ReplaceAction(
        &panel, SLIDE_TAG,
        Sequence::Create(
            EaseBackIn::Create(MoveTo::Create(MsgBox::SLIDE_SECONDS, raised, false), MsgBox::SLIDE_OVERSHOOT),
            CallFunc::Create(std::move(done))));
}

void MsgBox::Describe(Schema<MsgBox>& schema) {
    schema.Field("mainObject", &MsgBox::mainObject);
    schema.Optional("background", &MsgBox::background);
    schema.Field("text", &MsgBox::text);
    schema.Optional("buttonText1", &MsgBox::buttonText1);
    schema.Optional("buttonText2", &MsgBox::buttonText2);
    schema.Handler("OnClickButton1", &MsgBox::OnClickButton1);
    schema.Handler("OnClickButton2", &MsgBox::OnClickButton2);
    schema.Handler("OnClickClose", &MsgBox::OnClickClose);
    schema.State("answered", &MsgBox::answered);
}

void MsgBox::Awake() {
    // Must be read before OnEnable lifts the panel, or the raised place would be taken for the
    // rest position.
    mainObjectTargetPos = mainObject->Position();
    Node().Root().KeepAcrossScenes();
}

Vec3 MsgBox::Raised() const {
    // One height of the node's bounds above rest: a rest y of 400 and a height of 800 give 1200.
    return mainObjectTargetPos + Vec3(0, Node().WorldBounds().height, 0);
}

void MsgBox::OnEnable() {
    BoxSlide::In(*mainObject, mainObjectTargetPos, Raised());
}

void MsgBox::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickClose(); });
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

void MsgBox::SetParameters(const std::optional<std::string>& t, const std::optional<std::string>& bt1,
                           const std::optional<std::string>& bt2, ClickCallback cb1, ClickCallback cb2,
                           ClickCallback cb3) {
    if (t) text->SetText(*t);
    ShowButtonText(buttonText1, bt1);
    ShowButtonText(buttonText2, bt2);
    if (cb1) callback1 = std::move(cb1);
    if (cb2) callback2 = std::move(cb2);
    if (cb3) callback3 = std::move(cb3);
}

void MsgBox::Answer(const ClickCallback& callback) {
    if (answered) return;
    // Set before the callback runs, so that a callback which triggers another button of this box
    // gets no second answer.
    answered = true;
    if (callback) callback();
    // A callback may have destroyed the box itself.
    if (!IsAlive()) return;
    // Bound to the box, so the end of the slide does nothing if the box is gone by then.
    Close(Bind(this, [this] { Node().Destroy(); }));
}

void MsgBox::Close(std::function<void()> done) {
    BoxSlide::Out(*mainObject, Raised(), std::move(done));
}
