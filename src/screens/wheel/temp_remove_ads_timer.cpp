#include "screens/wheel/temp_remove_ads_timer.h"

#include "core/global_store.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "screens/wheel/wheel_spin.h"

void TempRemoveAdsTimer::Describe(Schema<TempRemoveAdsTimer>& schema) {
    schema.Field("textTimer", &TempRemoveAdsTimer::textTimer);
}

void TempRemoveAdsTimer::SetTimer() {
    if (!GlobalStore::Instance) return;
    timeout = GlobalStore::Instance->TempRemoveAdsTimer();
    if (timeout > 0) Node().SetActive(true);
}

void TempRemoveAdsTimer::Update(float) {
    // The period is an expiry on the device clock, so the label also ends when the clock passed it in the background.
    timeout = GlobalStore::Instance ? GlobalStore::Instance->TempRemoveAdsTimer() : -1;
    if (timeout <= 0) {
        Node().SetActive(false);
        return;
    }
    textTimer->SetText(WheelSpin::FormatHours(timeout));
}
