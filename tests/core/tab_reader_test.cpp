/*
 * Feeds small tables to TabReader and checks how lines become rows, how cells are found by row and
 * column name, and which input throws TableError. Where a Read call throws for a missing column,
 * its TryRead twin gives an empty text or the caller's default.
 */
#include "core/tab_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(TabReaderTest, ClassifiesLinesByTheirFirstCharacter) {
    // "\r\n", "\n" and a lone "\r" each end a line. The four rows are "before", "spaced", the
    // empty line and "last"; the comment and the header are not counted.
    const TabReader table = TabReader::Load(
        "\xEF\xBB\xBF"
        "before\t1\r\n"
        "# a comment\n"
        "$key\tgroup\t\n"
        "  spaced  \t 42 \r"
        "\r"
        "last\t7\n");
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.ReadString(0, "key"), "before");  // Rows before the header count, and the mark is no text.
    EXPECT_EQ(table.ReadString(1, "key"), "spaced");
    EXPECT_EQ(table.ReadLong(1, "group"), 42);
    EXPECT_EQ(table.ReadString(2, "key"), "");  // An empty line is a row of one empty cell.
    EXPECT_THROW(table.ReadString(2, "group"), TableError);
    EXPECT_EQ(table.TryReadLong(2, "group", 7), 7);
    EXPECT_EQ(table.ReadString(4, "key"), "");  // Past the end.
    // Past the end a text reads as empty, but there is no number to give; a negative row throws
    // even for text.
    EXPECT_THROW(table.ReadLong(4, "key"), TableError);
    EXPECT_THROW(table.ReadString(-1, "key"), TableError);
    EXPECT_THROW(table.ReadString(0, "english"), TableError);
    EXPECT_EQ(table.TryReadString(0, "english"), "");
    EXPECT_EQ(table.TryReadLong(3, "english", 5), 5);
}

TEST(TabReaderTest, RefusesAColumnNamedTwiceAndBadNumbers) {
    EXPECT_THROW(TabReader::Load("$english\tkey\tenglish\n"), TableError);
    EXPECT_THROW(TabReader::Load("$a\n$a\n"), TableError);

    const TabReader table = TabReader::Load("$n\n+5\n-9\n12x\n\n99999999999999999999\n+-1\n");
    EXPECT_EQ(table.ReadLong(0, "n"), 5);
    EXPECT_EQ(table.ReadLong(1, "n"), -9);
    // Trailing letters, an empty cell, a value beyond 64 bits and a double sign are all refused;
    // one leading sign is fine.
    for (int row : {2, 3, 4, 5}) EXPECT_THROW(table.ReadLong(row, "n"), TableError) << row;
}

TEST(TabReaderTest, ATableOfCommentsAndAHeaderHasNoRows) {
    const TabReader table = TabReader::Load("# only\n$key\tgroup\n");
    EXPECT_EQ(table.Count(), 0);
    // Row 0 is already past the end here, so it reads as empty.
    EXPECT_EQ(table.ReadString(0, "group"), "");
}

}  // namespace
