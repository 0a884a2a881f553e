#include "app/component_list.h"

#include "actions/action_manager.h"
#include "content/download_manager.h"
#include "content/loading_mark.h"
#include "content/pack_downloader.h"
#include "content/ui_enter_world.h"
#include "content/updater.h"
#include "core/global_store.h"
#include "engine/scene/schema.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "services/google_sign_in.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"
#include "ui/msg_box.h"

void RegisterGameComponents() {
    RegisterComponent<Actions::ActionManager>("ActionManager");
    RegisterComponent<GlobalStore>("GlobalStore");
    RegisterComponent<AnalyticsService>("AnalyticsService");
    RegisterComponent<DownloadManager>("DownloadManager");
    RegisterComponent<Updater>("Updater");
    RegisterComponent<RequestingLayer>("RequestingLayer");
    RegisterComponent<LogEventService>("LogEventService");
    RegisterComponent<PackDownloader>("PackDownloader");
    RegisterComponent<AdsManager>("AdsManager");
    RegisterComponent<GoogleSignIn>("GoogleSignIn");
    RegisterComponent<LoadingMark>("LoadingMark");
    RegisterComponent<UIEnterWorld>("UIEnterWorld");
    RegisterComponent<MsgBox>("MsgBox");
}
