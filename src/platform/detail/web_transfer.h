#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/detail/transfer.h"
#include "platform/http.h"

namespace Http {

struct Wire;

/// The connections that all web transfers share, and the thread that sends and receives on them, so that no frame
/// waits for a connection to open or a body to arrive. Transfers keep it alive, so a request may outlast its
/// `Platform`. Only that thread touches a transfer's handle once it has been handed over.
class Connections {
public:
    Connections();
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// Hands a transfer's handle to the network thread, or takes it back, which ends the transfer where it stands.
    void Open(std::shared_ptr<Wire> wire);
    void Close(std::shared_ptr<Wire> wire);

    /// Returns as soon as the network thread has moved any transfer on, or after `milliseconds`.
    void WaitForTraffic(int milliseconds);

private:
    void Run();
    void Finish(CURL* easy, CURLcode result);

    CURLM* multi;
    std::mutex mutex;
    std::condition_variable traffic;
    std::uint64_t trafficCount = 0;
    std::vector<std::function<void()>> commands;  // For the network thread, in order.
    bool stopping = false;
    std::map<CURL*, std::shared_ptr<Wire>> open;  // The network thread's own.
    std::thread thread;
};

/// One request over http or https, with its redirects. The main thread sees what the network thread has received at
/// each `Advance`.
class WebTransfer final : public Transfer {
public:
    /// With an `upload` it is a POST.
    WebTransfer(std::shared_ptr<Connections> connections, const std::string& url, std::optional<std::string> upload,
                Options options);
    ~WebTransfer() override;

    bool Advance(double seconds, bool look) override;

    bool IsRunning() const { return running; }
    /// The whole request has gone out: from now on a wait is the peer's.
    bool IsSent() const { return sent; }

    /// Takes in what the network thread has done since the last look; while its results are `held`, only whether the
    /// peer spoke and whether the network thread is done with it, for a wait.
    void Sync(bool held = false);
    /// The network thread is done with it, as the last `Sync` saw, whether or not that has been taken in.
    bool IsOver() const { return over; }

    /// Real seconds that the main thread was held up for this transfer: in all, and since the peer last said anything
    /// (counted once the request is out).
    double secondsWaited = 0;
    double secondsSilent = 0;

private:
    void Fail(std::string reason);

    const std::shared_ptr<Connections> connections;
    const std::shared_ptr<Wire> wire;
    Options options;
    bool running = false;
    bool sent = false;
    bool over = false;
    double secondsRunning = 0;
};

}  // namespace Http
