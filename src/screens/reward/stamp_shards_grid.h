#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

class Image;
class Text;

/// The stamp of the player's level in nine pieces: the pieces owned so far, the ones a puzzle earns fading in and
/// shining one after another, and at a level-up the gift of the new level.
class StampShardsGrid : public Component {
public:
    static void Describe(Schema<StampShardsGrid>& schema);

    /// Shows pieces `p1` to `p2` (1-based) arriving; returns the seconds to wait.
    float Show(int p1, int p2, bool levelUp);

    Ref<SceneNode> pieces;  ///< Nine images, piece 1 first.
    Ref<Image> stampBG;
    Ref<SceneNode> levelUpAward;
    Ref<SceneNode> boxClosed;
    Ref<SceneNode> boxOpened;
    Ref<Text> textLevelUpAward;
    Ref<SceneNode> iconCoin;  ///< Optional: shown while the gift's coins fly.

    float fadeInDelayInterval = 0.5f;
    float fadeInTime = 1;
    float maxShineness = 0.8f;
    float shineDelay = 0.8f;
    float shineTime = 0.5f;
    float speed = 1;
    std::vector<std::string> audioStampShard;  ///< One clip a piece, piece 1 first.
    std::string audioLevelUp;

    static constexpr float LEVEL_UP_EXTRA = 3;
    static constexpr float FADE_SECONDS = 0.3f;

private:
    void Start() override;
    float ShowShards(int p1, int p2, bool levelUp);
    void LevelUp();
    void OpenGift(int bonus, int finalCoin);
    Image& Piece(int index) const;
};
