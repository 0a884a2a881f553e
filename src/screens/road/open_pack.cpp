/*
 * Opens a pack's picture screen once its picture table is in memory. A loaded table leads straight
 * to Open; otherwise the loading mark fetches it, and the callback loads it and then calls Open.
 */
#include "screens/road/open_pack.h"

#include "content/config_picture.h"
#include "content/loading_mark.h"
#include "core/global_store.h"
#include "engine/frame_time.h"
#include "platform/log.h"
#include "screens/road/change_scene.h"
#include "services/analytics_service.h"
#include "ui/utils.h"

namespace Road {

namespace {

void Open(const ConfigPacksPtr& pack, const std::string& key) {
    GlobalStore::Instance->configPhotoPack = pack;
    GlobalStore::Instance->PushScene(key);
    Road::ChangeScene("PictureSet");
}

}  // namespace

// The mark is captured as a Ref, because the opener's screen may be gone when the table arrives.
void OpenPictureSet(const ConfigPacksPtr& pack, const std::string& key, LoadingMark& mark, TableTiming timing) {
    if (ConfigPicture::Loaded(pack->packId)) {
        Open(pack, key);
        return;
    }
    AnalyticsService::LogEvent("req_cfg_pack_set", "name", pack->name);
    const float asked = Time::Now();
    mark.OnStartLoading("config", pack->packConfig, 0,
                        [pack, key, timing, asked, markRef = Ref<LoadingMark>(mark)](
                            DownloadManager::EventType, const DownloadManager::Result& result) {
                            try {
                                // std::get throws when the result holds another kind of data, and
                                // the handler below turns that into a failed load.
                                const auto& table = std::get<DownloadManager::EventResultConfig>(result);
                                AnalyticsService::Parameters parameters{{"name", pack->name}};
                                if (timing == TableTiming::Timed) {
                                    parameters.emplace_back("time", Utils::TimeIntervalToSection(Time::Now() - asked));
                                }
                                AnalyticsService::LogEvent("req_cfg_pack_set_done", parameters);
                                // Loading comes before Open, so that an exception here leaves the
                                // screen history and the current pack untouched.
                                ConfigPicture::Load(pack->packId, table.data);
                                Open(pack, key);
                                // Open has already asked for the scene change, so the mark is
                                // tested before use.
                                if (markRef) markRef->OnLoadingDone();
                                return true;
                            } catch (const std::exception& error) {
                                AnalyticsService::LogException(error);
                                Log::Debug("the picture table of pack {} cannot be read: {}", pack->packId,
                                           error.what());
                                return false;
                            }
                        });
}

}  // namespace Road
