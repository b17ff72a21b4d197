#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Rgba.h"

namespace engine {

namespace gl {
struct TextureImage;
}

/// A picture in memory, sent to the graphics card when first drawn. Row 0 is the bottom one (v = 0).
/// A camera can draw into one (`Camera::Target`); that picture lives on the graphics card only.
class Texture {
public:
    bool Repeats = false;  ///< tiles beyond its edges, instead of stretching them
    bool Mipmaps = true;   ///< stays calm when drawn small

    Texture(int width, int height, Rgba fill = {});
    Texture(int width, int height, std::vector<Rgba> pixels);

    /// Asks `colorAt` for the middle of each pixel, as (u, v) in 0..1.
    static std::shared_ptr<Texture> Generate(int width, int height, const std::function<Color(Vec2)>& colorAt);

    int Width() const { return width; }
    int Height() const { return height; }
    Rgba At(int x, int y) const { return pixels[y * width + x]; }
    const std::vector<Rgba>& Pixels() const { return pixels; }
    /// For writing; the picture is sent again before it is next drawn.
    std::vector<Rgba>& Edit();

    /// False if the file cannot be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

private:
    friend struct gl::TextureImage;

    int width;
    int height;
    std::vector<Rgba> pixels;
    mutable bool changed = true;
    mutable std::shared_ptr<gl::TextureImage> image;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
