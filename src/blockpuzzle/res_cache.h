#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/schema.h"

/// A pool of named copies of scene templates, so that the bursts and floating scores of a long game reuse their nodes.
/// A parked copy stays where it is in the scene, hidden, until it is asked for again.
class ResCache : public Component {
public:
    struct RegisteredRes {
        static void Describe(Schema<RegisteredRes>& schema);
        std::string name;
        Ref<SceneNode> templateNode;
    };

    static void Describe(Schema<ResCache>& schema);

    /// A parked copy, shown again, or a new copy of the template as it is. Throws `std::out_of_range` for a name that
    /// is not registered.
    SceneNode& GetRes(const std::string& resName);
    void FreeRes(const std::string& resName, SceneNode& copy);
    bool HasRes(const std::string& resName) const { return mapRegisteredRes.contains(resName); }

private:
    void Awake() override;

    std::vector<RegisteredRes> registeredRes;
    std::map<std::string, Ref<SceneNode>, std::less<>> mapRegisteredRes;
    std::map<std::string, std::vector<Ref<SceneNode>>, std::less<>> cache;
};
