#include "ui/scene_change.h"

#include "content/download_manager.h"
#include "core/global_store.h"
#include "engine/per_run.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "services/ads_manager.h"

namespace {

PerRun<std::string> lastTarget;

bool IsGameScene(const std::string& name) {
    return name == "Game" || name == "BlockPuzzleGame";
}

}  // namespace

void SceneChange::ChangeScene(const std::string& name, const std::string& origin) {
    std::string target = name;
    if (target == "World" && origin != "login" && PrefsStore::GetInt("GuideToStore") == 1) {
        PrefsStore::SetInt("GuideToStore", 2);
        target = "PuzzleStore";
    }
    *lastTarget = target;
    // A screen's downloads never outlive it: their callbacks would reach nodes that are gone.
    if (DownloadManager::Instance) DownloadManager::Instance->FlushAll();
    if (AdsManager::Instance) {
        if (IsGameScene(target)) {
            AdsManager::Instance->LoadBannerAds();
            AdsManager::Instance->ShowBannerAd();
        } else {
            AdsManager::Instance->HideBannerAd();
            AdsManager::Instance->DestroyBannerAds();
            if (GlobalStore::Instance) GlobalStore::Instance->tempRemoveAds = false;
        }
    }
    if (!Files::Exists(Files::PackageDir() / "scenes" / (target + ".yaml"))) {
        Log::Error("There is no scene {} in this build", target);
        return;
    }
    Scenes::Load(target);
}

const std::string& SceneChange::LastTarget() {
    return *lastTarget;
}
