/*
 * Creates and frees OpenGL ES objects, and sends textures and meshes to the graphics card when
 * they are first bound. The copies are kept with the `Texture` or `Mesh` itself, which stays const
 * to its users. Data and settings go to whatever is bound at the time, so the order of binds
 * matters throughout. Shaders that do not build and targets that the card refuses end in an
 * exception.
 */
#include "engine/render/gl/Gl.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Window.h"

namespace engine::gl {

namespace {

// GLSL ES wants the version line before anything else, so the pieces follow it and must not bring
// their own.
void Attach(GLuint program, GLenum stage, std::initializer_list<std::string_view> pieces) {
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const std::string_view piece : pieces) source += piece;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks it: the shader lives until the program that it is attached to lets go of it.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

// Needs the framebuffer bound. A count of 1 is passed as 0, which asks for plain storage, since GL
// may round 1 up to a real multisample count.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Describe(Attribute attribute, int count, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, normalised, sizeof(Vertex), Offset(offset));
}

}  // namespace

void SetSampling(GLenum shrink, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Object::Object(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

Object::~Object() {
    // Without a context the names went with it, and a call to delete them has nowhere to go.
    if (!Window::HasContext()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

Program::Program(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment) {
    Attach(object, GL_VERTEX_SHADER, vertex);
    Attach(object, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(object);
    GLint linked = 0;
    glGetProgramiv(object, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(object, sizeof log, nullptr, log);
    // `object` is complete by now, so the throw still deletes the program.
    throw std::runtime_error(std::string("A shader does not link: ") + log);
}

// Either `colorSamples` or `colorTexture` gets storage, never both, so `ColorTexture` holds a
// picture only when `samples` is not above 1. Leaves the new framebuffer bound.
Target::Target(glm::ivec2 size, int samples) : Size(size), Samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 1) {
        AttachStorage(colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        glBindTexture(GL_TEXTURE_2D, colorTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    }
    AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics card cannot draw a picture of this size");
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Size.x, Size.y);
}

// Leaves `destination` bound for drawing and this one for reading. OpenGL ES copies a multisampled
// picture only at its own size, so stretching takes a plain target.
void Target::CopyTo(GLuint destination, glm::ivec2 destinationSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, Size.x, Size.y, 0, 0, destinationSize.x, destinationSize.y, GL_COLOR_BUFFER_BIT,
                      Size == destinationSize ? GL_NEAREST : GL_LINEAR);
}

// Replacing the target destroys the old one, so a reference from an earlier call does not outlast
// a change of size or samples.
Target& Fit(std::unique_ptr<Target>& target, glm::ivec2 size, int samples) {
    if (!target || target->Size != size || target->Samples != samples) target = std::make_unique<Target>(size, samples);
    return *target;
}

TextureImage& TextureImage::Of(const Texture& texture) {
    if (!texture.image) texture.image = std::make_shared<TextureImage>();
    // Clears the mark as it reads it, so unchanged pixels are not sent again.
    if (std::exchange(texture.changed, false)) {
        glBindTexture(GL_TEXTURE_2D, texture.image->Name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
        if (texture.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        // A shrinking filter that reads mipmaps needs them all present, so it is chosen only
        // together with them.
        SetSampling(texture.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                    texture.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return *texture.image;
}

void Bind(const Texture& texture, int unit) {
    // Comes first: `Of` binds the texture when it sends pixels, and must not disturb another unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    const TextureImage& image = TextureImage::Of(texture);
    glBindTexture(GL_TEXTURE_2D, image.Drawn ? image.Drawn->ColorTexture() : GLuint(image.Name));
}

void MeshBuffers::Bind(const Mesh& mesh) {
    if (mesh.buffers) return glBindVertexArray(mesh.buffers->Layout);

    mesh.buffers = std::make_shared<MeshBuffers>();
    glBindVertexArray(mesh.buffers->Layout);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffers->Vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.Vertices.size() * sizeof(Vertex), mesh.Vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so later draws need only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers->Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices.size() * sizeof(std::uint32_t), mesh.Indices.data(),
                 GL_STATIC_DRAW);
    Describe(Position, 3, GL_FLOAT, false, offsetof(Vertex, Position));
    Describe(Normal, 3, GL_FLOAT, false, offsetof(Vertex, Normal));
    Describe(Uv, 2, GL_FLOAT, false, offsetof(Vertex, Uv));
    Describe(Albedo, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Albedo));
    Describe(Glow, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Glow));
    // Not normalised: a byte of 255 reaches the shader as 255, not as 1.
    Describe(Skin, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, Bones));  // bones, weight and gloss
    // These move on once per instance, not per vertex. Their pointers are set before each draw, in
    // `ScenePainter::PaintItems`.
    for (const Attribute perInstance : {WorldRow0, WorldRow1, WorldRow2, Tint}) {
        glEnableVertexAttribArray(perInstance);
        glVertexAttribDivisor(perInstance, 1);
    }
}

}  // namespace engine::gl
