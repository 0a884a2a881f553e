#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// An HTTP server on a free loopback port that answers as a test tells it to and remembers what it was asked. A path
/// without a script gets 404.
class ScriptedServer {
public:
    struct Request {
        std::string method;
        std::string path;                            ///< Decoded, with its leading slash and without the query.
        std::string target;                          ///< As sent, with the query.
        std::map<std::string, std::string> headers;  ///< By their names as sent.
        std::map<std::string, std::string> fields;   ///< Of the query and of a form.
        std::string body;                            ///< Unpacked, if it came as gzip.
    };

    struct Reply {
        enum class Delivery {
            Whole,
            Hang,    ///< Says nothing until `Release`, and then answers.
            CutOff,  ///< Promises the whole body, sends half of it and hangs up.
        };

        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        Delivery delivery = Delivery::Whole;

        static Reply Status(int status) { return {.status = status}; }
        static Reply Hang(std::string body = {}) { return {.body = std::move(body), .delivery = Delivery::Hang}; }
        static Reply CutOff(std::string body) { return {.body = std::move(body), .delivery = Delivery::CutOff}; }
        static Reply Redirect(std::string url, int status = 302) {
            return {.status = status, .headers = {{"Location", std::move(url)}}};
        }
    };

    /// Runs on a thread of the server, one at a time.
    using Script = std::function<Reply(const Request&)>;

    enum class Security { Plain, SelfSigned };

    explicit ScriptedServer(Security security = Security::Plain);
    ~ScriptedServer();

    /// The address of `path`, which has its leading slash.
    std::string Url(std::string_view path = "/") const;

    /// Each replaces the path's script. Replies are given in turn, and the last one from then on.
    void On(const std::string& path, Script script);
    void On(const std::string& path, Reply reply);
    void OnEach(const std::string& path, std::vector<Reply> replies);

    /// For every path without a script of its own.
    void Otherwise(Script script);

    /// Lets the requests that hang now have their answers.
    void Release();

    std::vector<Request> Requests() const;
    /// Waits, for at most `seconds` of real time, until `count` requests have come in all told; whether they have.
    /// For requests that hang, which no step of the game waits for.
    bool AwaitRequests(std::size_t count, double seconds = 10) const;
    std::vector<Request> Requests(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};
