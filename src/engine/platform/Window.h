#pragma once

namespace engine {

/// The one window and its OpenGL ES 3 context. Private to the engine.
class Window {
public:
    /// Opens the window that the run's options ask for. Throws, with a line for the player, if there is no display or
    /// GL.
    static void Open();
    /// Makes a hidden context unless there is one. It lasts as long as the process, as shared meshes and textures do.
    static void RequireContext();
    static bool HasContext();
    /// Open and not minimised.
    static bool IsShowing();

    /// Hands keys, mouse and fingers to the input service, and follows the window's size, focus and closing.
    static void PumpEvents();
    static void Present();
    static void SetVerticalSync(bool on);
    /// Keeps the screen from going dark, or lets the system decide.
    static void KeepAwake(bool on);
};

}  // namespace engine
