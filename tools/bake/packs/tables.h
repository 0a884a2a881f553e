// The tab-separated tables that describe baked content to the game.
#pragma once

#include <string>
#include <vector>

#include "recipe.h"

std::string PackTable(const std::vector<Pack>& packs);
std::string PictureTable(const Pack& pack);
std::string PictureTablePath(const Pack& pack);
std::string LevelTable(const std::vector<Level>& levels);
