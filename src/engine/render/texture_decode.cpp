/*
 * Starts decoding a picture on a worker when there is one, and hands over the texture in `Take`. A
 * future carries the texture or the exception across threads; without a usable result `Take`
 * decodes on the calling thread.
 */
#include "engine/render/texture_decode.h"

#include <memory>

#include "platform/files.h"
#include "platform/main_queue.h"

namespace {

TexturePtr Decode(const std::filesystem::path& file, int levels) {
    return Texture::Create(DecodeImage(Files::Read(file)), levels);
}

}  // namespace

TextureDecode::TextureDecode(std::filesystem::path picture, int pictureLevels)
    : file(std::move(picture)), levels(pictureLevels) {
    if (!MainQueue::HasWorkers()) return;
    // The job holds the last reference once the constructor returns, so a job dropped unrun breaks
    // the promise and wakes `Take` with a `future_error`.
    auto promise = std::make_shared<std::promise<TexturePtr>>();
    result = promise->get_future().share();
    MainQueue::RunOnWorker([promise, file = file, levels = levels] {
        try {
            promise->set_value(Decode(file, levels));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
}

TexturePtr TextureDecode::Take() const {
    if (result.valid()) {
        try {
            return result.get();
        } catch (const std::future_error&) {
            // The platform stopped before its workers came to it; it is decoded here instead.
        }
    }
    return Decode(file, levels);
}
