// The back end's private account of the content: prices, picture files, the daily rota, and which files it may serve.
#pragma once

#include <string>
#include <vector>

#include "recipe.h"

std::string CatalogJson(const Recipe& recipe, const std::vector<std::string>& servedPaths);
