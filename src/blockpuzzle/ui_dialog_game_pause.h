#pragma once

#include <vector>

#include "engine/scene/schema.h"

class BlockPuzzleGame;
class Toggle;

/// The pause panel: sound, music and vibration switches, and the colour themes. Play goes on under it.
class UIDialogGamePause : public Component {
public:
    static void Describe(Schema<UIDialogGamePause>& schema);

    void OnToggleSound(bool on);
    void OnToggleMusic(bool on);
    void OnToggleVibrate(bool on);
    void OnToggleTheme(Toggle& toggle);
    void OnClickClose();

private:
    void Start() override;

    Ref<BlockPuzzleGame> game;
    Ref<Toggle> toggleSound;
    Ref<Toggle> toggleMusic;
    Ref<Toggle> toggleVibrate;
    std::vector<Ref<Toggle>> toggleThemes;
    bool initToggles = false;  // While the switches take the stored settings, they change nothing.
};
