#include "ui/scene_change.h"

#include "content/download_manager.h"
#include "core/global_store.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "services/ads_manager.h"
#include "ui/scene_route.h"
#include "ui/ui_manager.h"

void SceneChange::Describe(Schema<SceneChange>& schema) {
    schema.Optional("canvas", &SceneChange::canvas);
    schema.Optional("mask", &SceneChange::mask);
}

void SceneChange::OnBecomeInstance() {
    if (canvas) canvas->SetActive(false);
    if (mask) mask->SetColor(Color{0, 0, 0, 0});
}

void SceneChange::ChangeScene(const std::string& newSceneName, const std::optional<std::string>& from) {
    const SceneRoute route = PlanSceneChange(newSceneName, from, PrefsStore::GetInt(GuideToStore::KEY, 0));
    // A screen that this build does not have yet leaves the player where they are, rather than on an empty scene.
    if (!Files::Exists(Files::PackageDir() / "scenes" / (route.scene + ".yaml"))) {
        Log::Error("There is no scene {} in this build", route.scene);
        return;
    }
    // A screen's downloads never outlive it: their callbacks would reach nodes that are gone.
    if (DownloadManager::Instance) DownloadManager::Instance->FlushAll();
    if (route.guideToStore) PrefsStore::SetInt(GuideToStore::KEY, *route.guideToStore);
    if (AdsManager::Instance) {
        if (route.showBanner) {
            AdsManager::Instance->LoadBannerAds();
            AdsManager::Instance->ShowBannerAd();
        } else {
            AdsManager::Instance->HideBannerAd();
            AdsManager::Instance->DestroyBannerAds();
        }
    }
    if (!route.showBanner && GlobalStore::Instance) GlobalStore::Instance->tempRemoveAds = false;
    if (UIManager::Instance) UIManager::Instance->ResetBackTouch();
    // The stage frees the old scene's assets once it has swapped.
    Scenes::Load(route.scene);
}
