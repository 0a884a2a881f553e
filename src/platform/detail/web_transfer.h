#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>

#include "platform/detail/transfer.h"
#include "platform/http.h"

namespace Http {

class WebTransfer;

/// The connections that all web transfers share. Transfers keep it alive, so a request may outlast its `Platform`.
class Connections {
public:
    Connections();
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// Sends and receives what can be without waiting.
    void Pump();

    /// Returns as soon as a socket is ready.
    void WaitForTraffic(int milliseconds);

    CURLM* Handle() const { return multi; }

private:
    CURLM* multi;
};

/// One request over http or https, with its redirects.
class WebTransfer final : public Transfer {
public:
    /// With an `upload` it is a POST.
    WebTransfer(std::shared_ptr<Connections> connections, const std::string& url, std::optional<std::string> upload,
                Options options);
    ~WebTransfer() override;

    bool Advance(double seconds) override;

    bool IsRunning() const { return easy != nullptr; }
    void OnFinished(CURLcode result);

    /// Real seconds that the main thread was held up for this transfer: in all, and since the peer last said anything.
    double secondsWaited = 0;
    double secondsSilent = 0;

private:
    void Start(const std::string& url);
    void Follow(const std::string& url);
    void Stop();
    void Fail(std::string reason);

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

    const std::shared_ptr<Connections> connections;
    std::optional<std::string> upload;
    Options options;

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string origin;
    int redirects = 0;
    double secondsRunning = 0;
};

}  // namespace Http
