// Drawing on the window's picture surface: one profile curve of a tick and
// one space-time picture, as the plots issue them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "ui/widgets/picture_surface.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_ui_surface";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// A curve of one segment per pixel column over the 449-pixel drawing area.
void BM_ProfileCurve(benchmark::State& state) {
  App();
  tonvale::PictureSurface surface;
  surface.SetTwipsGeometry(120, 2520, 6800, 2895);
  for (auto _ : state) {
    surface.Clear();
    surface.Line(0, 1400, 0, 1400);
    for (int32_t px = 1; px < 449; ++px) {
      surface.LineTo(px * 15, 1400 + int32_t(1300 * std::sin(px * 0.05)));
    }
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_ProfileCurve);

// 81 strips of 503 grey rectangles: the space-time picture of a default run.
void BM_SpaceTimeFills(benchmark::State& state) {
  App();
  tonvale::PictureSurface surface;
  surface.SetTwipsGeometry(7920, 6240, 6800, 2895);
  for (auto _ : state) {
    for (int32_t k = 0; k < 81; ++k) {
      const int32_t top = 2835 - (k + 1) * 35;
      for (int32_t j = 0; j < 503; ++j) {
        const int32_t left = j * 6740 / 503, right = (j + 1) * 6740 / 503;
        const int32_t g = 5 + (j + k) % 245;
        surface.FillRect(left, top, right - left, 35, tonvale::RgbColour(g, g, g));
      }
    }
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_SpaceTimeFills)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
