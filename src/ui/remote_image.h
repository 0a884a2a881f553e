#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

class Text;

/// A picture of the content server shown in an image: a spinner while it comes, and a new try every second after a
/// failure until it is there. Tiles, pins and pages stand on it.
class RemoteImage : public Component {
public:
    static void Describe(Schema<RemoteImage>& schema);

    static constexpr float RETRY_SECONDS = 1;

    /// Starts over with another picture; `shown` runs once it is in the image.
    void Load(std::string uri, std::int64_t size, std::function<void()> shown = {});

    Ref<Image> image;
    Ref<SceneNode> spinner;  ///< Optional: turns while the picture comes.

private:
    void Update(float seconds) override;
    Routine Fetch(std::string uri, std::int64_t size, std::function<void()> shown);
};
