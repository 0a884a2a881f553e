/*
 * Loads a picture in a routine that keeps trying until it succeeds. Load stops the earlier routine
 * and starts Fetch, which downloads, decodes and sets the sprite, yielding a frame at a time,
 * while Update turns the spinner.
 */
#include "ui/remote_image.h"

#include "engine/render/texture_load.h"
#include "services/content_fetch.h"

namespace {

constexpr float SPIN_DEGREES_PER_SECOND = -270;

}  // namespace

void RemoteImage::Describe(Schema<RemoteImage>& schema) {
    schema.Field("image", &RemoteImage::image);
    schema.Optional("spinner", &RemoteImage::spinner);
}

void RemoteImage::Load(std::string uri, std::int64_t size, std::function<void()> shown) {
    StopAllRoutines();
    // The earlier load is already stopped here, so an empty uri only cancels.
    if (uri.empty()) return;
    StartRoutine(Fetch(std::move(uri), size, std::move(shown)));
}

void RemoteImage::Update(float seconds) {
    if (spinner && spinner->ActiveSelf()) {
        spinner->SetLocalAngle(spinner->LocalEuler().z + SPIN_DEGREES_PER_SECOND * seconds);
    }
}

// Takes its parameters by value, because the coroutine goes on after Load has returned.
Routine RemoteImage::Fetch(std::string uri, std::int64_t size, std::function<void()> shown) {
    if (spinner) spinner->SetActive(true);
    for (;;) {
        ContentFetch fetch(ContentFetch::Kind::Image, uri, size);
        while (!fetch.Poll()) co_await NextFrame();
        if (fetch.Succeeded()) {
            const TextureLoad decode = TextureLoad::FromBytes(fetch.TakeBytes());
            while (!decode.IsDone()) co_await NextFrame();
            // Bytes that do not decode count as a failure and lead to a new download.
            if (decode.Result()) {
                image->SetSprite(Sprite::Create(decode.Result()));
                image->SetColor(WHITE);
                if (spinner) spinner->SetActive(false);
                if (shown) shown();
                co_return;
            }
        }
        co_await WaitSeconds(RETRY_SECONDS);
    }
}
