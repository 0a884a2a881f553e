#include "app/component_list.h"

#include "actions/action_manager.h"
#include "engine/scene/schema.h"

void RegisterGameComponents() {
    RegisterComponent<Actions::ActionManager>("ActionManager");
}
