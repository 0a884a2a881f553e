#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/schema.h"

class BlockPuzzleGame;
class Shape;

/// One of the three slots below the board. It takes the finger for its piece, under one lock for all three boxes,
/// so that only one piece moves at a time.
class CandidateBox : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Schema<CandidateBox>& schema);

    int index = 0;

    /// In place of the piece it held; a negative shape is drawn by weight, a negative look at random.
    void CreateNewShape(int shapeIdx, int spriteIdx);
    void ClearShape();
    /// Forgets a piece whose blocks went into the board; its node goes at the end of the frame.
    void ReleaseShape();
    bool CheckEmpty() const { return !shape; }
    int GetShapeIdx() const;
    Shape* GetShape() const { return shape.Get(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    bool LockedByOther() const;
    bool Ignoring() const;

    Ref<BlockPuzzleGame> game;
    Ref<Shape> shape;
    bool dragging = false;
};
