#include "core/saved_game_data.h"

#include "engine/scene/scenes.h"
#include "ui/multi_language.h"

void SavedGameData::SetLanguage(Language lang) {
    language = lang;
    SaveGameState(LanguageName(lang), "language.txt");
    // Every label at once, hidden panels too: the coin store and the rate prompt wait hidden under the long-lived
    // UI manager, which the search covers as it covers the scene.
    for (MultiLanguage* label : Scenes::FindAll<MultiLanguage>(Search::All)) label->OnLanguageChanged();
}
