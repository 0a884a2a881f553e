#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Web requests, advanced once a frame. Only http and https addresses are followed, certificates are checked, headers
/// stay with the host that they were meant for, and a body has at most 64 MiB. Main thread only.
namespace Http {

/// Names and values, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct Options {
    Fields headers;
    double timeoutSeconds = 30;  ///< On the game's clock; 0 for no limit.
};

class Transfer;

/// A request under way, to be asked each frame whether it is done. It is never done in the frame that made it, and
/// dropping it cancels the transfer.
class [[nodiscard]] Request {
public:
    explicit Request(std::shared_ptr<Transfer> transfer);
    Request(Request&&) noexcept = default;
    Request& operator=(Request&&) noexcept = default;

    bool IsDone() const;

    /// Done, with the whole body and no error status.
    bool Succeeded() const;

    /// 0 without a reply; 200 for a file that was read.
    int Status() const;

    /// Why it failed; empty unless it has.
    const std::string& Error() const;

    /// Whole once the request is done.
    const std::string& Body() const;
    std::string TakeBody();

    std::int64_t BytesReceived() const;

private:
    std::shared_ptr<Transfer> transfer;
};

Request Get(const std::string& url, Options options = {});

/// Posts the fields as a URL-encoded form.
Request PostForm(const std::string& url, const Fields& form, Options options = {});

/// Posts the bytes as they are; their "Content-Type" is one of the headers.
Request Post(const std::string& url, std::string body, Options options = {});

/// Reads a local file on a worker thread. No address leads to a file: this is the only way.
Request GetFile(std::filesystem::path path);

/// Percent-encodes all but the unreserved characters.
std::string Escape(std::string_view text);

/// How long, in real time, `Platform::WaitUntilIdle` waits for a peer that says nothing. One second unless set.
void SetPatience(double seconds);

}  // namespace Http
