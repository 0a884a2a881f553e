/*
 * Checks the version document in two steps: ReadVersionDocument turns JSON into a checked record
 * or throws, and ApplyVersionDocument puts that record into the global store, choosing addresses
 * by the indices saved in the preferences. Document supplies a complete valid document, and each
 * case changes just the members it is about.
 */
#include "content/start_up_documents.h"

#include <gtest/gtest.h>

#include "content/download_manager.h"
#include "core/global_store.h"
#include "platform/json.h"
#include "platform/prefs_store.h"
#include "services/online_fixture.h"
#include "support/scripted_server.h"

namespace {

using StartUpDocuments::ReadVersionDocument;

// The package's own document, less what each case changes.
JsonValue Document(std::string_view changes = "{}") {
    JsonValue document = JsonValue::Parse(R"({
        "API": "http://a/", "APIGates": ["http://a2/"], "LogServiceAPIs": ["http://log/"],
        "LogServiceCompressSizeThreshold": 1024, "LogServiceCompressRatioThreshold": 0.3, "LogServiceEnable": 1,
        "DownloadURL": "http://d/", "DownloadURLGates": [], "GooglePlayURL": "http://store/",
        "ConfigVersion": "7", "AppVersion": "1.0.0", "RecommendPlaces": ["1", 2]})");
    const JsonValue changed = JsonValue::Parse(changes);
    for (const auto& [key, value] : changed.Members()) {
        // A null in the changes takes the member out, so a case can test a missing member; any
        // other value replaces or adds one.
        if (value.IsNull()) {
            document.Remove(key);
        } else {
            document.Set(key, value);
        }
    }
    return document;
}

TEST(VersionDocumentTest, ReadsEveryMemberAndTheDefaultsOfTheOptionalOnes) {
    const auto read = ReadVersionDocument(Document());
    EXPECT_EQ(read.api, "http://a/");
    EXPECT_EQ(read.apiGates, std::vector<std::string>{"http://a2/"});
    EXPECT_EQ(read.blockApi, std::nullopt);
    EXPECT_EQ(read.logCollectors, std::vector<std::string>{"http://log/"});
    EXPECT_EQ(read.logCompressSizeThreshold, 1024);
    EXPECT_FLOAT_EQ(read.logCompressRatioThreshold, 0.3f);
    EXPECT_TRUE(read.logEnabled);
    EXPECT_EQ(read.downloadUrl, "http://d/");
    EXPECT_EQ(read.configVersion, "7");
    EXPECT_EQ(read.recommendPlaces, (std::vector<std::string>{"1", "2"}));  // Numbers are pack ids too.
    // ExtraBonusTime is absent from the base document, so this is the default.
    EXPECT_EQ(read.extraBonusSeconds, 300);

    const auto full = ReadVersionDocument(Document(R"({"BLOCK_API": "http://rank/", "ExtraBonusTime": 60})"));
    EXPECT_EQ(full.blockApi, "http://rank/");
    EXPECT_EQ(full.extraBonusSeconds, 60);
}

TEST(VersionDocumentTest, RefusesADocumentWholeForAnyBadMember) {
    // Each entry spoils one member of a valid document, so the exception can have no other cause.
    // 1e12 is a proper number but too large for a 32-bit int.
    for (const std::string_view changes : {
             R"({"API": null})",
             R"({"API": 5})",
             R"({"APIGates": "http://a2/"})",
             R"({"LogServiceAPIs": []})",
             R"({"LogServiceEnable": "1"})",
             R"({"LogServiceCompressSizeThreshold": 1e12})",
             R"({"DownloadURLGates": [1]})",
             R"({"RecommendPlaces": [true]})",
             R"({"ExtraBonusTime": "300"})",
             R"({"AppVersion": null})",
         }) {
        EXPECT_THROW(ReadVersionDocument(Document(changes)), JsonError) << changes;
    }
}

class ApplyVersionDocumentTest : public OnlineTest {};

TEST_F(ApplyVersionDocumentTest, EachPassGivesTheGateListsAnewAndTheSavedIndexNamesTheSameAddress) {
    ScriptedServer server;
    // Stands first in both lists, so that the index decides between this address and the server's.
    const std::string dead = "http://127.0.0.1:1/";
    const std::string api = server.Url("/api/");
    const std::string cdn = server.Url("/cdn/");
    const JsonValue document =
        Document(R"({"API": ")" + dead + R"(", "APIGates": [")" + api + R"("], "DownloadURL": ")" + dead +
                 R"(", "DownloadURLGates": [")" + cdn + R"("], "LogServiceAPIs": [")" + server.Url() + R"("]})");
    const auto read = ReadVersionDocument(document);
    StartUpDocuments::ApplyVersionDocument(read);
    // No other gate has been chosen yet, so the main address is used.
    EXPECT_EQ(Store().API, dead);
    // The dead addresses failed, and the services moved on to the second of each list.
    PrefsStore::SetInt("CurAPIGateIndex", 1);
    PrefsStore::SetInt("CurDownloadURLIndex", 1);

    // Applying the same record again must build the lists anew: if the main address were added to
    // the old list, a second pass would hold more than two entries and index 1 could name a
    // different address.
    for (int pass = 2; pass <= 3; ++pass) {
        StartUpDocuments::ApplyVersionDocument(read);
        EXPECT_EQ(Store().APIGates, (std::vector<std::string>{dead, api})) << "pass " << pass;
        EXPECT_EQ(Store().DownloadURLGates, (std::vector<std::string>{dead, cdn})) << "pass " << pass;
        EXPECT_EQ(Store().API, api) << "pass " << pass;
        EXPECT_EQ(Store().DownloadURL, cdn) << "pass " << pass;
        DownloadManager::Instance->SwitchGate();  // From the last back to the first: the dead one again.
        EXPECT_EQ(Store().DownloadURL, dead) << "pass " << pass;
        // The switch moved back to the first address, so index 1 is saved again for the next pass,
        // which expects the second.
        PrefsStore::SetInt("CurDownloadURLIndex", 1);
    }
}

}  // namespace
