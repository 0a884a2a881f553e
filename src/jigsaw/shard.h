#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/scene_node.h"

class Image;
class JigsawGame;

/// One piece's node: it shows the piece through the shared piece material and hands the finger to the controller,
/// which owns the board model. The scene holds one template piece from which every piece of a game is copied.
class Shard : public Component, public PressHandler, public ClickHandler, public DragHandler {
public:
    static void Describe(Schema<Shard>& schema);

    static constexpr int EFFECT_TAG = 10000;  ///< Tags the shine and see-through actions of a piece's node.

    /// Makes the copy piece `pieceIndex` of the game.
    void Bind(JigsawGame& owner, int pieceIndex);
    int Index() const { return index; }
    Image& GetImage() const { return *image; }

    // For the driver and the tests: the piece as the model holds it.
    int CoordX() const;
    int CoordY() const;
    int Angle() const;
    bool FixedInBoard() const;
    bool InCandidate() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void Awake() override;

    Ref<Image> image;
    Ref<JigsawGame> game;
    int index = -1;
};
