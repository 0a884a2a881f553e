#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A table that is malformed, or that lacks what was asked of it.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tab-separated table: a line that begins with "#" is a comment, one that begins with "$" names the columns, and
/// every other line is a row. Cells are trimmed as they are read. Failures throw `TableError`.
class TabReader {
public:
    static TabReader Load(std::string_view bytes);

    int Count() const { return static_cast<int>(data.size()); }

    /// Empty for a row past the end. An unknown column, or a row too short for it, is an error.
    std::string ReadString(int row, std::string_view column) const;
    /// Empty for an unknown column too.
    std::string TryReadString(int row, std::string_view column) const;
    /// `ReadString`, with a line break for every backslash followed by "n".
    std::string ReadLines(int row, std::string_view column) const;

    std::int64_t ReadLong(int row, std::string_view column) const;
    /// The low 32 bits of `ReadLong`.
    int ReadInt(int row, std::string_view column) const { return static_cast<int>(ReadLong(row, column)); }
    /// `fallback` in place of any error.
    std::int64_t TryReadLong(int row, std::string_view column, std::int64_t fallback) const;

private:
    void AddHeader(std::string_view line);

    std::map<std::string, std::size_t, std::less<>> fields;
    std::vector<std::vector<std::string>> data;
};
