/*
 * Builds the documents that depend on the server's address, the stored play counts or the month
 * asked for. ServeContent first uses DailyTableMonth to recognise a daily table's path, then
 * passes the month to DailyTable.
 */
#include "live_content.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "calendar.h"

std::string VersionDocument(const Catalog& catalog, const std::string& baseAddress) {
    auto document = nlohmann::json::parse(std::ifstream(catalog.folder / VERSION_DOCUMENT_PATH));
    for (const char* key : {"API", "BLOCK_API", "DownloadURL"}) document[key] = baseAddress;
    document["LogServiceAPIs"] = nlohmann::json::array({baseAddress});
    return document.dump(2);
}

std::string PopularityTable(Database& database) {
    std::string table = "$pack_id\tcount\n";
    database.Transact([&] {
        for (const auto& row : database.Run("SELECT pack, plays FROM pack_plays")) {
            table += fmt::format("{}\t{}\n", row.Text(0), row.Number(1));
        }
    });
    return table;
}

std::optional<std::chrono::year_month> DailyTableMonth(const std::string& path) {
    constexpr int FIRST_YEAR = 1970;
    int year = 0, month = 0;
    std::sscanf(path.c_str(), "daily/configs/%4d-%2d", &year, &month);
    const auto named = std::chrono::year(year) / month;
    // sscanf is lenient, so the path is rebuilt from the numbers and compared. "2024-03.txt" is
    // read as month 3 but refused, since only "2024-3.txt" matches. Failed parsing leaves zeros,
    // which are refused too.
    if (year < FIRST_YEAR || !named.ok() || path != fmt::format("daily/configs/{}-{}.txt", year, month)) return {};
    return named;
}

std::string DailyTable(const Catalog& catalog, std::chrono::year_month month) {
    using std::chrono::sys_days;
    std::string table = "$date\tphoto\tsize\tthumbnail\tthumbnail_size\n";
    for (sys_days day = month / 1; day <= sys_days(month / std::chrono::last); ++day) {
        // The day number picks the picture, so a date keeps its picture while the rota is
        // unchanged. With 10 pictures, 2024-03-05 is day 19787 and takes index 7.
        const Catalog::Picture& picture = catalog.daily[day.time_since_epoch().count() % catalog.daily.size()];
        table += fmt::format("{}\t{}\t{}\t{}\t{}\n", DayText(day), picture.photo, picture.size, picture.thumbnail,
                             picture.thumbnailSize);
    }
    return table;
}
