/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers each request from a script
 * chosen by path. A pool thread enters `Answer`, which calls `Decide` to record the request, wake
 * `AwaitRequests` and run the script, and then turns the reply into a response. A hanging reply
 * keeps its pool thread waiting until `Release` or the destructor. The test's thread and the pool
 * threads share `State`, whose one mutex guards the scripts, the recorded requests and the release
 * count.
 */
#include "support/scripted_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr char HOST[] = "127.0.0.1";
constexpr int THREAD_COUNT = 24;  // Each request that hangs holds one.

/// Valid for this host in every way but one: nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    // The issuer is the subject itself and the signature below is made with the certificate's own
    // key, so a client that verifies finds no authority behind it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour from now, which leaves room for a clock that is slightly
    // off.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, the dates and the public key set
    // above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The TLS context takes references of its own to both, so the local owners may free theirs on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

// Lives on the heap at a fixed address, which the handlers and the listening thread rely on until
// the destructor has joined that thread.
struct ScriptedServer::State {
    Reply Decide(const httplib::Request& incoming) {
        const Request request{incoming.method,
                              incoming.path,
                              incoming.target,
                              {incoming.headers.begin(), incoming.headers.end()},
                              {incoming.params.begin(), incoming.params.end()},
                              incoming.body};
        // Held while the script runs, which is what makes scripts run one at a time and lets them
        // keep state without a lock.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // A waiter cannot go on before this thread gives up the lock, that is, once it hangs below
        // or has its reply. So a `Release` that follows `AwaitRequests` also reaches a hanging
        // request that was just counted.
        arrived.notify_all();
        const auto found = scripts.find(request.path);
        Reply reply = (found == scripts.end() ? otherwise : found->second)(request);
        if (reply.delivery == Reply::Delivery::Hang) {
            // Waiting gives up the mutex, so other requests and `Release` can go on. The count is
            // remembered as the hang begins: with `releases` at 2, the request waits for 3, and
            // earlier releases do not free it.
            released.wait(lock, [this, before = releases] { return stopping || releases != before; });
        }
        return reply;
    }

    void Answer(const httplib::Request& incoming, httplib::Response& response) {
        constexpr char CONTENT_TYPE[] = "application/octet-stream";
        const Reply reply = Decide(incoming);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.delivery != Reply::Delivery::CutOff) return response.set_content(reply.body, CONTENT_TYPE);
        // The full size is announced but half is sent, and returning false drops the connection: a
        // body of 10 bytes promises 10 and delivers 5. The lambda owns a copy of the body because
        // it runs after `Answer` has returned.
        response.set_content_provider(reply.body.size(), CONTENT_TYPE,
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;

    std::recursive_mutex mutex;  // A script may ask the server what it has seen.
    // The `_any` variant is needed because `std::condition_variable` only works with a plain
    // `std::mutex`.
    std::condition_variable_any released;
    std::condition_variable_any arrived;
    std::map<std::string, Script> scripts;
    Script otherwise = [](const Request&) { return Reply::Status(404); };
    std::vector<Request> requests;
    // A count and not a flag, so that nobody has to reset it and later requests can hang again.
    int releases = 0;
    bool stopping = false;
};

ScriptedServer::ScriptedServer(Security security) : state(std::make_unique<State>()) {
    const bool plain = security == Security::Plain;
    state->server = plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *state->server;
    // The server takes ownership of the pool and deletes it when listening ends.
    server.new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
    // One request per connection, so that an idle kept-alive connection does not occupy a pool
    // thread.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    server.set_socket_options([](socket_t) {});  // The default lets tests that run side by side share a port.
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, state.get());
    server.Get(".*", answer).Post(".*", answer);

    // Binding happens here and not on the new thread, so the port is known before the address is
    // built and a failure is thrown to the test.
    const int port = server.bind_to_any_port(HOST);
    if (port < 0) throw std::runtime_error("No free loopback port");
    state->address = std::string(plain ? "http://" : "https://") + HOST + ':' + std::to_string(port);
    // The constructor then waits until the server runs. Stopping a server that is not running yet
    // has no effect, and the destructor's join would then never return.
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

// `stopping` is set before `Release` wakes the hanging requests, so those and any that come later
// finish. Otherwise the join would wait for pool threads that never return.
ScriptedServer::~ScriptedServer() {
    {
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    Release();
    state->server->stop();
    state->thread.join();
}

std::string ScriptedServer::Url(std::string_view path) const {
    return state->address + std::string(path);
}

void ScriptedServer::On(const std::string& path, Script script) {
    const std::lock_guard lock(state->mutex);
    state->scripts[path] = std::move(script);
}

void ScriptedServer::On(const std::string& path, Reply reply) {
    OnEach(path, {std::move(reply)});
}

void ScriptedServer::OnEach(const std::string& path, std::vector<Reply> replies) {
    // The turn lives in the stored script, which `Decide` calls in place without copying it. Two
    // replies A and B give A, B, B: the third call takes min(2, 1) = 1. An empty list makes `at`
    // throw at the first request.
    On(path, [replies = std::move(replies), turn = std::size_t{0}](const Request&) mutable {
        return replies.at(std::min(turn++, replies.size() - 1));
    });
}

void ScriptedServer::Otherwise(Script script) {
    const std::lock_guard lock(state->mutex);
    state->otherwise = std::move(script);
}

void ScriptedServer::Release() {
    const std::lock_guard lock(state->mutex);
    ++state->releases;
    state->released.notify_all();
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

bool ScriptedServer::AwaitRequests(std::size_t count, double seconds) const {
    std::unique_lock lock(state->mutex);
    // Counts all requests since the server started, not just those after this call; on a timeout
    // the result is the condition's last value.
    return state->arrived.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [this, count] { return state->requests.size() >= count; });
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests(std::string_view path) const {
    // Works on a copy, so the filtering needs no lock.
    std::vector<Request> requests = Requests();
    std::erase_if(requests, [&](const Request& request) { return request.path != path; });
    return requests;
}
