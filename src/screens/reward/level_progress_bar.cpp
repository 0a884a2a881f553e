/*
 * Draws the player's level and experience as a bar and animates the gain from a puzzle. Start
 * shows the stored state; AddExp redraws the bar at the old values, writes the new level and
 * experience to GlobalStore at once, and then lets the slider run up to them. StampShardsGrid
 * relies on this order when it reads the new level for its gift. barLevel holds the level on
 * display, which trails the store until the run ends.
 */
#include "screens/reward/level_progress_bar.h"

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "actions/value_actions.h"
#include "content/config_level.h"
#include "core/global_store.h"
#include "engine/text/text.h"
#include "engine/widgets/slider.h"
#include "screens/reward/reward_rules.h"

void LevelProgressBar::Describe(Schema<LevelProgressBar>& schema) {
    schema.Field("textLevel", &LevelProgressBar::textLevel);
    schema.Field("textProgress", &LevelProgressBar::textProgress);
    schema.Field("slider", &LevelProgressBar::slider);
}

void LevelProgressBar::Start() {
    const GlobalStore& store = *GlobalStore::Instance;
    if (const auto level = ConfigLevel::GetConfig(store.Level)) refreshUI(store.Level, store.Exp, level->exp);
}

void LevelProgressBar::refreshUI(int level, int exp, int maxExp) {
    // A level without a table row leaves the labels, the slider and barLevel as they were.
    if (!ConfigLevel::GetConfig(level)) return;
    barLevel = level;
    textLevel->SetText(RewardRules::LevelText(level));
    textProgress->SetText(RewardRules::ProgressText(level, static_cast<float>(exp), maxExp, ConfigLevel::MAX_LEVEL()));
    slider->SetValueWithoutNotify(maxExp > 0 ? static_cast<float>(exp) / static_cast<float>(maxExp) : 0);
}

float LevelProgressBar::AddExp(int level, int addExp, int exp, int targetExp, int maxExp, bool levelUp) {
    using namespace Actions;
    if (addExp <= 0) return 0;
    refreshUI(level, exp, maxExp);
    // The time follows the gain: 30 of 120 takes 2 * 30 / 120 = 0.5 seconds. A run that fills the
    // bar takes the full two seconds, however small the gain.
    const float seconds =
        targetExp >= maxExp ? FULL_SECONDS : FULL_SECONDS * static_cast<float>(addExp) / static_cast<float>(maxExp);
    GlobalStore& store = *GlobalStore::Instance;
    const int maxLevel = ConfigLevel::MAX_LEVEL();
    const RewardRules::ExpReport after =
        RewardRules::StateAfter({exp, targetExp, maxExp, levelUp}, store.Level, maxLevel);
    store.Level = after.level;
    store.Exp = after.exp;

    const Ref<LevelProgressBar> self(this);
    const auto step = [self, maxExp](float value) {
        if (!self) return;
        self->slider->SetValueWithoutNotify(value / static_cast<float>(maxExp));
        // Level 0 never equals a maximum of -1, so the label stays a percentage during the run;
        // only the closing refreshUI can turn it into MAX.
        self->textProgress->SetText(RewardRules::ProgressText(0, value, maxExp, -1));
    };
    const auto end = [self, levelUp, maxExp, targetExp, maxLevel] {
        if (!self) return;
        int barExp = targetExp;
        if (levelUp) {
            if (self->barLevel < maxLevel) {
                ++self->barLevel;
                barExp = 0;
            }
            SceneNodeExt::RunAction(self->textLevel->Node(), Sequence::Create(ScaleTo::Create(PULSE_SECONDS, Vec3(2)),
                                                                              ScaleTo::Create(PULSE_SECONDS, Vec3(1))));
        }
        self->refreshUI(self->barLevel, barExp, maxExp);
    };
    SceneNodeExt::RunAction(slider->Node(), Sequence::Create(Numberic::Create(seconds, static_cast<float>(exp),
                                                                              static_cast<float>(targetExp), step),
                                                             CallFunc::Create(end)));
    // The added 0.3 seconds match the label's pulse, two steps of PULSE_SECONDS.
    return seconds + 0.3f;
}
