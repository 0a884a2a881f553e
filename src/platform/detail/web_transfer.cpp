#include "platform/detail/web_transfer.h"

#include <fmt/core.h>

#include <utility>

#include "platform/device.h"

namespace Http {
namespace {

constexpr std::size_t MAX_BODY_BYTES = 64 << 20;
constexpr int MAX_REDIRECTS = 8;
constexpr long RECEIVE_BUFFER_BYTES = 512 << 10;  // A frame reads each socket only so often.
constexpr int FIRST_REDIRECT_STATUS = 300;
constexpr char OFFLINE[] = "No internet connection";

struct Address {
    std::string scheme;
    std::string host;
    std::string port;

    std::string Origin() const { return fmt::format("{}://{}:{}", scheme, host, port); }
    bool IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
};

/// Nothing unless it is an http or https address.
std::optional<Address> ParseAddress(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (url.find('\0') != url.npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0)) return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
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

Connections::Connections() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

Connections::~Connections() {
    curl_multi_cleanup(multi);
}

void Connections::Pump() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        WebTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->OnFinished(message->data.result);
    }
}

void Connections::WaitForTraffic(int milliseconds) {
    curl_multi_poll(multi, nullptr, 0, milliseconds, nullptr);
}

WebTransfer::WebTransfer(std::shared_ptr<Connections> connections, const std::string& url,
                         std::optional<std::string> upload, Options options)
    : connections(std::move(connections)), upload(std::move(upload)), options(std::move(options)) {
    Start(EscapeSpaces(url));
}

WebTransfer::~WebTransfer() {
    Stop();
}

bool WebTransfer::Advance(double seconds) {
    secondsRunning += seconds;
    if (IsRunning() && !Device::IsOnline()) Fail(OFFLINE);
    if (IsRunning() && options.timeoutSeconds > 0 && secondsRunning >= options.timeoutSeconds) Fail("Request timeout");
    return !IsRunning();
}

void WebTransfer::Start(const std::string& url) {
    const std::optional<Address> address = ParseAddress(url);
    if (!address) return Fail("Not an http or https address");
    if (!Device::IsOnline()) return Fail(OFFLINE);
    origin = address->Origin();

    for (const auto& [name, value] : options.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        if (line.find_first_of("\r\n") != line.npos) return Fail("A request header holds a line break");
        headers = curl_slist_append(headers, line.c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // Or a large body would wait for the server's go-ahead.

    easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, ("Pelgrove/" + Device::VersionName()).c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE, static_cast<long>(MAX_BODY_BYTES));
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name server.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (address->IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (upload) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, upload->data());
    }
    curl_multi_add_handle(connections->Handle(), easy);
}

void WebTransfer::OnFinished(CURLcode result) {
    long code = 0;
    const char* target = nullptr;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
    status = static_cast<int>(code);

    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return Fail("The reply is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    if (target) return Follow(target);
    if (status >= FIRST_REDIRECT_STATUS) return Fail(fmt::format("HTTP status {}", status));
    Stop();
}

/// Done here because the library would send our headers on to whichever host it is pointed at.
void WebTransfer::Follow(const std::string& url) {
    Stop();
    if (++redirects > MAX_REDIRECTS) return Fail("Too many redirects");
    const bool keepsMethod = status == 307 || status == 308;
    if (!keepsMethod) upload.reset();

    if (const std::optional<Address> address = ParseAddress(url); address && address->Origin() != origin) {
        if (upload) return Fail("Refused to post to another host");
        if (origin.starts_with("https:") && address->scheme == "http") return Fail("Refused a redirect out of https");
        options.headers.clear();
    }
    status = 0;
    bytesReceived = 0;
    body.clear();
    Start(url);
}

void WebTransfer::Stop() {
    if (easy) curl_multi_remove_handle(connections->Handle(), easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(std::exchange(headers, nullptr));
}

void WebTransfer::Fail(std::string reason) {
    error = std::move(reason);
    Stop();
}

std::size_t WebTransfer::OnHeader(char*, std::size_t, std::size_t count, void* self) {
    static_cast<WebTransfer*>(self)->secondsSilent = 0;
    return count;
}

std::size_t WebTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    if (transfer.body.size() + count > MAX_BODY_BYTES) return CURL_WRITEFUNC_ERROR;
    transfer.body.append(bytes, count);
    transfer.bytesReceived += count;
    transfer.secondsSilent = 0;
    return count;
}

}  // namespace Http
