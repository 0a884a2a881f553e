#pragma once

#include <filesystem>
#include <string>

#include "platform/log.h"

/// The settings of the build: one JSON object of texts, under the names of these fields. A setting that the file lacks
/// has the default given here. Tokens, keys and client ids are never written to a log.
struct Settings {
    std::string ApiAuthToken;        ///< "X-AUTH" of the game server.
    std::string RankBoardAuthToken;  ///< "X-AUTH" of the rank-board server.
    std::string AdsAppKey;
    std::string SERVER_CLIENT_ID;  ///< Handed to the sign-in plug-in.

    /// Of the configuration document; {0} stands for the lower-cased channel.
    std::string VersionBootstrapURL = "http://127.0.0.1:47615/s2-version-{0}.json";
    /// The rank-board server, when the configuration document names none.
    std::string DefaultBlockAPI = "http://127.0.0.1:47615/";

    std::string SocialPageURL = "https://social.example/pelgrove";
    std::string StorePageURL = "https://store.example/pelgrove";
    std::string SupportMailAddress = "support@pelgrove.example";

    std::string PluginPackage = "bridge";  ///< The segment after the maker prefix in the plug-ins' root package.
    std::string AdsFill = "rewarded";      ///< Which placeholder ads there are: "rewarded", "all" or "none".
    std::string LogLevel = "info";         ///< "debug", "info", "warning" or "error".

    Log::Level LowestLogLevel() const;

    /// Those of the running `Platform`.
    static const Settings& Current();

    /// Throws `std::runtime_error` with a message that names the file and what is wrong in it.
    static Settings Load(const std::filesystem::path& file);
};
