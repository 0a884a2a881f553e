/*
 * Reads a tab-separated table from bytes and hands out its cells by row and column name. `Load`
 * cuts the text into lines: a header line fills `fields`, which maps a name to its position, and a
 * row goes into `data` as untrimmed cells. The readers all come down to `ReadString`, which checks
 * row and column and trims the cell; the others convert its result or replace its errors.
 */
#include "core/tab_reader.h"

#include <fmt/core.h>

#include "core/strings.h"

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(WHITE_SPACE);
    return text.substr(first, last - first + 1);
}

/// Calls `visit` with each line; a final line break makes no extra line.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            visit(text);
            return;
        }
        visit(text.substr(0, end));
        // "\r\n" counts as one line break; taken as two, it would add an empty line, and so an
        // empty row, after each real one.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
}

}  // namespace

TabReader TabReader::Load(std::string_view bytes) {
    // With the mark left in place, a first line that begins with "$" or "#" would not be
    // recognised.
    if (bytes.starts_with(BYTE_ORDER_MARK)) bytes.remove_prefix(BYTE_ORDER_MARK.size());
    TabReader reader;
    ForEachLine(bytes, [&reader](std::string_view line) {
        if (line.starts_with('#')) return;
        if (line.starts_with('$')) {
            reader.AddHeader(line);
            return;
        }
        // A blank line is a row too, with a single empty cell, and so counts in the row numbers.
        reader.data.push_back(Strings::Split(line, '\t'));
    });
    return reader;
}

void TabReader::AddHeader(std::string_view line) {
    // The line begins with "$", so trimming shortens just its end: tabs after the last name make
    // no columns. Spaces around the names further in stay part of them.
    std::string_view names = Trim(line);
    names.remove_prefix(1);  // The "$".
    for (std::string& name : Strings::Split(names, '\t')) {
        // The index goes on from the names known so far, so a second "$" line would add columns
        // after those of the first.
        const std::size_t index = fields.size();
        if (!fields.try_emplace(name, index).second) {
            throw TableError(fmt::format("The column \"{}\" is named twice", name));
        }
    }
}

std::string TabReader::ReadString(int row, std::string_view column) const {
    if (row < 0) throw TableError(fmt::format("No row {}", row));
    const auto field = fields.find(column);
    if (field == fields.end()) throw TableError(fmt::format("No column \"{}\"", column));
    // The column is looked up before this, so a misspelt name throws even for a row past the end.
    if (row >= Count()) return {};
    const std::vector<std::string>& cells = data[static_cast<std::size_t>(row)];
    if (field->second >= cells.size()) {
        throw TableError(fmt::format("Row {} is too short for the column \"{}\"", row, column));
    }
    return std::string(Trim(cells[field->second]));
}

std::string TabReader::TryReadString(int row, std::string_view column) const {
    if (!fields.contains(column)) return {};
    return ReadString(row, column);
}

std::string TabReader::ReadLines(int row, std::string_view column) const {
    return Strings::ReplaceAll(ReadString(row, column), "\\n", "\n");
}

std::int64_t TabReader::ReadLong(int row, std::string_view column) const {
    const std::string cell = ReadString(row, column);
    const std::optional<std::int64_t> value = Strings::ParseInt64(cell);
    // An empty cell is an error here, and so is a row past the end, since `ReadString` returns an
    // empty text for it.
    if (!value) throw TableError(fmt::format("Row {}, column \"{}\": \"{}\" is no number", row, column, cell));
    return *value;
}

std::int64_t TabReader::TryReadLong(int row, std::string_view column, std::int64_t fallback) const {
    try {
        return ReadLong(row, column);
    } catch (const TableError&) {
        return fallback;
    }
}
