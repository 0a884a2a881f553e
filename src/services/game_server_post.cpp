/*
 * Posts forms to the game server with its token, either as a request handed to the caller or as a
 * report that looks after itself. Each queued Pump call holds the report's shared pointer, so the
 * report lives while another look is queued and goes when Pump returns without posting one.
 */
#include "services/game_server_post.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/per_run.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/settings.h"
#include "services/content_fetch.h"

Http::Request PostToGameServer(const std::string& path, const Http::Fields& form) {
    Http::Options options;
    options.headers.emplace_back("X-AUTH", Settings::Current().ApiAuthToken);
    return Http::PostForm(ContentFetch::GameServerAddress() + path, form, options);
}

namespace {

constexpr int REPORT_TRIES = 10;
constexpr auto REPORT_RETRY = std::chrono::seconds(20);

struct Report {
    std::string path;
    Http::Fields form;
    std::optional<Http::Request> request;
    int tries = 0;
    // Starts at the clock's epoch, so the first try is not delayed.
    std::chrono::steady_clock::time_point notBefore;
};

/// Looks at the report once a frame, from the main thread's queue, until it has gone through or run out of tries.
void Pump(std::shared_ptr<Report> report) {
    if (!report->request) {
        if (std::chrono::steady_clock::now() >= report->notBefore) {
            // The address is looked up again for each try, so a retry follows a change of server
            // made in the meantime.
            report->request.emplace(PostToGameServer(report->path, report->form));
            ++report->tries;
        }
    } else if (report->request->IsDone()) {
        // Any status but 0 ends the report, an HTTP error such as 500 included.
        if (report->request->Status() != 0) return;
        report->request.reset();
        if (report->tries >= REPORT_TRIES) {
            Log::Warning("{} could not be reported", report->path);
            return;
        }
        report->notBefore = std::chrono::steady_clock::now() + REPORT_RETRY;
    }
    MainQueue::Post([report] { Pump(report); });
}

}  // namespace

void ReportToGameServer(const std::string& path, const Http::Fields& form) {
    auto report = std::make_shared<Report>();
    report->path = path;
    report->form = form;
    Pump(std::move(report));
}
