#pragma once

#include "engine/scene/schema.h"

class BlockPuzzleGame;

/// One guided move of a first visit. The controller forwards to the running step what would otherwise deal or
/// react to a drag.
class TutorialBase : public Component {
public:
    static void Describe(Schema<TutorialBase>& schema);

    virtual void Create() {}
    virtual void CheckAllEmpty() {}
    virtual void OnDragShapeBegin() {}

protected:
    Ref<BlockPuzzleGame> game;
};

/// The steps of the classic mode: a prepared board, one piece in the first box, and the hand that shows where it
/// goes. `Step` counts from 0 in `TutorialSteps()`.
template <int Step>
class TutorialClassic : public TutorialBase {
public:
    static void Describe(Schema<TutorialClassic>& schema);

    void Create() override;
    void CheckAllEmpty() override;
    void OnDragShapeBegin() override;

private:
    Ref<SceneNode> candidateGroup;
    Ref<SceneNode> highlightGrid;
};

using TutorialClassic_1 = TutorialClassic<0>;
using TutorialClassic_2 = TutorialClassic<1>;
using TutorialClassic_3 = TutorialClassic<2>;
