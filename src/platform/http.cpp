/*
 * Starts web requests and file reads, and reports both through the same `Request`. The `Client`
 * service tracks each `Transfer` weakly, while the caller's `Request` shares its ownership. `Poll`
 * advances the transfers and marks them done, and it is there that a file's result is taken in.
 * `WaitUntilIdle` gives web transfers real time to get on, but leaves completing them to `Poll`.
 * While results are held, polling goes on but transfers are told not to look at what has arrived.
 */
#include "platform/http.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "platform/detail/service.h"
#include "platform/detail/web_transfer.h"
#include "platform/files.h"
#include "platform/main_queue.h"

namespace Http {
namespace {

class FileTransfer final : public Transfer {
public:
    explicit FileTransfer(Files::Path path) {
        // The task sits behind a shared pointer because `std::function` needs a copyable callable
        // and a packaged task is none. The worker's copy keeps it alive, so this transfer may be
        // destroyed before the read has ended.
        auto read = std::make_shared<std::packaged_task<std::string()>>(std::bind(Files::Read, std::move(path)));
        bytes = read->get_future();
        MainQueue::RunOnWorker([read] { (*read)(); });
    }

    bool Advance(double, bool look) override {
        if (!look) return false;
        // A wait of zero only asks whether the result is there, so the main thread never blocks on
        // the disk.
        if (bytes.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        try {
            // An exception thrown by the read on the worker is rethrown here, on the thread that
            // polls.
            body = bytes.get();
            bytesReceived = std::ssize(body);
            status = 200;
        } catch (const FileError& failure) {
            error = failure.what();
        }
        return true;
    }

private:
    std::future<std::string> bytes;
};

class Client : public SoleService<Client> {
public:
    Request Track(std::shared_ptr<Transfer> transfer) {
        transfers.push_back(transfer);
        return Request(std::move(transfer));
    }

    Request Send(const std::string& url, std::optional<std::string> upload, Options options) {
        // Starting the TLS library and the network thread takes time that the title screen should not wait for.
        if (!connections) connections = std::make_shared<Connections>();
        return Track(std::make_shared<WebTransfer>(connections, url, std::move(upload), std::move(options)));
    }

    void Poll(double seconds) override {
        // A transfer leaves the list when it is done or when nobody holds it any more. The locked
        // pointer keeps it alive during its `Advance`.
        std::erase_if(transfers, [&](const std::weak_ptr<Transfer>& handle) {
            const std::shared_ptr<Transfer> transfer = handle.lock();
            if (transfer) transfer->done = transfer->Advance(seconds, !holding);
            return !transfer || transfer->done;
        });
    }

    void WaitUntilIdle() override {
        const std::vector<std::shared_ptr<WebTransfer>> running = RunningWebTransfers();
        // The list does not change during the wait, so the loop ends through the return inside. If
        // it is not empty, `Send` has been called and `connections` is set. File transfers are not
        // waited for.
        while (!running.empty()) {
            for (const auto& transfer : running) transfer->Sync(holding);
            if (std::ranges::none_of(running, [this](const auto& transfer) { return IsWorthWaitingFor(*transfer); })) {
                return;
            }
            const auto start = std::chrono::steady_clock::now();
            connections->WaitForTraffic(WAIT_SLICE_MILLISECONDS);
            const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
            for (const auto& transfer : running) {
                // Both sums live in the transfer and carry over to later waits, so a slow peer
                // cannot use up the full patience anew each time.
                transfer->secondsWaited += waited.count();
                if (transfer->IsSent()) transfer->secondsSilent += waited.count();
            }
        }
    }

    void HoldResults(bool held) override { holding = held; }

    double patienceSeconds = 1;

private:
    static constexpr int WAIT_SLICE_MILLISECONDS = 10;
    static constexpr double MAX_WAIT_SECONDS = 10;  // For a peer that trickles without end.

    std::vector<std::shared_ptr<WebTransfer>> RunningWebTransfers() const {
        std::vector<std::shared_ptr<WebTransfer>> running;
        for (const auto& handle : transfers) {
            const auto transfer = std::dynamic_pointer_cast<WebTransfer>(handle.lock());
            // The cast gives null for a file transfer as well as for a handle that has expired.
            if (transfer && transfer->IsRunning()) running.push_back(transfer);
        }
        return running;
    }

    bool IsWorthWaitingFor(const WebTransfer& transfer) const {
        // With the default patience of 1, a silent peer is given up after about 1 second, and one
        // that keeps sending a little after about 11 in all. Giving up ends only the waiting; the
        // transfer goes on.
        return transfer.IsRunning() && !transfer.IsOver() && transfer.secondsSilent < patienceSeconds &&
               transfer.secondsWaited < patienceSeconds + MAX_WAIT_SECONDS;
    }

    std::shared_ptr<Connections> connections;
    std::vector<std::weak_ptr<Transfer>> transfers;
    bool holding = false;
};

}  // namespace

Request::Request(std::shared_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}

bool Request::IsDone() const {
    return transfer->done;
}

bool Request::Succeeded() const {
    // Only the error text decides; the status is not consulted here.
    return transfer->done && transfer->error.empty();
}

int Request::Status() const {
    return transfer->status;
}

const std::string& Request::Error() const {
    return transfer->error;
}

const std::string& Request::Body() const {
    return transfer->body;
}

std::string Request::TakeBody() {
    // Leaves an empty body behind, so a second call returns nothing, while `BytesReceived` keeps
    // its value.
    return std::exchange(transfer->body, {});
}

std::int64_t Request::BytesReceived() const {
    return transfer->bytesReceived;
}

Request Get(const std::string& url, Options options) {
    return Client::Get().Send(url, std::nullopt, std::move(options));
}

Request PostForm(const std::string& url, const Fields& form, Options options) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        // Names and values are escaped one by one, so an "&" or "=" inside them cannot be taken
        // for a separator: a=1 and b="x&y" give "a=1&b=x%26y".
        body += Escape(name) + '=' + Escape(value);
    }
    options.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return Post(url, std::move(body), std::move(options));
}

Request Post(const std::string& url, std::string body, Options options) {
    // The upload is set even when the body is empty, so this remains a POST.
    return Client::Get().Send(url, std::move(body), std::move(options));
}

Request GetFile(std::filesystem::path path) {
    return Client::Get().Track(std::make_shared<FileTransfer>(std::move(path)));
}

std::string Escape(std::string_view text) {
    if (text.empty()) return {};  // The library takes a length of 0 to mean "measure it".
    // The result is allocated by curl and must be released with `curl_free`.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

void SetPatience(double seconds) {
    // With 0, no transfer is worth waiting for and `WaitUntilIdle` returns after one look.
    Client::Get().patienceSeconds = seconds;
}

}  // namespace Http

std::unique_ptr<Service> StartHttp() {
    return std::make_unique<Http::Client>();
}
