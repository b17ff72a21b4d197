/*
 * Builds pictures from a fill, from given pixels or from a function, and writes them as PNG files.
 */
#include "engine/render/Texture.h"

#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Texture::Texture(int width, int height, std::vector<Rgba> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {
    // The parameter of the same name has been moved from, so only the member has the size.
    if (this->pixels.size() != static_cast<size_t>(width) * height)
        throw std::invalid_argument("The pixels do not fill the texture");
}

std::shared_ptr<Texture> Texture::Generate(int width, int height, const std::function<Color(Vec2)>& colorAt) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->pixels[y * width + x] = Pack(colorAt({(x + 0.5f) / width, (y + 0.5f) / height}));
    return texture;
}

std::vector<Rgba>& Texture::Edit() {
    // Noted at the call, not at the write: ask again for each round of changes, since sending the
    // pixels clears it.
    changed = true;
    return pixels;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    // The library's own file writer does not notice a full disk.
    std::ofstream stream(file, std::ios::binary);
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
    };
    // PNG files start with the top row, this picture with the bottom one.
    stbi_flip_vertically_on_write(1);
    const bool encoded = stream && stbi_write_png_to_func(append, &stream, width, height, sizeof(Rgba), pixels.data(),
                                                          width * sizeof(Rgba));
    // Flushing brings out errors in what was still buffered.
    return encoded && stream.flush();
}

}  // namespace engine
