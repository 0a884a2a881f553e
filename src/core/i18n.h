#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "engine/scene/singleton.h"
#include "engine/text/font.h"

class Text;

/// The game's texts in the player's language, from "data/i18n.txt", and the font that each language needs.
class I18N : public Singleton<I18N> {
public:
    struct FontConfig {
        static void Describe(Schema<FontConfig>& schema);

        Language language = Language::English;
        FontPtr font;
    };

    static void Describe(Schema<I18N>& schema);

    /// Reads the package's table anew. Throws `TableError` and `FileError`.
    static void Load();
    /// The same from a table's text.
    static void Load(std::string_view table);

    /// The key itself when the table has no such row.
    static std::string GetText(std::string_view group, std::string_view key);

    /// These also give the label the language's font.
    static void SetText(Text& label, std::string_view group, std::string_view key);
    static void SetText(Text& label, std::string text);
    static void ChangeFont(Text& label);

private:
    void OnBecomeInstance() override;

    std::vector<FontConfig> fontConfigs;
};
