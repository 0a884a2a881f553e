/*
 * Implements the fixture that talks to a running server over loopback. SetUp starts the server and
 * then logs in a new player, whose id Call fills into later forms. Get and Call both go through
 * BodyOf, which throws on a missing or unsuccessful answer, so the parsers above them see just the
 * bodies of successful replies.
 */
#include "back_end_test.h"

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

// Empty pieces in the middle are kept, but a separator at the end adds none: "a,b," gives two
// pieces.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::string BodyOf(const httplib::Result& reply, const std::string& path) {
    if (!reply || reply->status != 200) throw std::runtime_error("no answer for " + path);
    return reply->body;
}

}  // namespace

void BackEndTest::SetUp() {
    std::signal(SIGPIPE, SIG_IGN);  // The server may hang up on a body that it refuses.
    // Must come before NewPlayer, which already sends a request to it.
    server.emplace(folder);
    player = NewPlayer();
}

httplib::Client BackEndTest::Client() const {
    return httplib::Client("127.0.0.1", server->Port());
}

std::string BackEndTest::Get(const std::string& path) const {
    return BodyOf(Client().Get("/" + path), path);
}

Table BackEndTest::GetTable(const std::string& path) const {
    const auto lines = Split(Get(path), '\n');
    EXPECT_TRUE(lines.at(0).starts_with('$')) << path;
    const auto columns = Split(lines.at(0).substr(1), '\t');
    Table table(lines.size() - 1);
    for (size_t row = 0; row < table.size(); ++row) {
        const auto cells = Split(lines[row + 1], '\t');
        // at() throws when a row has fewer cells than the header. That includes a row whose last
        // cell is empty, because Split drops it.
        for (size_t column = 0; column < columns.size(); ++column) table[row][columns[column]] = cells.at(column);
    }
    return table;
}

Json BackEndTest::Call(const std::string& path, httplib::Params form) const {
    // Each name is filled in by itself and only where the form lacks it, so the id given by
    // UploadScore stays.
    for (const char* field : {"playerId", "player_id", "id"}) {
        if (!form.contains(field)) form.emplace(field, player);
    }
    const char* token = path == RANK_PATH ? LocalServer::RANK_TOKEN : LocalServer::API_TOKEN;
    return Json::parse(BodyOf(Client().Post("/" + path, {{"X-AUTH", token}}, form), path));
}

Json BackEndTest::UploadScore(const std::string& id, int score, const std::string& name) const {
    return Call(
        RANK_PATH,
        {{"game_mode", "classic"}, {"id", id}, {"score", std::to_string(score)}, {"name", name}, {"avatar", "7"}});
}

std::string BackEndTest::ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, not an error.
    text << std::ifstream(file).rdbuf();
    return text.str();
}
