// Draws the screens and the developer panels over the 3D picture.

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/gui/Font.h"
#include "engine/gui/Gui.h"
#include "engine/gui/OverlayMesh.h"
#include "engine/render/gl/Gl.h"

namespace engine {
namespace {

// Turns pixels from the bottom left into the range -1 to 1: on a screen 1920 wide, x = 960 becomes
// 0. The locations are those given to `Describe`.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 tintIn;
layout(location = 3) in vec4 boxIn;
layout(location = 4) in vec4 edgeIn;
uniform vec3 screen;  // its size, and the pixels drawn for each of its own
out vec2 pixel, uv;
out vec4 tint, box;
flat out vec4 edge;
flat out float density;
void main() {
    pixel = position;
    uv = uvIn;
    tint = tintIn;
    box = boxIn;
    edge = edgeIn;
    density = screen.z;
    gl_Position = vec4(position / screen.xy * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view PlainShader = R"(
in vec4 tint;
out vec4 color;
void main() { color = tint; })";

// `edge.w` picks the kind: above 1.5 a glyph, above 0.5 a picture, else a flat shape. For a glyph,
// `edge.x` turns the stored distance into pixels and `edge.y` moves the outline outwards. For the
// others `edge` holds corner radius, fade width and rim width, and `box` the place from the middle
// and the half size. `depthInside` is 0 on the border and grows inwards: with a half size of 50
// and a radius of 10, it is 50 in the middle. The clip uses it too, with half a pixel of smoothing
// on either side.
constexpr std::string_view ShapeShader = R"(
in vec2 pixel, uv;
in vec4 tint, box;
flat in vec4 edge;
flat in float density;
uniform sampler2D picture, glyphs;
uniform vec4 clip;  // middle and half size
uniform float clipRadius;
uniform vec3 shine;
out vec4 color;

float depthInside(vec2 at, vec2 halfSize, float radius) {
    vec2 beyond = abs(at) - halfSize + radius;
    return radius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

void main() {
    color = tint;
    if (edge.w > 1.5) {
        color.a *= clamp((textureLod(glyphs, uv, 0.0).a - 0.5 + edge.y) * edge.x * density + 0.5, 0.0, 1.0);
    } else {
        if (edge.w > 0.5) color *= texture(picture, uv);
        float depth = depthInside(box.xy, box.zw, edge.x);
        color.a *= smoothstep(0.0, edge.y, depth) * clamp(edge.z + 1.0 - depth, 0.0, 1.0);
        color.rgb += shine.z * clamp(1.0 - abs((uv.x + uv.y) * 0.5 - shine.x) / shine.y, 0.0, 1.0);
    }
    color.a *= clamp(depthInside(pixel - clip.xy, clip.zw, clipRadius) + 0.5, 0.0, 1.0);
})";

class Overlay {
public:
    Overlay() {
        using Vertex = OverlayMesh::Vertex;
        // Both are bound first because each attribute pointer is recorded in the bound vertex
        // array and refers to the bound buffer.
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        Describe(0, 2, GL_FLOAT, offsetof(Vertex, Position));
        Describe(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
        Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
        Describe(3, 4, GL_FLOAT, offsetof(Vertex, Box));
        Describe(4, 4, GL_FLOAT, offsetof(Vertex, Edge));
        shapes.Use();
        // Needs the program in use. `picture` is left at unit 0, where samplers start.
        glUniform1i(shapes.Uniform("glyphs"), 1);
    }

    void Draw(const OverlayMesh& list) {
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        // Pixels of the framebuffer for each screen pixel, taken from the width: a viewport of
        // 2880 for a screen of 1440 gives 2.
        density = viewport[2] / App::ScreenSize().x;
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, list.Vertices.size() * sizeof(OverlayMesh::Vertex), list.Vertices.data(),
                     GL_STREAM_DRAW);
        // The order of the vertices alone decides what is in front, and elements mirrored by a
        // negative scale must not be culled.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        // Blends the colour but keeps the alpha that the framebuffer already has.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        gl::Bind(Font::Sheet(), 1);
        gl::Bind(Font::Sheet(), 0);

        for (std::size_t i = 0; i < list.Batches.size(); ++i) {
            const OverlayMesh::Batch& batch = list.Batches[i];
            const int end =
                i + 1 < list.Batches.size() ? list.Batches[i + 1].First : static_cast<int>(list.Vertices.size());
            // Without a sprite the last picture stays bound, which flat shapes and letters do not
            // read.
            if (batch.Sprite) gl::Bind(*batch.Sprite, 0);
            Apply(batch.Look);
            glDrawArrays(GL_TRIANGLES, batch.First, end - batch.First);
        }
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }

private:
    static void Describe(GLuint location, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so a tint of 255 arrives as 1. Floats pass unchanged.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(OverlayMesh::Vertex), gl::Offset(offset));
    }

    void Apply(const OverlayMesh::Style& style) const {
        const glm::ivec2 corner(glm::floor(style.Clip.Min * density));
        // Rounded outwards so that no partly covered pixel is lost: at density 2, 10.3 to 20.3
        // becomes 20 to 41, a size of 21. Masks that do not meet would give a negative size, which
        // OpenGL rejects, hence the 0.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(style.Clip.Max * density)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
        const gl::Program& program = style.IsPlain ? plain : shapes;
        program.Use();
        glUniform3f(program.Uniform("screen"), App::ScreenSize().x, App::ScreenSize().y, density);
        // The plain shader has none of the uniforms below; the scissor is its whole clip.
        if (style.IsPlain) return;
        const Vec2 middle = style.Clip.Center(), half = style.Clip.Size() / 2.f;
        glUniform4f(shapes.Uniform("clip"), middle.x, middle.y, half.x, half.y);
        glUniform1f(shapes.Uniform("clipRadius"), std::min({style.ClipRadius, half.x, half.y}));
        // The shader divides by the width, so it must not be 0.
        glUniform3f(shapes.Uniform("shine"), style.Shine.Location, std::max(style.Shine.Width, 1e-4f),
                    style.Shine.Emission);
    }

    gl::Program plain{{VertexShader}, {PlainShader}};
    gl::Program shapes{{VertexShader}, {ShapeShader}};
    gl::Object layout{gl::Kind::VertexArray};
    gl::Object buffer{gl::Kind::Buffer};
    float density = 1;
};

}  // namespace

void Gui::Draw() {
    static PerRun<Overlay> overlay;
    OverlayMesh list;
    // The panels are added after the screens and so are drawn over them.
    list.AddScreens();
    list.AddDevPanels();
    if (!list.Vertices.empty()) overlay->Draw(list);
}

}  // namespace engine
