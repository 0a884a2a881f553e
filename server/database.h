// A thin layer over SQLite in which values can only be bound, never spliced into a statement.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// The text of a statement; it must be known when the program is compiled.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

class Database {
public:
    using Value = std::variant<int64_t, std::string>;

    struct Row {
        std::vector<Value> cells;
        int64_t Number(size_t column) const { return std::get<int64_t>(cells.at(column)); }
        const std::string& Text(size_t column) const { return std::get<std::string>(cells.at(column)); }
    };

    /// Opens the file, making it and its tables on first use.
    explicit Database(const std::filesystem::path& file);

    /// Runs `work` alone. All that it changed is stored when this returns, and nothing when it throws.
    void Transact(const std::function<void()>& work);

    /// Runs one statement, from within `Transact`.
    std::vector<Row> Run(Sql sql, std::initializer_list<Value> values = {});

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
};
