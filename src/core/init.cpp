#include "core/init.h"

#include <fmt/core.h>

#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/phone/consent.h"
#include "services/analytics_service.h"
#include "services/google_sign_in.h"
#include "ui/sprite_atlas_loader.h"

namespace {

constexpr int FRAMES_PER_SECOND = 60;
/// Devices with more memory than this (megabytes) get the sharp atlases.
constexpr int LARGE_MEMORY_MB = 4096;

}  // namespace

std::string AtlasRootFor(int memoryMegabytes) {
    return memoryMegabytes > LARGE_MEMORY_MB ? "Atlas" : "AtlasLow";
}

void Init::Start() {
    // Only the first title scene of a run starts the game; a later one's copy has removed itself on waking.
    if (GlobalStore::Instance) GlobalStore::Instance->Debug = false;
    AnalyticsService::LogEvent("app_open");
    Device::SetTargetFrameRate(FRAMES_PER_SECOND);
    Device::SetKeepAwake(true);
    const int memory = Device::MemoryMegabytes();
    Log::Debug("mem size: {}", memory);
    atlasRoot = AtlasRootFor(memory);
    SpriteAtlas::AddRequestHandler(this, Bind(this, &Init::requestSpriteAtlas));
    // The flag lives on the bridge, so the plug-in is set up once per run.
    if (GoogleSignIn::Instance) GoogleSignIn::Instance->Initialize();
    I18N::Load();
    SavedGameData::Instance->Load();
    ProcGDPR();
}

void Init::requestSpriteAtlas(const std::string& tag, const SpriteAtlas::Deliver& callback) const {
    // Kept once loaded, so that every sprite of an atlas shares its texture.
    callback(SpriteAtlasLoader::LoadAtlas(fmt::format("{}/{}", atlasRoot, tag)));
}

void Init::ProcGDPR() {
    Consent::UpdateInformation(OnConsentInfoUpdated);
}

void Init::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    Log::Debug("OnConsentInfoUpdated: {}", error.value_or(""));
    if (error) {
        Log::Error("{}", *error);
        return;
    }
    Consent::LoadAndShowFormIfRequired([](const std::optional<std::string>& formError) {
        if (formError) {
            Log::Error("{}", *formError);
            return;
        }
        Log::Debug("LoadAndShowConsentFormIfRequired callback: {} {}", "", Consent::CanRequestAds());
    });
}
