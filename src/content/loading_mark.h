#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/download_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class Image;
class Text;

/// An overlay that fetches one resource through the download manager, shows a spinner and a percentage while it
/// comes, hands the result to its owner and, when the download fails or the owner rejects the result, tries again
/// every second until it succeeds.
class LoadingMark : public Component {
public:
    /// True when the owner used the result; false makes the mark try again. Never called for errors or progress.
    using Callback = std::function<bool(DownloadManager::EventType, const DownloadManager::Result&)>;

    static constexpr float RETRY_SECONDS = 1;

    static void Describe(Schema<LoadingMark>& schema);

    void OnStartLoading(const std::string& type, const std::string& address, std::int64_t size, bool showLoading,
                        Callback callback);
    void OnStartLoading(const std::string& type, const std::string& uri, std::int64_t size, Callback callback) {
        OnStartLoading(type, uri, size, true, std::move(callback));
    }
    /// The answer of an owner that only shows the picture: `image` takes the sprite, the mark closes, then `shown`
    /// runs. Anything but a picture is refused, so that the mark tries again.
    static Callback IntoImage(const Ref<LoadingMark>& mark, const Ref<Image>& image, std::function<void()> shown = {});
    /// Fetches a picture of the content server into `image` that way, with the spinner.
    void LoadImage(const Ref<Image>& image, const std::string& address, std::int64_t size,
                   std::function<void()> shown = {});

    /// Shows the owner's nodes and hides the mark.
    void OnLoadingDone();
    void OnClickRetry();

private:
    void Awake() override;
    void Start() override;

    void listen();
    void retry(bool showLoading);
    void onDownload(DownloadManager::EventType type, const DownloadManager::Result& result);
    void onFailed();

    Ref<SceneNode> bg;
    Ref<SceneNode> loadingIcon;
    Ref<Text> textRetry;
    Ref<Image> progress;
    Ref<Text> progressText;
    std::vector<Ref<SceneNode>> visibleSwitchList;

    Ref<Button> btnRetry;
    std::string uriType;
    std::string uri;
    std::int64_t uriSize = 0;
    Callback resultCallback;
    // The download manager holds listeners weakly: this one lives until the next start of the mark.
    DownloadManager::Listener downloadCallback;
};
