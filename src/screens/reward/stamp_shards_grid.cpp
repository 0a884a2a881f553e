/*
 * Cuts the current stamp into nine sprites and plays the arrival of newly earned pieces, then the
 * gift of a level-up. Show hides the pieces from p1 on, ShowShards queues a fade-in and a shine
 * for each new one, and the grid fades out when they are done. On a level-up the ninth piece's
 * shine ends in LevelUp, which replaces that fade-out and starts the gift; OpenGift then sends the
 * coins flying and stores the new balance when they land. GlobalStore must already hold the new
 * level by then, which LevelProgressBar::AddExp sees to.
 */
#include "screens/reward/stamp_shards_grid.h"

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "content/config_level.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "screens/reward/reward_rules.h"
#include "services/requesting_layer.h"
#include "ui/utils.h"

namespace {

using namespace Actions;

/// The ninth of the stamp's texture that piece `index` shows, row by row from the top.
Rect PieceRegion(const Texture& stamp, int index) {
    const float w = static_cast<float>(stamp.Width()) / 3;
    const float h = static_cast<float>(stamp.Height()) / 3;
    const int column = index % 3;
    const int row = index / 3;
    // The region's y counts from the bottom while pieces count from the top, hence 2 - row. In a
    // 300 by 300 texture, piece index 5 is column 2, row 1, so its region starts at 200, 100.
    return {w * static_cast<float>(column), h * static_cast<float>(2 - row), w, h};
}

void PlaySound(const std::string& clip) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySoundOneShot(clip);
}

}  // namespace

void StampShardsGrid::Describe(Schema<StampShardsGrid>& schema) {
    schema.Field("pieces", &StampShardsGrid::pieces);
    schema.Field("stampBG", &StampShardsGrid::stampBG);
    schema.Field("levelUpAward", &StampShardsGrid::levelUpAward);
    schema.Field("boxClosed", &StampShardsGrid::boxClosed);
    schema.Field("boxOpened", &StampShardsGrid::boxOpened);
    schema.Field("textLevelUpAward", &StampShardsGrid::textLevelUpAward);
    schema.Optional("iconCoin", &StampShardsGrid::iconCoin);
    schema.Field("fadeInDelayInterval", &StampShardsGrid::fadeInDelayInterval);
    schema.Field("fadeInTime", &StampShardsGrid::fadeInTime);
    schema.Field("maxShineness", &StampShardsGrid::maxShineness);
    schema.Field("shineDelay", &StampShardsGrid::shineDelay);
    schema.Field("shineTime", &StampShardsGrid::shineTime);
    schema.Field("speed", &StampShardsGrid::speed);
    schema.Field("audioStampShard", &StampShardsGrid::audioStampShard);
    schema.Field("audioLevelUp", &StampShardsGrid::audioLevelUp);
}

Image& StampShardsGrid::Piece(int index) const {
    // Each of the nine children must carry an Image.
    return *pieces->Child(index).Get<Image>();
}

void StampShardsGrid::Start() {
    const GlobalStore& store = *GlobalStore::Instance;
    if (store.stamp) {
        stampBG->SetSprite(store.stamp);
        for (int i = 0; i < RewardRules::STAMP_PIECES; ++i) {
            const TexturePtr& texture = store.stamp->GetTexture();
            Piece(i).SetSprite(Sprite::Create(texture, PieceRegion(*texture, i)));
        }
    }
    const auto level = ConfigLevel::GetConfig(store.Level);
    // Without a row for the level, the pieces keep whatever active state they had.
    if (!level) return;
    const int owned = RewardRules::StampPiecesOwned(store.Exp, level->exp);
    for (int i = 0; i < RewardRules::STAMP_PIECES; ++i) pieces->Child(i).SetActive(i < owned);
}

float StampShardsGrid::Show(int p1, int p2, bool levelUp) {
    // Only the pieces before p1 stay visible: with p1 = 3 those are indices 0 and 1. ShowShards
    // switches the new ones on itself.
    for (int i = 0; i < RewardRules::STAMP_PIECES; ++i) pieces->Child(i).SetActive(i < p1 - 1);
    const float t = ShowShards(p1, p2, levelUp);
    SceneNodeExt::RunAction(
        Node(), Sequence::Create(DelayTime::Create(t), FadeOut::Create(FADE_SECONDS), Active::Create(false)));
    return t + FADE_SECONDS;
}

// Every duration of the pieces is multiplied by speed, so a larger value plays slower. The new
// pieces overlap: each starts fadeInDelayInterval after the one before, not after that one has
// finished.
float StampShardsGrid::ShowShards(int p1, int p2, bool levelUp) {
    const Ref<StampShardsGrid> self(this);
    for (int k = 0; k <= p2 - p1; ++k) {
        const int i = p1 - 1 + k;
        SceneNode& node = pieces->Child(i);
        node.SetActive(true);
        Image& piece = Piece(i);
        const Color base = piece.GetColor();
        // Alpha 0 keeps the piece invisible while it waits its turn, although its node is already
        // active.
        piece.SetColor({base.r, base.g, 0.5f, 0});
        const Ref<Image> image(piece);
        const float wait = fadeInDelayInterval * static_cast<float>(k) * speed;
        const std::string clip = i < static_cast<int>(audioStampShard.size()) ? audioStampShard[i] : "";
        SceneNodeExt::RunAction(node, Sequence::Create(DelayTime::Create(wait), CallFunc::Create([clip] {
                                                           if (!clip.empty()) PlaySound(clip);
                                                       }),
                                                       Numberic::Create(fadeInTime * speed, 0, 1, [image](float a) {
                                                           if (image) image->SetAlpha(a);
                                                       })));
        // The blue channel is the shine: 0.5 is plain, and the piece lights up once it is in.
        const auto shine = [image](float blue) {
            if (!image) return;
            // The fade-in runs on the same node and may still be changing alpha, so the current
            // colour is read afresh and only blue is replaced.
            Color colour = image->GetColor();
            colour.b = blue;
            image->SetColor(colour);
        };
        auto glow = Sequence::Create(DelayTime::Create(speed * shineDelay + wait),
                                     Numberic::Create(shineTime * speed, 0.5f, maxShineness, shine),
                                     Numberic::Create(shineTime * speed, maxShineness, 0.5f, shine));
        // The gift hangs on the ninth piece, so LevelUp runs only if p2 reaches 9.
        if (levelUp && i == RewardRules::STAMP_PIECES - 1) {
            glow->AddAction(CallFunc::Create([self] {
                if (self) self->LevelUp();
            }));
        }
        SceneNodeExt::RunAction(node, glow);
    }
    // This is the moment the last piece's shine ends. With the default timings, pieces 3 to 5 take
    // 0.8 + 0.5 * 2 + 2 * 0.5 = 2.8 seconds. LEVEL_UP_EXTRA then leaves room for the gift.
    const float t =
        speed * shineDelay + fadeInDelayInterval * static_cast<float>(p2 - p1) * speed + 2 * speed * shineTime;
    return levelUp ? t + LEVEL_UP_EXTRA : t;
}

void StampShardsGrid::LevelUp() {
    if (!audioLevelUp.empty()) PlaySound(audioLevelUp);
    GlobalStore& store = *GlobalStore::Instance;
    // The bar has raised the level already: this is the level just reached, whose bonus is the gift.
    const auto level = ConfigLevel::GetConfig(store.Level);
    // Returning here leaves the delayed fade-out from Show in place, so the grid still disappears,
    // but without a gift.
    if (!level) return;
    const int bonus = level->bonus;
    const int finalCoin = store.Coin() + bonus;
    // The stamp is complete: it makes way for the level's gift.
    SceneNodeExt::StopAllActions(&Node());
    // The stop above also drops the fade-out that Show had queued for later, so this one runs
    // alone.
    SceneNodeExt::RunAction(Node(), Sequence::Create(FadeOut::Create(FADE_SECONDS), Active::Create(false)));
    levelUpAward->SetActive(true);
    boxClosed->SetActive(true);
    boxOpened->SetActive(false);
    const Ref<StampShardsGrid> self(this);
    // The gift takes 0.5 + 1 + 0.3 = 1.8 seconds, which fits into the three of LEVEL_UP_EXTRA.
    SceneNodeExt::RunAction(
        *levelUpAward, Sequence::Create(DelayTime::Create(0.5f), CallFunc::Create([self, bonus, finalCoin] {
                                            if (self) self->OpenGift(bonus, finalCoin);
                                        }),
                                        DelayTime::Create(1), FadeOut::Create(FADE_SECONDS), Active::Create(false)));
    // The request goes out as the gift appears and does not wait for the coins to land.
    RequestingLayer::Instance->RequestLevelUpAward(SavedGameData::Instance->playerId, bonus, 0);
}

void StampShardsGrid::OpenGift(int bonus, int finalCoin) {
    if (iconCoin) {
        iconCoin->SetActive(true);
        // The icon starts transparent so that the fade-in does not begin with a flash of the full
        // image.
        if (auto* image = iconCoin->Get<Image>()) image->SetAlpha(0);
        SceneNodeExt::RunAction(*iconCoin, FadeIn::Create(FADE_SECONDS));
    }
    // The box opens on its amount at once: the gift shows for a second only, less than the coins take to fly.
    boxOpened->SetActive(true);
    boxClosed->SetActive(false);
    textLevelUpAward->SetText(std::to_string(bonus));
    const Ref<StampShardsGrid> self(this);
    const Vec3 from = RequestingLayer::Instance->Node().Position();
    Utils::showCoinFly(from, bonus, [self, finalCoin] {
        // The balance is stored before self is checked, so the coins count even if the grid is
        // gone when they land.
        GlobalStore::Instance->SetCoin(finalCoin);
        if (!self || !self->iconCoin) return;
        SceneNodeExt::RunAction(*self->iconCoin,
                                Sequence::Create(FadeOut::Create(FADE_SECONDS), Active::Create(false)));
    });
}
