/*
 * Parses the text table into a nested map, group to key to language, and answers lookups from it
 * in the language that the saved data holds. A second map, filled when the scene component becomes
 * the instance, gives the font per language. The two are filled independently, so texts can be
 * looked up before any font is known, and a label then keeps the font it has.
 */
#include "core/i18n.h"

#include <map>

#include "core/saved_game_data.h"
#include "core/strings.h"
#include "core/tab_reader.h"
#include "engine/per_run.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "platform/files.h"

namespace {

using Rows = std::map<std::string, Translations, std::less<>>;

PerRun<std::map<std::string, Rows, std::less<>>> configs;  // By group, then by key.

// In the table a line break is written as two characters, a backslash and an n.
std::string WithLineBreaks(const std::string& text) {
    return Strings::ReplaceAll(text, "\\n", "\n");
}

}  // namespace

void I18N::Load() {
    Load(Files::Read(Files::PackageDir() / "data" / "i18n.txt"));
}

void I18N::Load(std::string_view table) {
    // The old rows go before parsing, so if the parser throws, GetText answers with bare keys.
    configs->clear();
    const TabReader reader = TabReader::Load(table);
    for (int row = 0; row < reader.Count(); ++row) {
        // Keys are converted like the texts, so a caller asks for a multi-line key with real line
        // breaks.
        const std::string key = WithLineBreaks(reader.ReadString(row, "key"));
        const std::string group = reader.ReadString(row, "group");
        Translations texts;
        for (const LanguageInfo& info : LANGUAGES) {
            texts[info.language] = WithLineBreaks(reader.ReadString(row, info.column));
        }
        (*configs)[group][key] = std::move(texts);
    }
}

std::string I18N::GetText(std::string_view group, std::string_view key) {
    const auto rows = configs->find(group);
    if (rows == configs->end()) return std::string(key);
    const auto row = rows->second.find(key);
    if (row == rows->second.end()) return std::string(key);
    // The language is read at each call, so a change shows the next time a label is set.
    const auto text = row->second.find(SavedGameData::Instance->language);
    if (text == row->second.end()) return std::string(key);
    return text->second;
}

namespace {

PerRun<std::map<Language, FontPtr>> fonts;

}  // namespace

void I18N::FontConfig::Describe(Schema<FontConfig>& schema) {
    schema.Field("language", &FontConfig::language);
    schema.Field("font", &FontConfig::font);
}

void I18N::Describe(Schema<I18N>& schema) {
    schema.Field("fontConfigs", &I18N::fontConfigs);
}

void I18N::OnBecomeInstance() {
    // When two entries name the same language, the later one wins.
    for (const FontConfig& config : fontConfigs) (*fonts)[config.language] = config.font;
}

void I18N::SetText(Text& label, std::string_view group, std::string_view key) {
    SetText(label, GetText(group, key));
}

void I18N::SetText(Text& label, std::string text) {
    label.SetText(std::move(text));
    ChangeFont(label);
}

void I18N::ChangeFont(Text& label) {
    const auto font = fonts->find(SavedGameData::Instance->language);
    if (font != fonts->end()) label.SetFont(font->second);
}
