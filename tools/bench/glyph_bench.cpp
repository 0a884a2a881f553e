// Text: a screen that first shows a hundred new Chinese characters draws their distance fields before it can appear.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/text/font_face.h"
#include "platform/files.h"

namespace {

constexpr int CHARACTERS = 100;
constexpr const char* CJK_FONT = "fonts/noto-sans-cjk-bold.ttc";
constexpr int SIMPLIFIED_CHINESE = 2;
constexpr unsigned FIRST_GLYPH = 10'000;  // Among the ideographs, past the Latin and the punctuation.

void BM_HundredNewCjkGlyphs(benchmark::State& state) {
    const FontFace face(Files::Map(Files::Join(Files::PackageDir(), CJK_FONT)), SIMPLIFIED_CHINESE, CJK_FONT);
    unsigned glyph = FIRST_GLYPH;
    for (auto _ : state) {
        // New glyphs every time, as a screen in another language would bring.
        for (int i = 0; i < CHARACTERS; ++i) benchmark::DoNotOptimize(face.DrawDistance(glyph++));
    }
    state.SetLabel("distance fields of 100 glyphs never drawn before");
}

BENCHMARK(BM_HundredNewCjkGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
