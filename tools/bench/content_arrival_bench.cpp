// Content arriving while the game runs: sixty thumbnails and one 2048-pixel picture come over loopback HTTP into the
// download manager. No frame may wait for the network or a decode.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "actions/action_manager.h"
#include "app/component_list.h"
#include "content/download_manager.h"
#include "core/global_store.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/widgets/image.h"
#include "engine/widgets/register.h"
#include "platform/bitmap.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "timed_drawing.h"

namespace {

// The thumbnails have the indices 0 to 59 and the large picture has index 60, so 61 downloads are
// expected.
constexpr int THUMBNAILS = 60;
constexpr int PICTURE_SIDE = 2048;
// Only reported beside the results; no run fails by it.
constexpr double TARGET_MS = 8;
constexpr float FRAME = 1.0f / 60;
constexpr PixelSize SCREEN{1080, 1920};

std::string Jpeg(int side, int seed) {
    Bitmap bitmap{side, side, true, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // The values change from byte to byte, and the pattern shifts by 7 after every 4096 bytes,
        // so encoder and decoder get detail to work through and not a flat area. With seed 1, the
        // first bytes are 1, 32 and 63.
        bitmap.pixels[i] = static_cast<std::uint8_t>((i * 31 + i / 4096 * 7 + static_cast<std::size_t>(seed)) % 251);
    }
    return EncodeJpeg(bitmap, 80);
}

void BM_ThumbnailsAndPictureArriving(benchmark::State& state) {
    // Encoded once, before any timing. The server's handlers hold references to both strings, so
    // these must last until the server has stopped.
    const std::string thumbnail = Jpeg(256, 1);
    const std::string picture = Jpeg(PICTURE_SIDE, 2);
    httplib::Server server;
    // Any number gets the same bytes, but each thumbnail still has an address of its own and is a
    // download of its own.
    server.Get(R"(/thumbs/(\d+)\.jpg)",
               [&](const httplib::Request&, httplib::Response& reply) { reply.set_content(thumbnail, "image/jpeg"); });
    server.Get("/photos/big.jpg",
               [&](const httplib::Request&, httplib::Response& reply) { reply.set_content(picture, "image/jpeg"); });
    // Bound before the thread starts, so that the port is known here for the folder's name and the
    // download address.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    // The frame's work up to the draw list, and apart from it the submission, which uploads new textures.
    double worst = 0;
    double worstCpu = 0;  // The same in the main thread's processor time, which a crowded machine does not stretch.
    double worstSubmit = 0;
    double total = 0;
    int frames = 0;
    for (auto _ : state) {
        const auto dataDir = std::filesystem::temp_directory_path() / ("pelgrove-bench-" + std::to_string(port));
        // Emptied before each round, so that a download cannot be answered by what an earlier one
        // left on disk.
        std::filesystem::remove_all(dataDir);
        {
            // Everything in this block is destroyed in reverse order at its end, the engine before
            // the painter, window and platform, and only then is the data folder removed.
            PlatformOptions options;
            options.dataDir = dataDir;
            options.unattended = true;
            Platform platform(options);
            Window window(SCREEN, SCREEN, Window::Mode::Offscreen);
            Painter painter;
            Engine engine(SCREEN);
            RegisterEngineComponents();
            RegisterGameComponents();
            engine.afterUpdates = [](float seconds) { Actions::ActionManager::Step(seconds); };
            SceneNode& services = SceneNode::Create("services", nullptr);
            SceneNode::Create("actions", &services).Add<Actions::ActionManager>();
            GlobalStore& store = SceneNode::Create("store", &services).Add<GlobalStore>();
            DownloadManager& manager = SceneNode::Create("downloads", &services).Add<DownloadManager>();
            // Ends in a slash because the downloads below are named by relative paths, such as
            // thumbs/5.jpg.
            store.DownloadURL = "http://127.0.0.1:" + std::to_string(port) + "/";

            // A list screen: one image per thumbnail, filled as each arrives, and the picture on top.
            SceneNode& screen = SceneNode::Create("screen", nullptr);
            std::vector<Image*> images;
            // Runs to THUMBNAILS inclusive, for the picture's cell. Cells stand six to a row, so
            // index 60 falls in the first column of the eleventh row, at (90, 1800).
            for (int i = 0; i <= THUMBNAILS; ++i) {
                SceneNode& cell = SceneNode::Create("cell", &screen);
                cell.SetSize({160, 160});
                cell.SetPosition(
                    Vec2{90.0f + 180.0f * static_cast<float>(i % 6), 100.0f + 170.0f * static_cast<float>(i / 6)});
                images.push_back(&cell.Add<Image>());
            }
            int arrived = 0;
            // Holds the callbacks while the frames run. They refer to `images` and `arrived`,
            // which are declared earlier and so outlast this vector.
            std::vector<DownloadManager::Listener> listeners;
            // Counts down so that the large picture is requested first and the thumbnails are
            // queued behind it.
            for (int i = THUMBNAILS; i >= 0; --i) {
                listeners.push_back(std::make_shared<DownloadManager::Callback>(
                    [&, i](DownloadManager::EventType type, const DownloadManager::Result& result) {
                        // Progress is not an end, so it is skipped; any other event counts towards
                        // `arrived`, and an image result also fills the cell. The index is
                        // captured by value because the callback runs after the loop has moved on.
                        if (type == DownloadManager::ET_PROGRESS) return;
                        ++arrived;
                        if (type == DownloadManager::ET_RESULT_IMAGE) {
                            images[static_cast<std::size_t>(i)]->SetSprite(
                                std::get<DownloadManager::EventResultImage>(result).sprite);
                        }
                    }));
                const bool big = i == THUMBNAILS;
                // The expected size is the exact length of the bytes that the server sends.
                manager.Download(big ? "photos/big.jpg" : "thumbs/" + std::to_string(i) + ".jpg",
                                 static_cast<std::int64_t>(big ? picture.size() : thumbnail.size()), "image",
                                 listeners.back(), true);
            }

            DrawList list;
            const Window::Viewport viewport = window.ScreenViewport();
            // Ends the loop after 20 seconds if some download never reports, so that the benchmark
            // cannot hang.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (arrived <= THUMBNAILS && std::chrono::steady_clock::now() < deadline) {
                // The first span covers the engine's frame, platform polling and building the draw
                // list, and the second covers PaintScreen alone. Finish comes after both clock
                // readings, so its time is in neither figure.
                const auto start = std::chrono::steady_clock::now();
                const double startCpu = ThreadCpuMs();
                engine.Frame(FRAME, {}, platform.Poll(FRAME));
                list.Begin({0, 0, static_cast<float>(SCREEN.width), static_cast<float>(SCREEN.height)});
                for (SceneNode* top : engine.GetStage().TopLevelInDrawOrder()) list.AddTree(*top);
                const auto built = std::chrono::steady_clock::now();
                worstCpu = std::max(worstCpu, ThreadCpuMs() - startCpu);
                painter.PaintScreen(list, viewport);
                const auto submitted = std::chrono::steady_clock::now();
                painter.Finish();
                const double ms = std::chrono::duration<double, std::milli>(built - start).count();
                worst = std::max(worst, ms);
                worstSubmit =
                    std::max(worstSubmit, std::chrono::duration<double, std::milli>(submitted - built).count());
                total += ms;
                ++frames;
                // The frames come at the display's pace, as in the game.
                std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
            }
            // Reached with too few arrivals only when the deadline has passed.
            if (arrived <= THUMBNAILS) state.SkipWithError("not every picture arrived");
        }
        std::filesystem::remove_all(dataDir);
    }
    // Stopping the server lets listen_after_bind return, and the thread must be joined before its
    // destructor runs, or the program would terminate.
    server.stop();
    serving.join();
    // The worst figures are taken over all rounds together, while the frame count is an average
    // per round.
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_frame_cpu_ms"] = worstCpu;
    state.counters["worst_submit_ms"] = worstSubmit;
    state.counters["mean_frame_ms"] = frames ? total / frames : 0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["target_ms"] = TARGET_MS;
}

// The time that the benchmark itself prints includes the sleeps between frames, so the counters
// are the figures to read.
BENCHMARK(BM_ThumbnailsAndPictureArriving)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
