/*
 * Loads the title scene, collects its labels once, hidden ones included, and takes them through
 * six languages. After each change, every label is compared with the table's text and checked for
 * missing glyphs. The label pointers are reused throughout, so no scene may be loaded inside the
 * loop.
 */
#include <gtest/gtest.h>

#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "ui/multi_language.h"
#include "ui_fixture.h"

namespace {

class LanguageChangeTest : public UiTest {};

TEST_F(LanguageChangeTest, EveryLabelOfTheTitleAndOfItsHiddenPanelsSpeaksTheNewLanguageWithEveryGlyph) {
    Scenes::Load("Loading");
    Step(2);
    const std::vector<MultiLanguage*> labels = Scenes::FindAll<MultiLanguage>(Search::All);
    ASSERT_GT(labels.size(), 12u);
    int hidden = 0;
    // The negated flag adds one for each label that is inactive itself or sits under an inactive
    // parent.
    for (const MultiLanguage* label : labels) hidden += !label->Node().ActiveInHierarchy();
    EXPECT_GT(hidden, 6);  // The rate prompt and the exit box's template wait hidden.

    // English has to stay last, because the saved choice checked at the end is the one set in the
    // final round.
    for (const Language language : {Language::ChineseSimplified, Language::Japanese, Language::Korean,
                                    Language::Russian, Language::Turkish, Language::English}) {
        // No frame is stepped before the texts are read, so the labels must be up to date when
        // this call returns.
        SavedGameData::Instance->SetLanguage(language);
        for (const MultiLanguage* label : labels) {
            const Text& text = *label->Node().Get<Text>();
            const std::string expected = I18N::GetText(label->group, label->key);
            EXPECT_EQ(text.GetText(), expected) << LanguageName(language) << " " << label->key;
            // An English text may equal its key, so the comparison is left out there; in another
            // language, equality would point to a missing translation.
            if (language != Language::English) {
                EXPECT_NE(text.GetText(), label->key) << LanguageName(language);
            }
            EXPECT_FALSE(text.HasMissingGlyphs()) << LanguageName(language) << " " << expected;
            // Chinese, Japanese and Korean draw shared characters each in their own regional face.
            const bool regional = language == Language::ChineseSimplified || language == Language::Japanese ||
                                  language == Language::Korean;
            if (regional) {
                EXPECT_EQ(text.GetFont()->Name(), LanguageName(language));
            }
        }
    }
    // The choice is kept for the next start.
    EXPECT_EQ(SavedGameData::LoadGameState("language.txt"), "English");
}

}  // namespace
