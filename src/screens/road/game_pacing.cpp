#include "screens/road/game_pacing.h"

#include "core/global_store.h"
#include "platform/prefs_store.h"
#include "screens/road/change_scene.h"
#include "services/ads_manager.h"

namespace Road {

void PaceGame(const std::string& scene) {
    const int count = PrefsStore::GetInt(GAME_COUNT_KEY, 0) + 1;
    PrefsStore::SetInt(GAME_COUNT_KEY, count);
    const bool adFree = GlobalStore::Instance && GlobalStore::Instance->RemoveAds();
    if (count <= FREE_GAME_COUNT || adFree || !AdsManager::Instance) {
        Road::ChangeScene(scene);
        return;
    }
    // The ads wrapper calls back at once when no interstitial can play, otherwise once it has closed.
    AdsManager::Instance->ShowInterstitialAd([scene] { Road::ChangeScene(scene); });
}

}  // namespace Road
