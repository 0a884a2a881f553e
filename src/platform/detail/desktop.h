#pragma once

#include <filesystem>
#include <string>

/// What the desktop knows about its user.
namespace Desktop {

/// Empty for a variable that is not set.
std::string Variable(const char* name);

std::string UserName();

/// Where programs keep the user's data, and where the user keeps pictures. Both throw `FileError` without a home.
std::filesystem::path DataHome();
std::filesystem::path PicturesDir();

/// Such as "de_DE"; empty when there is none.
std::string PreferredLocale();

/// The locale's language, named as `Device::SystemLanguage` does.
std::string LanguageName(const std::string& locale);

}  // namespace Desktop
