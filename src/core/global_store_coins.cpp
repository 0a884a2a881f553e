// The labels that show the coin balance, kept apart from the store's values.

#include <fmt/core.h>

#include "core/global_store.h"
#include "engine/text/text.h"

void GlobalStore::SetCoin(int value) {
    coin = value;
    std::vector<int> gone;
    for (auto& [id, label] : coinListener) {
        if (label) {
            label->SetText(fmt::format("{}", coin));
        } else {
            gone.push_back(id);
        }
    }
    for (const int id : gone) coinListener.erase(id);
}

void GlobalStore::AddCoinListener(Text& label) {
    const auto [entry, added] = coinListener.try_emplace(label.Node().Id(), Ref<Text>(&label));
    if (added) label.SetText(fmt::format("{}", coin));
}
