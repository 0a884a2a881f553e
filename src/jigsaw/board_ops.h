#pragma once

#include <vector>

#include "engine/scene/scene_node.h"

class JigsawGame;

/// Pans the board with one finger and zooms it with two (or the wheel), polling the touches once a frame. It is idle
/// while a piece is dragged, while a panel of the top bar is open and while the screen is locked.
class BoardOps : public Component {
public:
    static void Describe(Schema<BoardOps>& schema);

    void SetScaleRange(float minValue, float maxValue);
    float GetScaleRangeMin() const { return scaleMin; }
    /// Applies a zoom about the centre node where it lies now.
    void InitScale(float scale);
    /// The fingers that the gestures work with: it only grows during a gesture, and drops to 0 when all lift.
    int TouchCount() const { return lastTouchCount; }
    void ClearStatus() { dragging = false; }

private:
    void Awake() override;
    void Update(float seconds) override;
    void BeginPan(Vec2 finger);
    void MovePan(Vec2 finger);
    void BeginPinch(Vec2 a, Vec2 b);
    void StepPinch(Vec2 a, Vec2 b);

    Ref<JigsawGame> jigsawGame;
    Ref<SceneNode> target;
    Ref<SceneNode> scaleCenterPoint;
    std::vector<Ref<SceneNode>> covers;

    float scaleMin = 0.1f;
    float scaleMax = 2;
    float scaleDistanceBeginning = 0;
    float scaleBeginning = 1;
    bool dragging = false;
    bool pinching = false;
    Vec2 draggingBeginningMousePos{0, 0};
    Vec2 draggingBeginningNodePos{0, 0};
    int lastTouchCount = 0;
};
