#include "screens/road/open_pack.h"

#include "content/config_picture.h"
#include "core/global_store.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "screens/road/change_scene.h"
#include "services/analytics_service.h"
#include "services/content_fetch.h"

namespace Road {

Routine OpenPictureSet(ConfigPacksPtr pack, std::string key, Ref<SceneNode> overlay) {
    if (!ConfigPicture::Loaded(pack->packId)) {
        AnalyticsService::LogEvent("req_cfg_pack_set", "name", pack->name);
        if (overlay) overlay->SetActive(true);
        for (;;) {
            ContentFetch fetch(ContentFetch::Kind::Config, pack->packConfig, 0);
            while (!fetch.Poll()) co_await NextFrame();
            if (fetch.Succeeded()) {
                try {
                    ConfigPicture::Load(pack->packId, fetch.TakeBytes());
                    AnalyticsService::LogEvent("req_cfg_pack_set_done", "name", pack->name);
                    break;
                } catch (const std::exception& error) {
                    Log::Error("the picture table of pack {} cannot be read: {}", pack->packId, error.what());
                    AnalyticsService::LogException(error);
                }
            }
            co_await WaitSeconds(TABLE_RETRY_SECONDS);
        }
        if (overlay) overlay->SetActive(false);
    }
    GlobalStore::Instance->configPhotoPack = pack;
    GlobalStore::Instance->PushScene(std::move(key));
    Road::ChangeScene("PictureSet");
}

}  // namespace Road
