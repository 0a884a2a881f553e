// What the block game shows around a move: the preview of completing lines, the award banner, floating scores and
// the bursts of cleared blocks.
#include <fmt/core.h>

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "actions/value_actions.h"
#include "blockpuzzle/block.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/res_cache.h"
#include "core/audio_manager.h"
#include "core/i18n.h"
#include "engine/animation/particle_system.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace {

using namespace Actions;
using Actions::SceneNodeExt::RunAction;
using Actions::SceneNodeExt::StopAllActions;

// Taking the copy from the cache and giving it back must use the same name, so both go through
// this constant.
constexpr const char* SCORE_TEXT = "text-score-show";
constexpr float BANNER_TRAVEL = 2000;  // Units from off the right edge to the board's centre.
constexpr float BANNER_SLIDE_SECONDS = 0.5f;
constexpr float BANNER_REST_SECONDS = 0.5f;
constexpr float BANNER_OVERSHOOT = 0.8f;
// Shorter than the slide: the sound starts 0.2 s before the banner comes to rest at the centre.
constexpr float AWARD_SOUND_DELAY = 0.3f;

/// The banners' words, by award level from 1.
constexpr std::array<const char*, 5> AWARD_WORDS = {"Good!", "Great!", "Excellent!", "Amazing!", "Unbelievable!"};

}  // namespace

// Adds the piece's cells to the taken ones and lights each line that is then full. With cells 0 to
// 6 of row 0 taken and a piece over cell 7, cells 0 to 7 light up. Every cell is set on or off, so
// a new call replaces the last preview.
void BlockPuzzleGame::PreviewLines(std::uint64_t pieceCells) {
    const CellMask::FullLines lines = CellMask::FindFullLines(model->Taken() | pieceCells);
    const CellMask::Mask lit = lines.Cells();
    for (int i = 0; i < BlockGame::CELL_COUNT; ++i) {
        const bool on = (lit >> i) & 1;
        // An empty cell has no block to mark; there only the highlight node below can show the
        // line.
        if (cells[i]) cells[i]->ShowClearMark(on);
        // The highlight nodes are matched by child order, which has to follow the mask's bit
        // order, tx + 8 * ty. No root, or too few children, just leaves cells unlit.
        if (boardHighlightRoot && i < boardHighlightRoot->ChildCount()) {
            SceneNode& cell = boardHighlightRoot->Child(i);
            if (cell.ActiveSelf() != on) cell.SetActive(on);
        }
    }
}

// With no piece added, only lines already full on the board would stay lit, so this darkens
// everything as long as the model holds no full line.
void BlockPuzzleGame::ClearAllHighLight() {
    PreviewLines(0);
}

// Lets a caller ask first, because ShowGFX uses what the cache returns without a check.
bool BlockPuzzleGame::HasGFX(const std::string& name) const {
    return resCache->HasRes(name);
}

// Borrows a node from the cache and gives it back after `seconds`. The returned reference is for
// adjustments right after the call; once the time is up the node belongs to the cache again.
SceneNode& BlockPuzzleGame::ShowGFX(const std::string& name, Vec3 position, Vec3 scale, float seconds) {
    SceneNode& effect = resCache->GetRes(name);
    effect.SetParent(&Node(), Keep::World);
    effect.SetLocalScale(scale);
    effect.SetPosition(position);
    effect.SetActive(true);
    for (ParticleSystem* particles : effect.GetAllBelow<ParticleSystem>()) particles->Play();
    // The timer sits on the controller's node and holds references rather than `this`; both are
    // tested because either may be gone by then.
    RunAction(&Node(), Sequence::Create(DelayTime::Create(seconds),
                                        CallFunc::Create([cache = resCache, name, copy = Ref<SceneNode>(&effect)] {
                                            if (cache && copy) cache->FreeRes(name, *copy);
                                        })));
    return effect;
}

void BlockPuzzleGame::PlayClearSound() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClearBlock();
}

// Levels count from 1: level 1 takes sprite 0 and "Good!". Level 0, or one beyond the sprites,
// shows nothing.
void BlockPuzzleGame::ShowExtraAwardTip(int extraLevel) {
    const int index = extraLevel - 1;
    if (index < 0 || index >= static_cast<int>(sprExtraAwardTips.size())) return;
    SceneNode& banner = imageExtraAwardTips->Node();
    imageExtraAwardTips->SetSprite(sprExtraAwardTips[index]);
    if (index < static_cast<int>(AWARD_WORDS.size()))
        textExtraAwardTips->SetText(I18N::GetText("game", AWARD_WORDS[index]));
    banner.SetActive(true);
    // An earlier banner may still be sliding. Its moves would push the new one off course and its
    // last step would hide it, so they end before the position is set.
    StopAllActions(&banner);
    banner.SetPosition(boardNodeCenter->Position());
    banner.SetLocalPosition(banner.LocalPosition() + Vec3(BANNER_TRAVEL, 0, 0));
    RunAction(&banner, Sequence::Create(CallFunc::Create([] {
                                            if (AudioManager::Instance) AudioManager::Instance->VibrateNormal();
                                        }),
                                        DelayTime::Create(AWARD_SOUND_DELAY), CallFunc::Create([extraLevel] {
                                            if (AudioManager::Instance)
                                                AudioManager::Instance->PlayExtrAward(extraLevel);
                                        })));
    // 0.5 s in, 0.5 s at rest and 0.5 s out to the left, beside the vibration and sound sequence
    // above.
    RunAction(&banner, Sequence::Create(
                           EaseBackOut::Create(MoveBy::Create(BANNER_SLIDE_SECONDS, Vec3(-BANNER_TRAVEL, 0, 0), true),
                                               BANNER_OVERSHOOT),
                           DelayTime::Create(BANNER_REST_SECONDS),
                           EaseBackIn::Create(MoveBy::Create(BANNER_SLIDE_SECONDS, Vec3(-BANNER_TRAVEL, 0, 0), true),
                                              BANNER_OVERSHOOT),
                           Active::Create(false)));
}

// Two sequences run side by side on one copy, one moving it and one fading it. Each lasts 0.3 +
// 0.3 + 0.7 + 0.3 = 1.6 s, so the copy goes back to the cache just as it has faded out. Change
// their times together.
void BlockPuzzleGame::ShowScoreText(int points) {
    SceneNode& copy = resCache->GetRes(SCORE_TEXT);
    copy.SetParent(&Node(), Keep::World);
    copy.SetPosition(boardNodeCenter->Position());
    copy.SetLocalScale(1);
    copy.SetActive(false);
    if (Text* label = copy.GetBelow<Text>(Search::All)) {
        label->SetText(std::to_string(points));
        label->SetColor(WHITE);
        label->SetAlpha(0);
    }
    RunAction(&copy, Sequence::Create(DelayTime::Create(0.3f), Active::Create(true),
                                      EaseExpoOut::Create(MoveBy::Create(0.3f, Vec3(0, 120, 0), true)),
                                      DelayTime::Create(0.7f), MoveBy::Create(0.3f, Vec3(0, 50, 0), true),
                                      CallFunc::Create([cache = resCache, copy = Ref<SceneNode>(&copy)] {
                                          if (cache && copy) cache->FreeRes(SCORE_TEXT, *copy);
                                      })));
    RunAction(&copy, Sequence::Create(DelayTime::Create(0.3f), FadeTo::Create(0.3f, 1), DelayTime::Create(0.7f),
                                      FadeTo::Create(0.3f, 0)));
}
