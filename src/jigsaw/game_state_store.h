#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The saved boards, as text files by name in the data folder's "save_data". A failure is logged and otherwise
/// ignored: the game goes on, and a board that cannot be read starts new.
namespace GameStateStore {

void Save(std::string_view text, std::string_view key);
std::optional<std::string> Load(std::string_view key);
void Remove(std::string_view key);

}  // namespace GameStateStore
