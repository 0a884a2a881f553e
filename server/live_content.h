// The content that is worked out on request instead of being baked.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "catalog.h"
#include "database.h"

constexpr const char* VERSION_DOCUMENT_PATH = "s2-version-googleplay.json";
constexpr const char* POPULARITY_PATH = "status/packhot.txt";

/// The baked configuration document with every address aimed at `baseAddress`.
std::string VersionDocument(const Catalog& catalog, const std::string& baseAddress);

/// How many pictures of each pack were solved. A pack that nobody has played has no row.
std::string PopularityTable(Database& database);

/// The month that a path such as "daily/configs/2024-3.txt" names.
std::optional<std::chrono::year_month> DailyTableMonth(const std::string& path);

/// Lists every day of the month, future ones too, because the game keeps a month's table for good.
std::string DailyTable(const Catalog& catalog, std::chrono::year_month month);
