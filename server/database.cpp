/*
 * Keeps one SQLite connection, creates the tables and runs statements with bound values. Transact
 * holds the mutex from BEGIN to COMMIT, while Run takes no lock, so statements belong inside the
 * work given to Transact. Run prepares, binds and steps a statement and copies its rows out. Check
 * turns a failed status into an exception, on which Transact rolls back.
 */
#include "database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

// How long SQLite waits for a lock held by another connection before it reports the database as
// busy.
constexpr int BUSY_TIMEOUT_MS = 2000;

// With a write-ahead log a commit has reached the operating system when it returns, so it outlives the process.
// Days are counted from 1970-01-01 in local time, times in seconds from then.
constexpr const char* SET_UP = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY,
        created TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ')),
        coin INTEGER NOT NULL,
        level INTEGER NOT NULL DEFAULT 1,
        exp INTEGER NOT NULL DEFAULT 0,
        login_award_day INTEGER NOT NULL DEFAULT 0,
        share_day INTEGER NOT NULL DEFAULT 0,
        share_count INTEGER NOT NULL DEFAULT 0,
        ad_free_until INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS accounts (token_hash TEXT PRIMARY KEY, player TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS owned_packs (player TEXT NOT NULL, pack TEXT NOT NULL, PRIMARY KEY (player, pack));
    CREATE TABLE IF NOT EXISTS done_photos (player TEXT NOT NULL, photo TEXT NOT NULL, PRIMARY KEY (player, photo));
    CREATE TABLE IF NOT EXISTS pack_plays (pack TEXT PRIMARY KEY, plays INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        mode TEXT NOT NULL,
        player TEXT NOT NULL,
        score INTEGER NOT NULL,
        name TEXT NOT NULL,
        avatar INTEGER NOT NULL,
        PRIMARY KEY (mode, player));
    COMMIT;
)";

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC means that SQLite does not copy the text, so it must outlive the statement. It
    // does, because the values live until Run has returned.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            // Copied into the row, because SQLite's pointer is only good until the next step.
            row.cells.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        } else {
            // Whatever is not text is read as an integer, so a NULL would arrive as 0.
            row.cells.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Taking ownership before the
    // check lets it be closed and lets Check read its message.
    connection.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    Check(sqlite3_exec(opened, SET_UP, nullptr, nullptr, nullptr));
}

void Database::Transact(const std::function<void()>& work) {
    // The mutex is not recursive, so work must not call Transact again.
    const std::scoped_lock lock(mutex);
    // IMMEDIATE takes the write lock at once, so no other connection can write between what the
    // work reads and what it then stores.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Bypasses Run, which could throw here and replace the exception that is being passed on.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Database::Row> Database::Run(Sql sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
    // Finalizes the statement on every way out, also when binding or stepping throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(status);
    return rows;
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    throw std::runtime_error(std::string("player database: ") + sqlite3_errmsg(connection.get()));
}
