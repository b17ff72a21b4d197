#pragma once

// Private to the screens: one frame's triangles, ready for the graphics card.

#include <vector>

#include "engine/gui/Graphic.h"
#include "engine/render/Texture.h"

namespace engine {

struct OverlayMesh {
    enum Source { Flat, Picture, Glyphs };

    struct Vertex {
        Vec2 Position;  ///< pixels from the bottom left
        Vec2 Uv;
        Rgba Tint;
        Vec4 Box;   ///< pixels: the place from the shape's middle, and its half size
        Vec4 Edge;  ///< pixels: corner radius, fade width, rim width; then the `Source`. Glyphs: sharpness, swelling
    };

    /// What a run of triangles has in common.
    struct Style {
        Rect Clip;
        float ClipRadius = 0;
        engine::Shine Shine;
        bool IsPlain = false;  ///< large and of bare colour: worth the cheaper shader

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style Look;
        const Texture* Sprite = nullptr;
        int First = 0;  ///< vertex
    };

    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;

    /// The vertices added from now on are drawn in this way.
    void Use(const Style& style, const Texture* sprite);
    void AddScreens();
    void AddDevPanels();
};

}  // namespace engine
