/*
 * Shows the countdown that GlobalStore keeps: Update asks for it every frame, but the widgets are
 * repainted only when the number differs from the last one shown. Enabling the entry repaints at
 * once, and a click swaps the entry for the wheel.
 */
#include "screens/wheel/extra_bonus_timer.h"

#include "core/global_store.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "screens/wheel/wheel_spin.h"

void ExtraBonusTimer::Describe(Schema<ExtraBonusTimer>& schema) {
    schema.Field("buttonEntry", &ExtraBonusTimer::buttonEntry);
    schema.Field("textTimer", &ExtraBonusTimer::textTimer);
    schema.Field("textFree", &ExtraBonusTimer::textFree);
    schema.Field("glowLight", &ExtraBonusTimer::glowLight);
    schema.Field("extraBonusSpin", &ExtraBonusTimer::extraBonusSpin);
    schema.Handler("OnClick", &ExtraBonusTimer::OnClick);
}

void ExtraBonusTimer::OnEnable() {
    lastTimer = -1;
    ForceUpdateState();
}

void ExtraBonusTimer::Update(float) {
    if (GlobalStore::Instance && GlobalStore::Instance->ExtraBonusTimer() != lastTimer) ForceUpdateState();
}

void ExtraBonusTimer::ForceUpdateState() {
    // Without a store the widgets keep their last look and `lastTimer` stays as it was, so Update
    // repaints once a store with another value appears.
    if (!GlobalStore::Instance) return;
    const int t = GlobalStore::Instance->ExtraBonusTimer();
    lastTimer = t;
    buttonEntry->SetInteractable(true);
    const bool free = t <= 0;
    textTimer->Node().SetActive(!free);
    if (!free) textTimer->SetText(WheelSpin::FormatMinutes(t));
    textFree->SetActive(free);
    glowLight->SetActive(free);
}

void ExtraBonusTimer::OnClick() {
    extraBonusSpin->SetActive(true);
    Node().SetActive(false);
}
