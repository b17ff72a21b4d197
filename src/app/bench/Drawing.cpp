#include "app/bench/Benchmarks.h"
#include "app/bench/CityDrive.h"
#include "engine/render/Graphics.h"

namespace game::app::bench {
namespace {

/// Drawing every frame in software would take minutes, and neighbouring frames are much alike.
constexpr int FramesPerSample = 45;

void MeasureWorstFrame(Driver& driver) {
    Graphics::SetQuality(Quality::High);
    DrawStats worst;
    for (CityDrive drive(driver); drive.Advance(FramesPerSample);) {
        const DrawStats frame = Graphics::DrawUnseen();
        worst = {std::max(worst.DrawCalls, frame.DrawCalls), std::max(worst.Triangles, frame.Triangles)};
    }
    Report("draw_calls", worst.DrawCalls);
    Report("triangles", worst.Triangles);
}

void MeasureFrameRate(Driver& driver) {
    Graphics::SetQuality(Quality::Low);
    Graphics::DrawUnseen();  // compiles the shaders
    int frames = 0;
    double seconds = 0;
    for (CityDrive drive(driver); drive.Advance(FramesPerSample - 1); ++frames) {
        seconds += SecondsTakenBy([&] {
            drive.Advance(1);
            Graphics::DrawUnseen();
        });
    }
    Report("software_fps", frames / seconds);
}

}  // namespace

void MeasureDrawing(Driver& driver) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);  // read when the first frame is drawn
    MeasureWorstFrame(driver);
    MeasureFrameRate(driver);
}

}  // namespace game::app::bench
