/*
 * Answers the game's HTTP requests on the loopback address. Serve binds the port, installs the
 * handlers, reports the base address and then blocks while it accepts connections. The pre-routing
 * handler answers GET requests through ServeContent and turns away POST requests to unknown paths.
 * The others reach ServeCall or the collector, which read the body under their own limits, and
 * ServeCall checks the token before it hands the form to Answer. The workers share one BackEnd:
 * its database and collector lock for themselves, and the rest is only read.
 */
#include "http_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <cstring>
#include <fstream>
#include <optional>

#include "endpoints.h"
#include "live_content.h"
#include "secrets.h"

namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

constexpr const char* HOST = "127.0.0.1";
constexpr size_t WORKER_THREADS = 8;
constexpr size_t MAX_CALL_BYTES = 64 << 10;
constexpr size_t MAX_BATCH_BYTES = 512 << 10;  // The game's largest batch is 102,400 characters and one event.
constexpr size_t FILE_CHUNK_BYTES = 64 << 10;

constexpr int BAD_REQUEST = 400, UNAUTHORIZED = 401, NOT_FOUND = 404, TOO_LARGE = 413, SERVER_ERROR = 500;
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* TABLE_TYPE = "text/plain; charset=utf-8";

struct Route {
    Endpoint endpoint;
    // Points to the BackEnd member that holds the token for this route. Only the rank board's
    // route names another than apiToken.
    std::string BackEnd::*token = &BackEnd::apiToken;
};

const std::string COLLECTOR_PATH = "/log_event";
const std::map<std::string, Route> ROUTES = {
    {"/v1/misc/ping", {Ping}},
    {"/v2/user/login", {Login}},
    {"/v2/user/google_bind", {BindGoogle}},
    {"/v2/user/apple_unbind", {UnbindApple}},
    {"/v1/user/progress_sync", {SyncProgress}},
    {"/v1/photo/query_pack", {QueryPack}},
    {"/v1/photo/buy", {BuyPack}},
    {"/v1/photo/mark_done", {MarkDone}},
    {"/v1/photo/query_photo_hashes", {QueryPhotoHashes}},
    {"/v1/award/add_exp", {AddExp}},
    {"/v2/award/photo_done", {AwardPhotoDone}},
    {"/v2/award/levelup", {AwardLevelUp}},
    {"/v1/award/watch_ad", {AwardWatchedAd}},
    {"/v1/award/share", {AwardShare}},
    {"/v1/award/daily_award", {AwardLogin}},
    {"/v1/award/daily_award_ads", {AwardLoginAfterAd}},
    {"/v2/award/extra_bonus", {SpinWheel}},
    {"/v1/award/temp_remove_ads", {QueryAdFreeTime}},
    {"/v1/upload_rank_board_score", {UploadScore, &BackEnd::rankToken}},
};

/// The library's own limit sees only the declared length, not a chunked body nor what gzip unpacks to.
std::optional<std::string> ReadBody(const ContentReader& reader, size_t maxBytes, Response& response) {
    std::string body;
    bool fits = true;
    const bool complete = reader([&](const char* bytes, size_t count) {
        // Returning false stops the reader. With 65,000 bytes held, a further 1,000 would pass the
        // 65,536 of a call, so they are not appended.
        fits = body.size() + count <= maxBytes;
        if (fits) body.append(bytes, count);
        return fits;
    });
    if (complete) return body;
    // Tells a body that is too large, by this limit or by the library's own, from one that broke
    // off or could not be decoded.
    response.status = !fits || response.status == TOO_LARGE ? TOO_LARGE : BAD_REQUEST;
    return {};
}

void ServeCall(BackEnd& backEnd, const Request& request, Response& response, const ContentReader& reader) {
    const auto body = ReadBody(reader, MAX_CALL_BYTES, response);
    if (!body) return;
    // The path is sure to be found, because the pre-routing handler lets only exact keys of ROUTES
    // and the collector's path through.
    const Route& route = ROUTES.at(request.path);
    if (!SameSecret(request.get_header_value("X-AUTH"), backEnd.*route.token)) {
        response.status = UNAUTHORIZED;
        return;
    }
    // The call refers to the body instead of copying it, so the body must outlive it. The form
    // starts empty and is filled by the next line.
    Call call{backEnd.database, backEnd.catalog, Moment::Now(), *body};
    httplib::detail::parse_query_text(*body, call.form);
    response.set_content(Answer(route.endpoint, call), JSON_TYPE);
}

void ServeFile(const std::filesystem::path& path, Response& response) {
    const char* type = path.extension() == ".jpg" ? "image/jpeg" : path.extension() == ".json" ? JSON_TYPE : TABLE_TYPE;
    // Shared, because the library calls the provider after this function has returned, and the
    // stream must still be open then.
    const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    response.set_content_provider(file_size(path), type, [file](size_t, size_t, httplib::DataSink& sink) {
        char chunk[FILE_CHUNK_BYTES];
        // Reads on from where the last chunk ended and ignores the offset it is given. That works
        // because the pre-routing handler has cleared the byte ranges, so sending starts at the
        // first byte.
        const auto count = file->read(chunk, sizeof chunk).gcount();
        return count > 0 && sink.write(chunk, count);
    });
}

void ServeContent(BackEnd& backEnd, const std::string& baseAddress, const std::string& path, Response& response) {
    // Tested before the catalog's files, because a baked document lies under this path too and its
    // addresses must be replaced before it is sent.
    if (path == VERSION_DOCUMENT_PATH) {
        response.set_content(VersionDocument(backEnd.catalog, baseAddress), JSON_TYPE);
    } else if (path == POPULARITY_PATH) {
        response.set_content(PopularityTable(backEnd.database), TABLE_TYPE);
    } else if (const auto month = DailyTableMonth(path)) {
        response.set_content(DailyTable(backEnd.catalog, *month), TABLE_TYPE);
    } else if (backEnd.catalog.files.contains(path)) {
        ServeFile(backEnd.catalog.folder / path, response);
    } else {
        response.status = NOT_FOUND;
    }
}

// The handlers keep references to backEnd and baseAddress, so both must live as long as the server
// runs.
void AddRoutes(httplib::Server& server, BackEnd& backEnd, const std::string& baseAddress) {
    // Whatever has no route is answered here, before the library would read its body without a limit.
    server.set_pre_routing_handler([&](const Request& request, Response& response) {
        using enum httplib::Server::HandlerResponse;
        // Files are always sent whole: the library would follow a byte range without checking it.
        const_cast<Request&>(request).ranges.clear();
        // The leading slash is cut off, since the paths in the catalog are relative to the content
        // folder.
        if (request.method == "GET" && request.path.starts_with('/')) {
            ServeContent(backEnd, baseAddress, request.path.substr(1), response);
        } else if (request.method != "POST" || !(ROUTES.contains(request.path) || request.path == COLLECTOR_PATH)) {
            response.status = NOT_FOUND;
        } else if (request.is_multipart_form_data()) {
            response.status = BAD_REQUEST;
        } else {
            // Hands the request on to the POST handlers below.
            return Unhandled;
        }
        return Handled;
    });
    for (const auto& [path, route] : ROUTES) {
        server.Post(path, [&](const Request& request, Response& response, const ContentReader& reader) {
            ServeCall(backEnd, request, response, reader);
        });
    }
    server.Post(COLLECTOR_PATH, [&](const Request&, Response& response, const ContentReader& reader) {
        if (auto batch = ReadBody(reader, MAX_BATCH_BYTES, response)) backEnd.collector.Store(std::move(*batch));
    });
    // Failures such as a database error or an unwritable event log end up here. A Refusal does
    // not, since Answer has already made a reply of it. The reason is printed, and the client sees
    // only the status.
    server.set_exception_handler([](const Request&, Response& response, std::exception_ptr failure) {
        response.status = SERVER_ERROR;
        try {
            std::rethrow_exception(std::move(failure));
        } catch (const std::exception& error) {
            fmt::print(stderr, "pelgrove-server: {}\n", error.what());
        }
    });
}

/// Answers with the port that was taken.
int Bind(httplib::Server& server, int port) {
    // Shared with the callback, which the server keeps after this function has returned.
    const auto listener = std::make_shared<int>(-1);
    // The library's default options would let two servers share a port.
    server.set_socket_options([listener](int socket) {
        const int yes = 1;
        // Lets a restarted server take its port again while old connections are still winding
        // down.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    // For port 0 the system picks the port, so the result and not the argument must go into the
    // base address.
    const int bound = port == 0 ? server.bind_to_any_port(HOST) : server.bind_to_port(HOST, port) ? port : -1;
    if (bound < 0) {
        const char* reason = errno == EADDRINUSE ? "the port is taken; is Pelgrove already running?" : strerror(errno);
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", HOST, port, reason));
    }
    // The library's queue holds five connections; the game opens more at once, and each one dropped waits a second.
    listen(*listener, SOMAXCONN);
    return bound;
}

}  // namespace

void Serve(BackEnd& backEnd, int port, const std::function<void(const std::string&)>& onReady) {
    httplib::Server server;
    // The library takes ownership of the pool and deletes it.
    server.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    server.set_keep_alive_max_count(1);  // An idle connection would hold a worker.
    server.set_tcp_nodelay(true);
    // The larger of the two body limits, because it applies to the whole server. ReadBody enforces
    // the smaller one for calls.
    server.set_payload_max_length(MAX_BATCH_BYTES);

    const std::string baseAddress = fmt::format("http://{}:{}/", HOST, Bind(server, port));
    AddRoutes(server, backEnd, baseAddress);
    // The socket is already listening, so a client that connects as soon as it learns the address
    // waits in the queue until accepting starts.
    onReady(baseAddress);
    if (!server.listen_after_bind()) throw std::runtime_error("cannot accept connections any more");
}
