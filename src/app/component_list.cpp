#include "app/component_list.h"

#include "actions/action_manager.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "jigsaw/board_ops.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/shard.h"
#include "jigsaw/ui_game_top.h"

void RegisterGameComponents() {
    RegisterComponent<Actions::ActionManager>("ActionManager");
    RegisterComponent<BoardOps>("BoardOps");
    RegisterComponent<JigsawGame>("JigsawGame");
    RegisterComponent<Shard>("Shard");
    RegisterComponent<UIGameTop>("UIGameTop");
}
