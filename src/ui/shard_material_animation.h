#pragma once

#include "engine/render/material.h"
#include "engine/scene/singleton.h"

/// Makes the block game's highlighted cells glow: their material's "_HighLight" swings between 1 and 1.5 once a
/// second while it is on.
class ShardMaterialAnimation : public Singleton<ShardMaterialAnimation> {
public:
    static constexpr int PULSE_TAG = 10000;

    static void Describe(Schema<ShardMaterialAnimation>& schema);

    /// Switching off leaves the parameter where it was.
    void EnableBlockHighLight(bool enabled);

private:
    MaterialPtr materialBlockHighLight;
    bool blockHightLightEnabled = false;
};
