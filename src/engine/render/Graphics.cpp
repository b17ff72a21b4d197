/*
 * Turns what the cameras see into pixels, for the window, for screenshots or for nobody. Each way
 * in ends in `DrawScreen`, which paints the cameras into an offscreen world picture, brings that
 * to the output's size and lays the screens over it. `Capture` and `DrawUnseen` give it a hidden
 * target, `EndFrame` the window. The physics-step calls bracket a step, so that `DrawScreen` can
 * place cameras and renderers between two steps.
 */
#include "engine/render/Graphics.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

struct QualitySettings {
    float RenderScale;
    int Samples;
    gl::ShadowSettings Shadows;
    float Detail = 1;  ///< see `Viewpoint`
};

// Indexed by the numeric value of `Quality`, so the rows must stay in the order of that enum.
constexpr QualitySettings Qualities[] = {
    {.RenderScale = 0.75f, .Samples = 1},
    {.RenderScale = 1, .Samples = 1, .Shadows = {.Texels = 1024, .Radius = 40}},
    {.RenderScale = 1, .Samples = 4, .Shadows = {.Texels = 2048, .Radius = 70}},
    {.RenderScale = 1, .Samples = 4, .Shadows = {.Texels = 4096, .Radius = 110}, .Detail = 2.5f},
};

struct Screenshot {
    std::filesystem::path File;
    int Multiple;
};

struct Settings {
    Quality Level = Quality::High;
    std::vector<Screenshot> Screenshots;
};

/// All that needs a context.
struct Device {
    gl::ScenePainter Painter;
    std::unique_ptr<gl::Target> Samples;  ///< the world before its edges are smoothed
    std::unique_ptr<gl::Target> World;
    std::unique_ptr<gl::Target> Screen;  ///< stands in for the window
};

PerRun<Settings> settings;
PerRun<Device> device;

gl::Target& HiddenScreen(int multiple) {
    // The context has to exist before `device` is used. A `multiple` of 0 or less counts as 1.
    Window::RequireContext();
    return gl::Fit(device->Screen, glm::ivec2(App::ScreenSize()) * std::max(multiple, 1));
}

/// Those that draw into textures come first, so that the others can show their pictures.
std::vector<Ref<Camera>> CamerasInOrder() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    // False sorts before true, so cameras with a target lead, and within each group a lower
    // `Order` is drawn earlier. Equal ones keep the order of `Camera::All()`.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& camera) { return std::pair(!camera->Target, camera->Order); });
    return cameras;
}

gl::Target& TargetOf(const Texture& texture) {
    return gl::Fit(gl::TextureImage::Of(texture).Drawn, {texture.Width(), texture.Height()});
}

// The handler spans the whole function, so a capture that throws a `std::runtime_error` is logged
// and the frame and the remaining shots go on.
void Save(const Screenshot& shot) try {
    if (Graphics::Capture(shot.Multiple).SavePng(shot.File)) {
        Log::Info("Screenshot saved to location: {}", shot.File.string());
    } else {
        Log::Error("Cannot write {}", shot.File.string());
    }
} catch (const std::runtime_error& error) {
    Log::Error("No screenshot: {}", error.what());
}

}  // namespace

Quality Graphics::CurrentQuality() {
    return settings->Level;
}
void Graphics::SetQuality(Quality quality) {
    settings->Level = quality;
}

void Graphics::SetVerticalSync(bool on) {
    Window::SetVerticalSync(on);
}

Texture Graphics::Capture(int multiple) {
    const gl::Target& screen = HiddenScreen(multiple);
    DrawScreen(screen.Framebuffer(), screen.Size);
    Texture picture(screen.Size.x, screen.Size.y);
    // `DrawScreen` may leave another framebuffer bound for reading, so the target is bound again
    // before its pixels are fetched.
    screen.Bind();
    glReadPixels(0, 0, screen.Size.x, screen.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Edit().data());
    // Blending can leave any alpha in the framebuffer; the picture is made fully opaque.
    for (Rgba& pixel : picture.Edit()) pixel.a = 255;
    return picture;
}

void Graphics::SaveScreenshot(std::filesystem::path file, int multiple) {
    settings->Screenshots.push_back({std::move(file), multiple});
}

DrawStats Graphics::DrawUnseen() {
    const gl::Target& screen = HiddenScreen(1);
    DrawScreen(screen.Framebuffer(), screen.Size);
    glFinish();
    return device->Painter.Stats;
}

void Graphics::BeginPhysicsStep() {
    if (!App::Options().Windowed) return;
    // Only renderers drawn in this frame or the one before record where a step starts, which
    // spares the work for those out of sight.
    for (Renderer* renderer : Renderer::All())
        if (renderer->lastDrawnFrame >= Time::FrameCount() - 1) renderer->BeginStep();
    for (const Ref<Camera>& camera : Camera::All())
        camera->motion.BeginStep(camera->Follows ? *camera->Follows : camera->Object());
}

void Graphics::EndPhysicsStep() {
    if (!App::Options().Windowed) return;
    for (Renderer* renderer : Renderer::All()) renderer->EndStep();
    for (const Ref<Camera>& camera : Camera::All()) camera->motion.EndStep();
}

void Graphics::EndFrame() {
    // The queue is emptied before saving, so each request is tried once, even if it fails. Shots
    // come before the window check and so work without a window.
    for (const Screenshot& shot : std::exchange(settings->Screenshots, {})) Save(shot);
    if (!Window::IsShowing()) return;
    DrawScreen(0, App::ScreenSize());
    Window::Present();
}

void Graphics::DrawScreen(unsigned framebuffer, glm::ivec2 size) {
    const QualitySettings& quality = Qualities[static_cast<int>(settings->Level)];
    // At Low, a 1280 by 720 output gives a world of 960 by 540. The lower bound of 1 keeps a
    // target valid when the output has no area.
    const glm::ivec2 worldSize = glm::max(glm::ivec2(Vec2(size) * quality.RenderScale), 1);
    const gl::Target& world = gl::Fit(device->World, worldSize);
    // With one sample per pixel the canvas is the world target itself, and the address comparison
    // further down then skips the resolve.
    const gl::Target& canvas = quality.Samples > 1 ? gl::Fit(device->Samples, worldSize, quality.Samples) : world;

    gl::ScenePainter& painter = device->Painter;
    painter.BeginFrame(canvas);
    std::optional<Crosshatch> effect;
    for (const Ref<Camera>& camera : CamerasInOrder()) {
        // A camera that only follows must not swing round with what it follows.
        const float share = Window::IsShowing() ? Clamp01(Time::StepFraction()) : 1;
        // A following camera is only shifted by its motion, without the turn; others take the full
        // lag. With no window showing, the share is 1, the end of the step.
        const Mat4 lag = camera->Follows ? ComposeMatrix(camera->motion.Shift(share)) : camera->motion.Lag(share);
        painter.Paint(*camera, lag, share, camera->Target ? TargetOf(*camera->Target) : canvas, quality.Shadows,
                      quality.Detail);
        // If several cameras that draw to the screen have an effect, the last one painted wins.
        if (camera->Effect && !camera->Target) effect = camera->Effect;
    }
    if (&canvas != &world) canvas.CopyTo(world.Framebuffer(), worldSize);
    if (!effect) world.CopyTo(framebuffer, size);
    // Bound for both the hatching and the screens. The viewport has the full output size, so the
    // screens stay sharp even where the world is drawn smaller.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (effect) painter.Hatch(world, *effect);

    Gui::Draw();
}

}  // namespace engine
