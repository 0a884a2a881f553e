/*
 * Refreshes a label by a fixed precedence: the onLanguageChanged hook, then the component's own
 * translations, then the texts table.
 */
#include "ui/multi_language.h"

#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"

void MultiLanguage::Describe(Schema<MultiLanguage>& schema) {
    schema.Field("group", &MultiLanguage::group);
    schema.Field("key", &MultiLanguage::key);
    schema.Field("keyIOS", &MultiLanguage::keyIOS);
}

void MultiLanguage::OnLanguageChanged() {
    if (onLanguageChanged) {
        onLanguageChanged();
        return;
    }
    Text* label = Node().Get<Text>();
    if (!label) return;
    if (!multiLanguages) {
        if (!group.empty() && !key.empty()) I18N::SetText(*label, group, key);
        return;
    }
    const auto text = multiLanguages->find(SavedGameData::Instance->language);
    // A language absent from the own translations leaves the label as it is; the table is not
    // tried instead.
    if (text == multiLanguages->end()) return;
    label->SetText(text->second);
    I18N::ChangeFont(*label);
}
