#include "engine/platform/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Devices.h"
#include "engine/platform/RawMouse.h"
#include "engine/scene/Callbacks.h"

namespace engine {

namespace {

constexpr int SmallestWidth = 320;
constexpr int SmallestHeight = 240;

// These last as long as the process, which frees them.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The input service keeps mouse and fingers apart.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
}

void CreateWindow(const char* title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the world is drawn elsewhere and copied in
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
}

void FollowSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (width > 0 && height > 0) App::SetScreenSize(width, height);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    static bool minimised = false;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Callbacks::SendAppFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::ReleaseAll(); return Callbacks::SendAppFocus(false);
        default:
            if (std::exchange(minimised, !Window::IsShowing()) == Window::IsShowing())
                Callbacks::SendAppPause(minimised);
    }
}

/// By its place on the keyboard, so that W A S D lie together in every layout.
void ReportKey(const SDL_KeyboardEvent& event) {
    const Key key = Keys::FromName(SDL_GetScancodeName(event.keysym.scancode));
    if (key != Key::None && !event.repeat) InputFeed::KeyChanged(key, event.state == SDL_PRESSED);
}

void ReportButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    InputFeed::MouseMoved({event.x, event.y}, {});
    if (event.button == SDL_BUTTON_LEFT) InputFeed::KeyChanged(Key::MouseLeft, down);
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::KeyChanged(Key::MouseRight, down);
    if (event.button == SDL_BUTTON_MIDDLE) InputFeed::KeyChanged(Key::MouseMiddle, down);
}

/// Frames in a row in which the captured window saw the mouse move and no raw motion came. A server that speaks the
/// extension but sends none would leave the view that the mouse turns stuck; after so many, the window's own motion
/// counts again.
constexpr int FramesWithoutRawMotion = 30;
int framesWithoutRaw = 0;
bool windowSawMotion = false;

/// While the mouse is captured, its raw motion counts instead, where it can be had.
void ReportMotion(const SDL_MouseMotionEvent& event) {
    const bool isRaw = RawMouse::IsListening() && SDL_GetRelativeMouseMode();
    if (isRaw && (event.xrel != 0 || event.yrel != 0)) windowSawMotion = true;
    InputFeed::MouseMoved({event.x, event.y}, isRaw ? Vec2() : Vec2(event.xrel, event.yrel));
}

void ReportRawMotion() {
    const Vec2 moved = RawMouse::Take();
    if (moved != Vec2()) {
        framesWithoutRaw = 0;
    } else if (std::exchange(windowSawMotion, false) && ++framesWithoutRaw >= FramesWithoutRawMotion) {
        RawMouse::Stop();
    }
    windowSawMotion = false;
    if (moved == Vec2() || !SDL_GetRelativeMouseMode() || SDL_GetKeyboardFocus() != window) return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    InputFeed::MouseMoved(Vec2(x, y), moved);
}

/// SDL's identifiers are arbitrary; the game's are the lowest free numbers from 0.
int NumberOf(SDL_FingerID finger, TouchPhase phase) {
    static std::vector<std::optional<SDL_FingerID>> fingers;
    auto slot = std::ranges::find(fingers, std::optional(finger));
    if (slot == fingers.end()) slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (slot == fingers.end()) slot = fingers.emplace(slot);
    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(finger);
    return static_cast<int>(slot - fingers.begin());
}

void ReportFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    InputFeed::FingerChanged(NumberOf(event.fingerId, phase), phase, Vec2(event.x, event.y) * App::ScreenSize());
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return App::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ReportKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::TextTyped(event.text.text);
        case SDL_MOUSEMOTION: return ReportMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReportButton(event.button);
        case SDL_MOUSEWHEEL: return InputFeed::WheelTurned(event.wheel.preciseY);
        case SDL_FINGERDOWN: return ReportFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return ReportFinger(event.tfinger, TouchPhase::Held);
        case SDL_FINGERUP: return ReportFinger(event.tfinger, TouchPhase::Ended);
    }
}

void FollowCursorState() {
    if (Mouse::IsLocked() != bool(SDL_GetRelativeMouseMode())) SDL_SetRelativeMouseMode(SDL_bool(Mouse::IsLocked()));
    SDL_ShowCursor(Mouse::IsVisible());
}

}  // namespace

void Window::Open() {
    // Left to itself, SDL falls back on drivers that show nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    StartVideo();

    const EngineOptions& options = App::Options();
    CreateWindow(options.Title.c_str(), options.Width, options.Height,
                 SDL_WINDOW_RESIZABLE | (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") RawMouse::Start();
    SetVerticalSync(true);
    KeepAwake(App::SleepTimeout() == App::NeverSleep);
    FollowSize();
}

void Window::KeepAwake(bool on) {
    if (!window) return;
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::SetVerticalSync(bool on) {
    if (!window) return;
    // A late frame is better shown torn than held back, where the driver can do that.
    if (!on || SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::RequireContext() {
    if (context) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    CreateWindow("", SmallestWidth, SmallestHeight, SDL_WINDOW_HIDDEN);
}

bool Window::HasContext() {
    return context != nullptr;
}

bool Window::IsShowing() {
    return App::Options().Windowed && !(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED);
}

void Window::PumpEvents() {
    if (!App::Options().Windowed) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
    ReportRawMotion();
    FollowCursorState();
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

}  // namespace engine
