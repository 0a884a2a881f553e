/*
 * Checks how the store orders its tabs and packs and what a pack's tile shows. The functions take
 * the packs as a list and give back new lists or a tile, so the tests build small tables with Pack
 * and compare the ids that Ids takes from the result.
 */
#include "screens/store/pack_lists.h"

#include <gtest/gtest.h>

#include "screens/grid_cells.h"

namespace {

// Each pack gets 12 pictures, which is where the 12 in the expected progress texts comes from.
ConfigPacksPtr Pack(std::string id, std::string tab, int coin = 0, int isNew = 0) {
    auto pack = std::make_shared<ConfigPacks>();
    pack->packId = std::move(id);
    pack->storeTab = std::move(tab);
    pack->coin = coin;
    pack->newPack = isNew;
    pack->photoCount = 12;
    return pack;
}

std::vector<std::string> Ids(const std::vector<ConfigPacksPtr>& packs) {
    std::vector<std::string> ids;
    for (const auto& p : packs) ids.push_back(p->packId);
    return ids;
}

TEST(PackListsTest, KnownTabsFirstThenTheTablesOrder) {
    const std::vector<ConfigPacksPtr> packs{Pack("1", "Rivers"),  Pack("2", "Asia"),   Pack("3", "Europe"),
                                            Pack("4", "Castles"), Pack("5", "Rivers"), Pack("6", "Building")};
    // Europe, Asia and Building have fixed places whatever the table says; Rivers and Castles
    // follow in order of first appearance, and the second Rivers adds no tab.
    EXPECT_EQ(PackLists::StoreTabs(packs),
              (std::vector<std::string>{"Europe", "Asia", "Building", "Rivers", "Castles"}));
    EXPECT_TRUE(PackLists::StoreTabs({}).empty());
}

TEST(PackListsTest, TwoForSaleThenTwoFreeByIdHighestFirst) {
    const std::vector<ConfigPacksPtr> packs{Pack("9", "Asia", 100), Pack("10", "Asia", 100), Pack("2", "Asia", 100),
                                            Pack("1", "Asia"),      Pack("3", "Asia"),       Pack("20", "Asia"),
                                            Pack("4", "Asia"),      Pack("5", "Asia"),       Pack("7", "Europe")};
    // For sale are 10, 9, 2 and free are 20, 5, 4, 3, 1. Taking two of each in turn gives 10 9, 20
    // 5, 2, 4 3, 1; once one group runs out the other goes on. Ids compare as numbers, so 10 comes
    // before 9.
    EXPECT_EQ(Ids(PackLists::TabPacks(packs, "Asia")),
              (std::vector<std::string>{"10", "9", "20", "5", "2", "4", "3", "1"}));
    EXPECT_EQ(Ids(PackLists::TabPacks(packs, "Europe")), (std::vector<std::string>{"7"}));
}

TEST(PackListsTest, NewPacksNewestFirst) {
    const std::vector<ConfigPacksPtr> packs{Pack("3", "a", 0, 1), Pack("12", "a", 0, 1), Pack("4", "a")};
    EXPECT_EQ(Ids(PackLists::NewPacks(packs)), (std::vector<std::string>{"12", "3"}));
}

TEST(PackListsTest, NamesAreCutWithoutSplittingACharacter) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c :
         {Case{"Eighteen letters!!", "Eighteen letters!!"}, Case{"Nineteen letters!!!", "Nineteen letters!!..."},
          // Seventeen units, then a character of two units that would be split at 18.
          Case{"Seventeen letters\xF0\x9F\x8C\x8D more", "Seventeen letters..."}, Case{"", ""}}) {
        EXPECT_EQ(GridCells::CutPackName(c.in), c.out) << c.in;
    }
}

TEST(PackListsTest, TileShowsPriceFreeOrProgress) {
    const auto paid = Pack("1", "a", 250);
    const auto free = Pack("2", "a");
    // A progress of -2 means not started and -1 means finished; other values count solved
    // pictures.
    EXPECT_EQ(PackLists::TileFor(*paid, -2).look, PackLists::TileLook::Pay);
    EXPECT_EQ(PackLists::TileFor(*paid, -2).text, "250");
    EXPECT_EQ(PackLists::TileFor(*free, -2).look, PackLists::TileLook::Free);
    // Once a pack is started, its progress takes the place of the price.
    EXPECT_EQ(PackLists::TileFor(*paid, 3).text, "3/12");
    EXPECT_EQ(PackLists::TileFor(*free, -1).look, PackLists::TileLook::InProgress);
    EXPECT_EQ(PackLists::TileFor(*free, -1).text, "12/12");
}

}  // namespace
