#pragma once

// Private to the engine: thin owners of OpenGL ES 3 objects. All need a current context.

#include <GLES3/gl3.h>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// The name of one GL object. It may outlive the context, as meshes kept in statics do.
class Object {
public:
    explicit Object(Kind kind);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    operator GLuint() const { return name; }

private:
    Kind kind;
    GLuint name = 0;
};

class Program {
public:
    /// Each shader is its pieces joined, after a version and precision header. Throws if it does not compile.
    Program(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment);

    void Use() const { glUseProgram(object); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(object, name); }
    GLuint Name() const { return object; }

private:
    Object object{Kind::Program};
};

/// Colour and 24-bit depth to draw into.
class Target {
public:
    /// With `samples` above 1 the picture must be copied to a plain target before it is read.
    Target(glm::ivec2 size, int samples);

    void Bind() const;
    /// Copies the colours, stretched, to a framebuffer of the given size.
    void CopyTo(GLuint destination, glm::ivec2 destinationSize) const;
    GLuint Framebuffer() const { return framebuffer; }
    GLuint ColorTexture() const { return colorTexture; }

    const glm::ivec2 Size;
    const int Samples;

private:
    Object framebuffer{Kind::Framebuffer};
    Object colorTexture{Kind::Texture};
    Object colorSamples{Kind::Renderbuffer};
    Object depth{Kind::Renderbuffer};
};

/// Makes `target` anew unless it already is as asked.
Target& Fit(std::unique_ptr<Target>& target, glm::ivec2 size, int samples = 1);

/// A `Texture` on the graphics card.
struct TextureImage {
    Object Name{Kind::Texture};
    std::unique_ptr<Target> Drawn;  ///< takes the place of `Name` once a camera has drawn into the texture

    /// Sends the pixels first if they have changed.
    static TextureImage& Of(const Texture& texture);
};

/// For the bound texture.
void SetSampling(GLenum shrink, GLenum wrap);

/// Binds the texture to a unit, which becomes the active one.
void Bind(const Texture& texture, int unit = 0);

/// Where the shaders expect each input.
enum Attribute : GLuint { Position, Normal, Uv, Albedo, Glow, Skin, WorldRow0, WorldRow1, WorldRow2, Tint };

/// A `Mesh` on the graphics card.
struct MeshBuffers {
    Object Layout{Kind::VertexArray};
    Object Vertices{Kind::Buffer};
    Object Indices{Kind::Buffer};

    /// Binds the mesh's vertex array, sending it first if need be.
    static void Bind(const Mesh& mesh);
};

/// A byte offset into the bound buffer, as GL wants it.
inline const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace engine::gl
