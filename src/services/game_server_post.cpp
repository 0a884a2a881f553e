#include "services/game_server_post.h"

#include "platform/settings.h"
#include "services/content_fetch.h"

Http::Request PostToGameServer(const std::string& path, const Http::Fields& form) {
    Http::Options options;
    options.headers.emplace_back("X-AUTH", Settings::Current().ApiAuthToken);
    return Http::PostForm(ContentFetch::GameServerAddress() + path, form, options);
}
