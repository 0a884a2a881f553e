/*
 * Shows the prompt by activating its own node and hides it again without destroying it. CheckShow
 * activates the node when the prompt is armed and no answer is stored, OnEnable then slides the
 * panel in, and the buttons all end in onClose, which slides it out. Rate and never store an
 * answer; later stores none, so the prompt can return once armed again.
 */
#include "ui/msg_rate_us.h"

#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "ui/back_swipe_ops.h"
#include "ui/msg_box.h"
#include "ui/review.h"
#include "ui/utils.h"

void MsgRateUs::Describe(Schema<MsgRateUs>& schema) {
    schema.Field("mainObject", &MsgRateUs::mainObject);
    schema.Handler("OnClickRateUs", &MsgRateUs::OnClickRateUs);
    schema.Handler("OnClickNever", &MsgRateUs::OnClickNever);
    schema.Handler("OnClickLater", &MsgRateUs::OnClickLater);
    schema.Handler("onClose", &MsgRateUs::onClose);
}

void MsgRateUs::CheckShow() {
    if (!prepareCheckShow) return;
    // The arming is used up even when a stored answer keeps the prompt hidden.
    prepareCheckShow = false;
    if (PrefsStore::GetInt(PREFERENCE, NOT_ANSWERED) <= NOT_ANSWERED) Node().SetActive(true);
}

void MsgRateUs::Awake() {
    mainObjectTargetPos = mainObject->Position();
}

Vec3 MsgRateUs::Raised() const {
    return mainObjectTargetPos + Vec3(0, Node().WorldBounds().height, 0);
}

void MsgRateUs::OnEnable() {
    // The node is reused, so without this reset the buttons would stay dead from the second
    // showing on.
    closing = false;
    BoxSlide::In(*mainObject, mainObjectTargetPos, Raised());
}

void MsgRateUs::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { onClose(); });
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

void MsgRateUs::OnClickRateUs() {
    if (closing) return;
    Log::Debug("OnClickRateUs");
    PrefsStore::SetInt(PREFERENCE, RATED);
    const bool launched = Review::Instance && Review::Instance->LaunchReview();
    Log::Debug("Launch Review: {}", launched);
    onClose();
}

void MsgRateUs::OnClickNever() {
    // Checked here as well as in onClose, so a press during the slide-out cannot overwrite the
    // stored answer.
    if (closing) return;
    PrefsStore::SetInt(PREFERENCE, NEVER);
    onClose();
}

void MsgRateUs::OnClickLater() {
    onClose();
}

void MsgRateUs::onClose() {
    if (closing) return;
    closing = true;
    BoxSlide::Out(*mainObject, Raised(), Bind(this, [this] {
        Node().SetActive(false);
        mainObject->SetPosition(mainObjectTargetPos);
    }));
}
