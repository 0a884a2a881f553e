#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "ui/multi_language.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int ENGLISH_COLUMN = 2;
constexpr int GERMAN_COLUMN = 7;

/// The table's English texts that read otherwise in German. A label that still shows one of them in German was
/// written into a scene with neither a label component nor code that sets it.
std::map<std::string, std::string> EnglishThatGermanChanges() {
    std::ifstream file(fs::path(PACKAGE_DIR) / "data" / "i18n.txt");
    std::map<std::string, std::string> texts;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '$') continue;
        std::vector<std::string> columns;
        std::stringstream row(line);
        for (std::string column; std::getline(row, column, '\t');) columns.push_back(column);
        if (columns.size() <= GERMAN_COLUMN || columns[ENGLISH_COLUMN] == columns[GERMAN_COLUMN]) continue;
        texts.emplace(columns[ENGLISH_COLUMN], columns[GERMAN_COLUMN]);
    }
    return texts;
}

std::vector<std::string> SceneFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string name = entry.path().stem().string();
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SceneTextsTest : public UiTest {
protected:
    /// Every label of what is loaded, shown or hidden, that still reads in English.
    std::vector<std::string> EnglishLeft(const std::string& where) {
        // A hidden label takes the language when it is first shown; here every label is shown at once.
        for (MultiLanguage* label : Scenes::FindAll<MultiLanguage>(Search::All)) label->OnLanguageChanged();
        std::vector<std::string> found;
        for (const Text* text : Scenes::FindAll<Text>(Search::All)) {
            if (english.contains(text->GetText())) found.push_back(where + ": " + text->GetText());
        }
        return found;
    }

    const std::map<std::string, std::string> english = EnglishThatGermanChanges();

    /// Every dim of what is loaded that lets a tap through to the screen beneath it: neither the dim nor its parent,
    /// which spans the dim's whole rectangle, takes taps.
    static std::vector<std::string> OpenDims(const std::string& where) {
        std::vector<std::string> found;
        for (const Image* image : Scenes::FindAll<Image>(Search::All)) {
            const SceneNode& node = image->Node();
            if (node.Name() != "dim" || image->catchesTaps || node.IsHitTarget()) continue;
            if (const SceneNode* parent = node.Parent(); parent && parent->IsHitTarget()) continue;
            found.push_back(where + ": " + (node.Parent() ? node.Parent()->Name() + "/" : "") + "dim");
        }
        return found;
    }

    /// The templates that can stand alone, each loaded with `visit` called on it and then destroyed.
    void ForEachTemplate(const std::function<void(const std::string&)>& visit) {
        int panels = 0;
        for (const std::string& name : SceneFiles(fs::path(PACKAGE_DIR) / "scenes" / "templates")) {
            SceneNode* panel = nullptr;
            try {
                panel = &Scenes::LoadTemplate(name, nullptr);
            } catch (const std::exception&) {
                continue;  // A part of something larger, such as a list's row, that names nodes of its owner.
            }
            ++panels;
            Step(2);
            visit(name);
            panel->Destroy();
            Step();
        }
        EXPECT_GT(panels, 12);
    }

    /// The scenes, each loaded with `visit` called on it.
    void ForEachScene(const std::function<void(const std::string&)>& visit) {
        std::vector<std::string> names = SceneFiles(fs::path(PACKAGE_DIR) / "scenes");
        // Scenes are named like their screens; the other files beside them hold styles, fonts and the screenshot
        // list.
        std::erase_if(names,
                      [](const std::string& name) { return !std::isupper(static_cast<unsigned char>(name[0])); });
        EXPECT_GT(names.size(), 12u);
        for (const std::string& name : names) {
            Scenes::Load(name);
            Step(3);
            visit(name);
        }
    }
};

std::string Lines(const std::vector<std::string>& found) {
    std::string list;
    for (const std::string& each : found) list += each + "\n";
    return list;
}

TEST_F(SceneTextsTest, NoSceneOrTemplateShowsEnglishToAGermanPlayer) {
    ASSERT_GT(english.size(), 100u);
    Scenes::Load("Loading");
    Step(2);
    SavedGameData::Instance->SetLanguage(Language::German);
    Step();
    std::vector<std::string> found;
    ForEachTemplate([&](const std::string& name) {
        std::ranges::move(EnglishLeft("template " + name), std::back_inserter(found));
    });
    ForEachScene([&](const std::string& name) { std::ranges::move(EnglishLeft(name), std::back_inserter(found)); });
    EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(SceneTextsTest, EveryDimKeepsTapsFromTheScreenBeneathIt) {
    Scenes::Load("Loading");
    Step(2);
    std::vector<std::string> found;
    ForEachTemplate(
        [&](const std::string& name) { std::ranges::move(OpenDims("template " + name), std::back_inserter(found)); });
    ForEachScene([&](const std::string& name) { std::ranges::move(OpenDims(name), std::back_inserter(found)); });
    EXPECT_TRUE(found.empty()) << Lines(found);
}

}  // namespace
