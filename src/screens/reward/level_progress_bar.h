#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Slider;
class Text;

/// The player's level and how far its experience has come, which fills up after a solved puzzle.
class LevelProgressBar : public Component {
public:
    static void Describe(Schema<LevelProgressBar>& schema);

    void refreshUI(int level, int exp, int maxExp);
    /// Fills the bar from `exp` to `targetExp` and raises the level at a level-up; returns the seconds to wait.
    float AddExp(int level, int addExp, int exp, int targetExp, int maxExp, bool levelUp);

    Ref<Text> textLevel;
    Ref<Text> textProgress;
    Ref<Slider> slider;

    static constexpr float FULL_SECONDS = 2;
    static constexpr float PULSE_SECONDS = 0.15f;

private:
    void Start() override;

    int barLevel = 0;
};
