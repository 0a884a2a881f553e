#pragma once

// Whole files in and out. A failure throws, and names the file.

#include <filesystem>
#include <string>
#include <string_view>

std::string ReadFile(const std::filesystem::path& path);

/// Makes the folder if need be. A running game never sees half a file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
