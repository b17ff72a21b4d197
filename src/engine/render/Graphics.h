#pragma once

#include <filesystem>

#include "engine/render/Texture.h"

namespace engine {

enum class Quality {
    Low,     ///< no shadows; the world is drawn smaller and stretched
    Medium,  ///< shadows nearby
    High,    ///< finer and farther shadows, smooth edges
    Ultra,   ///< trees, street furniture, cars and people show, and cast shadows, from much farther off
};

/// What one frame asked of the graphics card, shadows included and screens not.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws the cameras' pictures, then the screens over them. Without a window nothing is drawn
/// unless it is asked for here; the first such call makes a hidden context, or throws.
class Graphics {
public:
    static Quality CurrentQuality();
    static void SetQuality(Quality quality);
    /// On at launch. Frames are capped either way.
    static void SetVerticalSync(bool on);

    /// The screen as it is now, at `multiple` times its size.
    static Texture Capture(int multiple = 1);
    /// Saves a capture as a PNG file when this frame is drawn, and logs how that went.
    static void SaveScreenshot(std::filesystem::path file, int multiple = 1);
    /// Draws one frame for nobody and waits until it is done: for measuring.
    static DrawStats DrawUnseen();

private:
    friend class Engine;

    static void BeginPhysicsStep();
    static void EndPhysicsStep();
    static void EndFrame();

    static void DrawScreen(unsigned framebuffer, glm::ivec2 size);
};

}  // namespace engine
