#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"

/// A picture being decoded on a worker thread. A routine waits for it: `while (!load.IsDone()) co_await NextFrame();`.
class TextureLoad {
public:
    static TextureLoad FromBytes(std::string bytes);
    static TextureLoad FromFile(std::filesystem::path path);

    /// `produce` runs on the worker, and may throw.
    explicit TextureLoad(std::function<TexturePtr()> produce);

    bool IsDone() const { return outcome->done; }
    /// Null when it failed.
    const TexturePtr& Result() const { return outcome->texture; }
    const std::string& Error() const { return outcome->error; }

private:
    struct Outcome {
        bool done = false;
        TexturePtr texture;
        std::string error;
    };

    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};
