/*
 * Asks the download manager for one resource again and again until the owner's callback accepts
 * what came. A start stores the request, renews the listener and goes through retry, which resets
 * the overlay and sends the request. Events return through onDownload: progress goes to the bar
 * and the label, while an error or a rejected result goes to onFailed, which schedules the next
 * retry. Acceptance alone does not close the mark: the owner calls OnLoadingDone, as the callback
 * from IntoImage does.
 */
#include "content/loading_mark.h"

#include <cmath>

#include "actions/scene_node_ext.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/log.h"
#include "services/analytics_service.h"

void LoadingMark::Describe(Schema<LoadingMark>& schema) {
    schema.Optional("bg", &LoadingMark::bg);
    schema.Field("loadingIcon", &LoadingMark::loadingIcon);
    schema.Optional("textRetry", &LoadingMark::textRetry);
    schema.Optional("progress", &LoadingMark::progress);
    schema.Optional("progressText", &LoadingMark::progressText);
    schema.Field("visibleSwitchList", &LoadingMark::visibleSwitchList);
    schema.Handler("OnClickRetry", &LoadingMark::OnClickRetry);
}

void LoadingMark::Awake() {
    loadingIcon->SetActive(true);
    if (textRetry) textRetry->Node().SetActive(false);
    // The button sits on the mark's own node and is optional, so later uses test it for null.
    btnRetry = Node().Get<Button>();
    listen();
}

void LoadingMark::listen() {
    downloadCallback = std::make_shared<DownloadManager::Callback>(Bind(
        this,
        [this](DownloadManager::EventType type, const DownloadManager::Result& result) { onDownload(type, result); }));
}

void LoadingMark::Start() {
    for (const auto& node : visibleSwitchList) {
        if (node) node->SetActive(false);
    }
}

void LoadingMark::OnStartLoading(const std::string& type, const std::string& address, std::int64_t size,
                                 bool showLoading, Callback callback) {
    // Kept as members because each retry sends the same request again.
    uriType = type;
    uri = address;
    uriSize = size;
    resultCallback = std::move(callback);
    // A new listener, so that what was asked for before goes nowhere: the new owner would take it for its own.
    listen();
    Node().SetActive(true);
    // Comes last, since it reads the fields and the listener set above.
    retry(showLoading);
}

void LoadingMark::retry(bool showLoading) {
    if (bg) bg->SetActive(showLoading);
    loadingIcon->SetActive(showLoading);
    if (textRetry) textRetry->Node().SetActive(false);
    // From here until onFailed the button takes no presses, so a press cannot add a second request
    // to the one just sent.
    if (btnRetry) btnRetry->SetInteractable(false);
    DownloadManager::Instance->Download(uri, uriSize, uriType, downloadCallback, true);
}

void LoadingMark::onDownload(DownloadManager::EventType type, const DownloadManager::Result& result) {
    switch (type) {
        case DownloadManager::ET_PROGRESS: {
            const float fraction = std::get<float>(result);
            // Rounded down, so that an unfinished download does not read as complete: 0.999 shows
            // 99%.
            if (progressText) progressText->SetText(std::to_string(static_cast<int>(std::floor(fraction * 100))) + "%");
            if (progress) progress->fillAmount = fraction;
            return;
        }
        case DownloadManager::ET_ERROR:
            onFailed();
            return;
        default:
            // A missing callback counts as a rejection, just like one that returns false.
            if (resultCallback && resultCallback(type, result)) return;
            // A cached table that its owner rejects would be read again every second for ever: the copy goes first.
            if (uriType == "config") DownloadManager::RemoveVersionedConfig(uri);
            onFailed();
    }
}

void LoadingMark::onFailed() {
    if (btnRetry) btnRetry->SetInteractable(true);
    if (textRetry) textRetry->Node().SetActive(true);
    AnalyticsService::LogEvent("loading_mark_fail", "player_id", SavedGameData::Instance->playerId);
    // The retry passes true, so a start that hid the background and the spinner shows them from
    // its second attempt on.
    Actions::SceneNodeExt::RunAfter(Node(), RETRY_SECONDS, Bind(this, [this] { retry(true); }));
}

LoadingMark::Callback LoadingMark::IntoImage(const Ref<LoadingMark>& mark, const Ref<Image>& image,
                                             std::function<void()> shown) {
    // The lambda keeps its own copies, because it runs long after this call has returned.
    return [mark, image, shown = std::move(shown)](DownloadManager::EventType, const DownloadManager::Result& result) {
        try {
            const auto* picture = std::get_if<DownloadManager::EventResultImage>(&result);
            // Caught below, so a wrong kind of result is reported and turned into false, which
            // onDownload answers with another attempt.
            if (!picture || !picture->sprite) throw std::runtime_error("the download is no picture");
            // A missing image is no failure: the mark still closes and the result counts as used.
            if (image) {
                image->SetSprite(picture->sprite);
                image->SetColor(WHITE);
            }
            if (mark) mark->OnLoadingDone();
            if (shown) shown();
            return true;
        } catch (const std::exception& error) {
            AnalyticsService::LogException(error);
            Log::Debug("a picture cannot be shown: {}", error.what());
            return false;
        }
    };
}

void LoadingMark::LoadImage(const Ref<Image>& image, const std::string& address, std::int64_t size,
                            std::function<void()> shown) {
    OnStartLoading("image", address, size, IntoImage(Ref<LoadingMark>(this), image, std::move(shown)));
}

void LoadingMark::OnLoadingDone() {
    // Undoes Start, which hid these same nodes.
    for (const auto& node : visibleSwitchList) {
        if (node) node->SetActive(true);
    }
    Node().SetActive(false);
}

void LoadingMark::OnClickRetry() {
    retry(true);
}
