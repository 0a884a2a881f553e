#pragma once

#include "engine/scene/schema.h"

class BlockPuzzleGame;
class Slider;

/// The offer at the end of a game: watch a video, and the magnet pulls every column down once. It counts down and
/// gives up by itself.
class UIDialogNotifyUseMagnet : public Component {
public:
    static constexpr float COUNTDOWN_SECONDS = 8;

    static void Describe(Schema<UIDialogNotifyUseMagnet>& schema);

    void OnClickYesAds();
    void OnClickYes();
    void OnClickNo();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Close(bool revive);

    Ref<SceneNode> mainObject;
    Ref<BlockPuzzleGame> game;
    Ref<SceneNode> btnYesAds;
    Ref<SceneNode> btnYes;
    Ref<Slider> timer;
    Vec3 mainObjectTargetPos{0};
    bool closing = false;
};
