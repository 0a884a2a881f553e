#include "blockpuzzle/res_cache.h"

void ResCache::RegisteredRes::Describe(Schema<RegisteredRes>& schema) {
    schema.Field("name", &RegisteredRes::name);
    schema.Field("template", &RegisteredRes::templateNode);
}

void ResCache::Describe(Schema<ResCache>& schema) {
    schema.Field("registeredRes", &ResCache::registeredRes);
}

void ResCache::Awake() {
    for (const RegisteredRes& entry : registeredRes) mapRegisteredRes[entry.name] = entry.templateNode;
}

SceneNode& ResCache::GetRes(const std::string& resName) {
    auto& parked = cache[resName];
    while (!parked.empty()) {
        const Ref<SceneNode> copy = parked.back();
        parked.pop_back();
        // A copy can go with a node that it was parked under; such a copy is simply not reused.
        if (!copy) continue;
        copy->SetActive(true);
        return *copy;
    }
    return Instantiate(*mapRegisteredRes.at(resName), nullptr);
}

void ResCache::FreeRes(const std::string& resName, SceneNode& copy) {
    cache[resName].emplace_back(&copy);
    copy.SetActive(false);
}
