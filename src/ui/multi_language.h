#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/language.h"
#include "engine/scene/component.h"

class Text;

/// Keeps the label on its node in the player's language: from the texts table by group and key, or from its own
/// translations. It refreshes when it starts and whenever the player picks another language.
class MultiLanguage : public Component {
public:
    static void Describe(Schema<MultiLanguage>& schema);

    void OnLanguageChanged();

    /// Texts of its own, such as a pack's name; they win over `group` and `key`.
    std::optional<Translations> multiLanguages;
    std::string group;
    std::string key;
    std::string keyIOS;  ///< Another platform's key; read nowhere here.
    /// In place of the refresh, for a label that knows better.
    std::function<void()> onLanguageChanged;

private:
    void Start() override { OnLanguageChanged(); }
};
