/*
 * Fetches http and https addresses with libcurl, on a network thread that each `Connections` runs.
 * A `WebTransfer` builds a `Wire` on the main thread and hands it over through `Open`; `Run`
 * carries out such commands, drives the transfers and gives ended ones to `Finish`, which records
 * the outcome or follows a redirect. The callbacks store what arrives under the wire's mutex, and
 * `Sync` copies it to the main thread's side. While the thread runs, only it touches `multi` and
 * `open`, apart from waking it, so closing goes through the command queue as well.
 */
#include "platform/detail/web_transfer.h"

#include <fmt/core.h>

#include <chrono>
#include <utility>

#include "platform/device.h"

namespace Http {
namespace {

constexpr std::size_t MAX_BODY_BYTES = 64 << 20;
constexpr int MAX_REDIRECTS = 8;
constexpr long RECEIVE_BUFFER_BYTES = 512 << 10;
constexpr int POLL_MILLISECONDS = 1000;  // The thread wakes for any traffic or command before that.
constexpr int FIRST_REDIRECT_STATUS = 300;
constexpr char OFFLINE[] = "No internet connection";

struct Address {
    std::string scheme;
    std::string host;
    std::string port;

    // The port is filled in even where the address leaves it out, so an https address without a
    // port and one with port 443 have the same origin.
    std::string Origin() const { return fmt::format("{}://{}:{}", scheme, host, port); }
    bool IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
};

/// Nothing unless it is an http or https address.
std::optional<Address> ParseAddress(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // `c_str()` would end at a zero byte and leave the rest unchecked. Without flags, libcurl also
    // rejects an address that has no scheme.
    if (url.find('\0') != url.npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0)) return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        // libcurl allocates each part, so it must be freed with `curl_free`; a part that is
        // missing stays null.
        const std::unique_ptr<char, decltype(&curl_free)> cleanUp(text, curl_free);
        return std::string(text ? text : "");
    };
    Address address{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT)};
    if (address.scheme != "http" && address.scheme != "https") return std::nullopt;
    return address;
}

/// Content paths may hold spaces, which an address cannot.
std::string EscapeSpaces(std::string url) {
    for (std::size_t at = 0; (at = url.find(' ', at)) != url.npos;) url.replace(at, 1, "%20");
    return url;
}

}  // namespace

/// A transfer as the network thread sees it. Until it is opened only the main thread touches it; after that the
/// handle and the redirect state are the network thread's, and the outcome is shared under `mutex`.
struct Wire {
    // Present means a POST, even if it is empty. libcurl keeps a pointer to these bytes, so they
    // must not change while `easy` exists.
    std::optional<std::string> upload;
    Fields headers;
    std::string userAgent;
    // Where the current request goes; `Finish` compares a redirect's target with it.
    std::string origin;
    int redirects = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;

    std::mutex mutex;
    int status = 0;
    std::int64_t bytesReceived = 0;
    std::string body;
    std::string error;
    bool over = false;
    bool heard = false;  ///< The peer said something since the main thread last looked.
    bool sent = false;   ///< The whole request is out, so that any wait from now on is the peer's.

    ~Wire() { Release(); }

    /// A handle for `url`, not yet opened; or the reason why there can be none.
    std::optional<std::string> Build(const std::string& url) {
        // Expects `easy` and `headerList` to be null, as they are at first and after `Release`. A
        // refusal may leave part of the header list behind, which the caller has to release.
        const std::optional<Address> address = ParseAddress(url);
        if (!address) return "Not an http or https address";
        origin = address->Origin();
        for (const auto& [name, value] : headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // A line break in a value would let the rest of it go out as a header of its own.
            if (line.find_first_of("\r\n") != line.npos) return "A request header holds a line break";
            headerList = curl_slist_append(headerList, line.c_str());
        }
        headerList = curl_slist_append(headerList, "Expect:");  // Or a large body would wait for the go-ahead.

        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
        // Stops a reply whose announced length is over the limit before its body arrives. `OnBody`
        // catches those that announce none or grow when unpacked.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE, static_cast<long>(MAX_BODY_BYTES));
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name server.
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Without this libcurl would not call `OnProgress`.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        if (address->IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (upload) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, upload->data());
        }
        return std::nullopt;
    }

    /// The handle goes; it must not be in the connections' set.
    void Release() {
        // The handle goes first because it still points to the header list. The exchanged nulls
        // make a second call harmless.
        curl_easy_cleanup(std::exchange(easy, nullptr));
        curl_slist_free_all(std::exchange(headerList, nullptr));
    }

    // An empty reason means success. Reason and flag are set under one lock, so `Sync` cannot see
    // the end without its error.
    void End(std::string reason = {}) {
        Release();
        const std::lock_guard lock(mutex);
        error = std::move(reason);
        over = true;
    }

    // The headers themselves are not kept; their arrival shows that the peer is alive. Returning
    // anything but `count` would abort the transfer.
    static std::size_t OnHeader(char*, std::size_t, std::size_t count, void* self) {
        auto& wire = *static_cast<Wire*>(self);
        const std::lock_guard lock(wire.mutex);
        wire.heard = true;
        return count;
    }

    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) {
        auto& wire = *static_cast<Wire*>(self);
        long requestBytes = 0;
        curl_easy_getinfo(wire.easy, CURLINFO_REQUEST_SIZE, &requestBytes);
        // Without an upload both counts are zero and the size of the request decides alone. With
        // 100 bytes to upload, 60 sent is not enough.
        if (requestBytes > 0 && uploaded >= uploadTotal) {
            const std::lock_guard lock(wire.mutex);
            wire.sent = true;
        }
        return 0;
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& wire = *static_cast<Wire*>(self);
        const std::lock_guard lock(wire.mutex);
        // This ends the transfer with `CURLE_WRITE_ERROR`, which `Finish` reports as a reply that
        // is too large.
        if (wire.body.size() + count > MAX_BODY_BYTES) return CURL_WRITEFUNC_ERROR;
        wire.body.append(bytes, count);
        wire.bytesReceived += static_cast<std::int64_t>(count);
        wire.heard = true;
        return count;
    }
};

Connections::Connections() {
    // A static, so that libcurl is set up once per process, however many `Connections` are made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Started last, since `Run` uses `multi` at once.
    thread = std::thread([this] { Run(); });
}

Connections::~Connections() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    // Interrupts the poll, which could otherwise hold up the join for as long as a second.
    curl_multi_wakeup(multi);
    thread.join();
    // The thread has ended, so `open` may be touched here. Wires whose opening was still queued
    // are not in it; they free their handles in their own destructor.
    for (auto& [easy, wire] : open) {
        curl_multi_remove_handle(multi, easy);
        wire->Release();
    }
    curl_multi_cleanup(multi);
}

void Connections::Open(std::shared_ptr<Wire> wire) {
    {
        const std::lock_guard lock(mutex);
        // The command shares ownership of the wire, so it lives on even if its `WebTransfer` goes
        // first.
        commands.emplace_back([this, wire = std::move(wire)] {
            curl_multi_add_handle(multi, wire->easy);
            open.emplace(wire->easy, wire);
        });
    }
    curl_multi_wakeup(multi);
}

void Connections::Close(std::shared_ptr<Wire> wire) {
    {
        const std::lock_guard lock(mutex);
        commands.emplace_back([this, wire = std::move(wire)] {
            // The transfer may have ended in the meantime, which leaves nothing to close. Commands
            // run in order, so the opening has been carried out by now.
            if (!wire->easy || open.erase(wire->easy) == 0) return;
            curl_multi_remove_handle(multi, wire->easy);
            wire->Release();
        });
    }
    curl_multi_wakeup(multi);
}

void Connections::WaitForTraffic(int milliseconds) {
    std::unique_lock lock(mutex);
    // Counting tells a new round of `Run` from a spurious wake-up. Rounds that ended before the
    // call do not count.
    const std::uint64_t seen = trafficCount;
    traffic.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return trafficCount != seen; });
}

void Connections::Run() {
    std::vector<std::function<void()>> due;
    while (true) {
        {
            const std::lock_guard lock(mutex);
            if (stopping) return;
            // Swapped out so that the commands run without the lock, and `Open` and `Close` do not
            // wait for them.
            due.swap(commands);
        }
        for (const auto& command : due) command();
        due.clear();
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            // Both values are copied into the call, as removing the handle makes `message`
            // invalid.
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
        {
            const std::lock_guard lock(mutex);
            ++trafficCount;
        }
        traffic.notify_all();
        // A wake-up sent before this call is remembered and ends it at once, so a command queued
        // meanwhile is not delayed.
        curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
}

void Connections::Finish(CURL* easy, CURLcode result) {
    const auto found = open.find(easy);
    if (found == open.end()) return;
    // Keeps the wire alive once the set has let go of it.
    const std::shared_ptr<Wire> wire = found->second;
    open.erase(found);
    curl_multi_remove_handle(multi, easy);

    long code = 0;
    const char* redirect = nullptr;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirect);
    const int status = static_cast<int>(code);
    // The text belongs to the handle, which is released before the target is used.
    const std::optional<std::string> target = redirect ? std::optional<std::string>(redirect) : std::nullopt;
    {
        const std::lock_guard lock(wire->mutex);
        wire->status = status;
    }
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return wire->End("The reply is too large");
    if (result != CURLE_OK) return wire->End(curl_easy_strerror(result));
    if (!target) {
        // Only the error is set, so a 404 gives "HTTP status 404" while the status and any body
        // stay available.
        if (status >= FIRST_REDIRECT_STATUS) return wire->End(fmt::format("HTTP status {}", status));
        return wire->End();
    }

    // Followed here because the library would send our headers on to whichever host it is pointed at.
    wire->Release();
    // Eight redirects are followed; the ninth ends the transfer.
    if (++wire->redirects > MAX_REDIRECTS) return wire->End("Too many redirects");
    // These two statuses ask for the same request again, body included. After any other redirect
    // the request goes on without its upload, as a GET.
    const bool keepsMethod = status == 307 || status == 308;
    if (!keepsMethod) wire->upload.reset();
    // A target that does not parse skips these checks and is refused by `Build` below. A change of
    // scheme or port counts as another origin too.
    if (const std::optional<Address> address = ParseAddress(*target); address && address->Origin() != wire->origin) {
        if (wire->upload) return wire->End("Refused to post to another host");
        if (wire->origin.starts_with("https:") && address->scheme == "http") {
            return wire->End("Refused a redirect out of https");
        }
        // They may hold credentials meant for the first origin. They stay gone for later
        // redirects, even one that leads back.
        wire->headers.clear();
    }
    {
        const std::lock_guard lock(wire->mutex);
        // Drops what the redirecting reply left, so that the outcome is the last reply's alone.
        wire->status = 0;
        wire->bytesReceived = 0;
        wire->body.clear();
        wire->sent = false;
    }
    if (std::optional<std::string> refused = wire->Build(*target)) return wire->End(std::move(*refused));
    // Added directly, without a command, because this already runs on the network thread.
    curl_multi_add_handle(multi, wire->easy);
    open.emplace(wire->easy, wire);
}

WebTransfer::WebTransfer(std::shared_ptr<Connections> connections, const std::string& url,
                         std::optional<std::string> upload, Options options)
    : connections(std::move(connections)), wire(std::make_shared<Wire>()), options(std::move(options)) {
    wire->upload = std::move(upload);
    // Read from the member, as the parameter has been moved from.
    wire->headers = this->options.headers;
    wire->userAgent = "Pelgrove/" + Device::VersionName();
    const std::string escaped = EscapeSpaces(url);
    if (!ParseAddress(escaped)) {
        // Failures here leave `running` false, so the first `Advance` reports the end.
        error = "Not an http or https address";
    } else if (!Device::IsOnline()) {
        error = OFFLINE;
    } else if (std::optional<std::string> refused = wire->Build(escaped)) {
        wire->Release();
        error = std::move(*refused);
    } else {
        running = true;
        this->connections->Open(wire);
    }
}

WebTransfer::~WebTransfer() {
    if (running) connections->Close(wire);
}

void WebTransfer::Sync(bool held) {
    const std::lock_guard lock(wire->mutex);
    if (std::exchange(wire->heard, false)) secondsSilent = 0;
    sent = wire->sent;
    over = wire->over;
    // While held, only the flags above are taken in. The outcome waits in the wire for a later
    // call.
    if (held) return;
    status = wire->status;
    bytesReceived = wire->bytesReceived;
    if (running && over) {
        // Moving is possible because the network thread adds nothing more once the wire is over.
        body = std::move(wire->body);
        error = wire->error;
        running = false;
    }
}

bool WebTransfer::Advance(double seconds, bool look) {
    // Comes before the checks below, so a reply that has already arrived wins over a timeout in
    // the same step.
    if (look) Sync();
    secondsRunning += seconds;
    if (running && !Device::IsOnline()) Fail(OFFLINE);
    // A limit of zero or less means none. With a limit of 10 and steps of 0.5 seconds, the 20th
    // step fails.
    if (running && options.timeoutSeconds > 0 && secondsRunning >= options.timeoutSeconds) Fail("Request timeout");
    return !running;
}

void WebTransfer::Fail(std::string reason) {
    error = std::move(reason);
    if (running) connections->Close(wire);
    // Also keeps a later `Sync` from replacing this error with the wire's.
    running = false;
}

}  // namespace Http
