/*
 * Runs a decoding function on a worker and posts its outcome to the main queue. Both factories
 * only wrap their input in such a function, so reading the file happens on the worker too.
 */
#include "engine/render/texture_load.h"

#include "platform/files.h"
#include "platform/main_queue.h"

TextureLoad TextureLoad::FromBytes(std::string bytes) {
    return TextureLoad([bytes = std::move(bytes)] { return Texture::Create(DecodeImage(bytes)); });
}

TextureLoad TextureLoad::FromFile(std::filesystem::path path) {
    return TextureLoad([path = std::move(path)] { return Texture::Create(DecodeImage(Files::Read(path))); });
}

TextureLoad::TextureLoad(std::function<TexturePtr()> produce) {
    // The outcome is written on the main thread alone, so that a routine polling it never races the worker.
    MainQueue::RunOnWorker([outcome = outcome, produce = std::move(produce)] {
        TexturePtr texture;
        std::string error;
        try {
            texture = produce();
            // Gives a null texture an error text, so that it does not pass for success.
            if (!texture) error = "Nothing was decoded";
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        MainQueue::Post([outcome, texture = std::move(texture), error = std::move(error)]() mutable {
            outcome->texture = std::move(texture);
            outcome->error = std::move(error);
            outcome->done = true;
        });
    });
}
