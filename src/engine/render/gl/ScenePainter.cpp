/*
 * Paints what a camera sees: the shadow map first, then solid things, the sky and blended things.
 * `Paint` works out view and light, a `DrawList` collects the items, and `PaintItems` sends their
 * matrices together and draws each run of matching items with one call. `FeaturesOf` reduces an
 * item to a set of bits, for which `Prepare` finds a shader or compiles it on first use. Depth
 * writes, blending and texture units carry over from step to step, so a pass relies on the state
 * that the one before it left.
 */
#include "engine/render/gl/ScenePainter.h"

#include "engine/render/Environment.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/SkyNoise.h"
#include "engine/scene/SceneObject.h"

namespace engine::gl {

namespace {

namespace Feature {
// Bit n of a set stands for `Names[n]`: 8 is 1 << 3, the fourth name, `WATER`. A new feature goes
// at the end of both lists.
enum : unsigned {
    Skinned = 1,
    DepthOnly = 2,
    Lit = 4,
    Water = 8,
    Pulse = 16,
    Textured = 32,
    Maps = 64,
    Shadows = 128,
    Lamps = 256,
    Blended = 512,
    Haze = 1024,
    Panes = 2048,
    Mottled = 4096,
    InTheWay = 8192,
};
constexpr const char* Names[] = {"SKINNED", "DEPTH_ONLY", "LIT",     "WATER", "PULSE", "TEXTURED", "MAPS",
                                 "SHADOWS", "LAMPS",      "BLENDED", "HAZE",  "PANES", "MOTTLED",  "IN_THE_WAY"};
}  // namespace Feature

enum TextureUnit { MainUnit, NoiseUnit, EmissionUnit, ShadowUnit };

struct Instance {
    glm::mat3x4 World;
    Color Tint;
};

Program SurfaceProgram(unsigned features) {
    std::string defines;
    for (size_t bit = 0; bit < std::size(Feature::Names); ++bit)
        if (features >> bit & 1) defines += fmt::format("#define {}\n", Feature::Names[bit]);
    if (features & Feature::InTheWay)
        defines += fmt::format("#define CLEAR_NEAR_EYE {:.3f}\n#define WHOLE_FROM_EYE {:.3f}\n", Material::ClearNearEye,
                               Material::WholeFromEye);
    const std::string_view fragment = features & Feature::DepthOnly ? shaders::DepthFragment : shaders::SurfaceFragment;
    return Program({defines, shaders::Scene, shaders::SurfaceVertex}, {defines, shaders::Scene, fragment});
}

void SetEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetTiling(GLint uniform, const Tiling& tiling) {
    glUniform4f(uniform, tiling.Scale.x, tiling.Scale.y, tiling.Offset.x, tiling.Offset.y);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

ScenePainter::SurfaceShader::SurfaceShader(unsigned features)
    : Code(SurfaceProgram(features)),
      Color(Code.Uniform("color")),
      Bones(Code.Uniform("bones")),
      MainTiling(Code.Uniform("mainTiling")),
      NoiseTiling(Code.Uniform("noiseTiling")),
      Emission(Code.Uniform("emission")),
      Surface(Code.Uniform("surface")) {
    // Sampler units stay with the program, so they are set once, while it is in use. One that is
    // not set reads unit 0, which is `MainUnit`.
    Code.Use();
    glUniform1i(Code.Uniform("noiseTexture"), NoiseUnit);
    glUniform1i(Code.Uniform("emissionMap"), EmissionUnit);
    glUniform1i(Code.Uniform("shadowMap"), ShadowUnit);
}

ScenePainter::ScenePainter()
    : skyShader({shaders::ScreenVertex}, {shaders::Scene, shaders::SkyFragment}),
      hatchShader({shaders::ScreenVertex}, {shaders::CrosshatchFragment}),
      noise(SkyNoise()) {}

void ScenePainter::BeginFrame(const Target& screen) {
    Stats = {};
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(true);
    screen.Bind();
    Clear(Color::Black);
}

void ScenePainter::Paint(const Camera& camera, const Mat4& lag, float stepShare, const Target& target,
                         ShadowSettings shadows, float detail) {
    // Made from position and rotation alone, so the object's scale does not distort the view; the
    // lag then takes it back to the frame's moment.
    const Viewpoint viewer{.Pose = lag * ComposeMatrix(camera.Object().Position(), camera.Object().Rotation()),
                           .Projection = camera.ProjectionMatrix(),
                           .Layers = camera.CullingMask,
                           .Orthographic = camera.Orthographic,
                           .Reach = VisibleReach(camera),
                           .Detail = detail};
    light = SceneLight(camera, viewer);
    light.SetSubject(camera.Subject, lag);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    hasShadows = shadows.Texels > 0 && light.SunCastsShadows && !camera.Target;
    if (hasShadows) PaintShadows(viewer, stepShare, shadows);

    target.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    if (camera.Backdrop == Backdrop::SolidColor) Clear(camera.BackgroundColor);
    // After the shadow pass, which overwrites the buffer with the sun's view and fills in the
    // shadow fields of `light.Uniforms`.
    SendUniforms(light.Uniforms);
    list.CollectVisible(viewer, stepShare);
    PaintItems(list.Solid, Pass::Solid);

    // Blended things are tested against solid depth but leave none of their own, so one does not
    // hide another; `Prepare` makes the exception.
    glDepthMask(false);
    if (camera.Backdrop == Backdrop::Sky) PaintSky(camera, viewer);
    glEnable(GL_BLEND);
    // The shader's colour is added whole, and its alpha says how much of the background goes. Over
    // 0.5, a colour of 0.3 gives 0.6 at alpha 0.4 and 0.8 at alpha 0, so additive and ordinary
    // materials can share this state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PaintItems(list.Blended, Pass::Blended);

    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
    // The last blended item may have left this either way, and with it off the next depth clear
    // would do nothing.
    glDepthMask(true);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void ScenePainter::PaintShadows(const Viewpoint& viewer, float stepShare, ShadowSettings settings) {
    // The map stays on this unit for the later passes, which bind their textures to other units.
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    if (!shadowMap || shadowMap->Settings.Texels != settings.Texels) shadowMap = std::make_unique<ShadowMap>(settings);
    glBindTexture(GL_TEXTURE_2D, shadowMap->DepthTexture());

    const Mat4 fromSun = shadowMap->Aim(viewer, light.Uniforms.ToLight);
    SendUniforms({.ViewProjection = fromSun});
    shadowMap->BindAndClear();
    list.CollectShadowCasters(viewer, Frustum(fromSun), stepShare);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the sun, more on steep surfaces, so that a lit
    // surface does not shade itself.
    glPolygonOffset(1.2f, 3);
    PaintItems(list.Solid, Pass::Shadow);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Moves clip space, -1..1, to the 0..1 of textures and depth: -1 becomes 0, and 1 stays 1.
    const Mat4 clipToTexture = ComposeMatrix(Vec3(0.5f), {}, Vec3(0.5f));
    light.Uniforms.ShadowMatrix = clipToTexture * fromSun;
    // The fourth components carry the size of a texel, here as a share of the map, 1/2048 for 2048
    // texels, and below in metres.
    light.Uniforms.ToLight.w = 1.0f / settings.Texels;
    light.Uniforms.SunLight.w = shadowMap->MetresPerTexel();
}

void ScenePainter::PaintSky(const Camera& camera, const Viewpoint& viewer) {
    const float halfHeight = std::tan(camera.FieldOfView * DegToRad / 2);
    // The columns take a screen point (x, y, 1), with x and y from -1 to 1, to the ray through it.
    // At 60 degrees and an aspect of 2, the right edge lies tan 30° · 2 = 1.15 aside for 1 ahead.
    const glm::mat3 screenToRay(viewer.Right() * halfHeight * camera.Aspect(), viewer.Up() * halfHeight,
                                viewer.Forward());
    skyShader.Use();
    glUniformMatrix3fv(skyShader.Uniform("screenToRay"), 1, false, &screenToRay[0].x);
    Bind(*noise);
    CoverTarget();
    ++Stats.DrawCalls;
}

// Draws into whatever target is bound, reading from the active texture unit, which `Paint` leaves
// at 0. The picture must come from a target without multisampling, as only those fill their colour
// texture.
void ScenePainter::Hatch(const Target& picture, Crosshatch effect) {
    hatchShader.Use();
    glUniform2f(hatchShader.Uniform("hatch"), std::max(effect.Width, 0.5f), effect.Time);
    glBindTexture(GL_TEXTURE_2D, picture.ColorTexture());
    CoverTarget();
}

void ScenePainter::CoverTarget() const {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScenePainter::SendUniforms(const SceneUniforms& uniforms) const {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

// Same order as the items, so an item's index finds its instance. Transposing puts the matrix's
// rows in the columns, and the narrowing drops the last row, which is 0, 0, 0, 1 for placements.
void ScenePainter::SendInstances(const std::vector<DrawList::Item>& items) {
    std::vector<Instance> instances;
    instances.reserve(items.size());
    for (const DrawList::Item& item : items)
        instances.push_back({glm::mat3x4(glm::transpose(item.World)), item.Source->Tint * item.Material->Color});
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(Instance), instances.data(), GL_STREAM_DRAW);
}

void ScenePainter::PaintItems(const std::vector<DrawList::Item>& items, Pass pass) {
    SendInstances(items);
    // Only neighbours are merged, so the order of the list is kept. For A A A B the first call
    // draws 3 instances from byte 0, and the second draws 1 from byte 3 · 64 = 192. `Matches` has
    // to cover whatever `Prepare` sets, since that looks at the run's first item alone.
    for (size_t first = 0, count; first < items.size(); first += count) {
        const DrawList::Item& item = items[first];
        count = 1;
        while (first + count < items.size() && item.Matches(items[first + count])) ++count;

        Prepare(item, pass);
        MeshBuffers::Bind(*item.Mesh);
        // Sending a new mesh leaves its vertex buffer bound, and the pointers below attach to the
        // buffer bound now.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (GLuint input = WorldRow0; input <= Tint; ++input)
            glVertexAttribPointer(input, 4, GL_FLOAT, false, sizeof(Instance),
                                  Offset(first * sizeof(Instance) + (input - WorldRow0) * sizeof(Vec4)));
        glDrawElementsInstanced(GL_TRIANGLES, item.Part.Count, GL_UNSIGNED_INT,
                                Offset(item.Part.First * sizeof(std::uint32_t)), count);
        ++Stats.DrawCalls;
        Stats.Triangles += item.Part.Count / 3 * count;
    }
}

unsigned ScenePainter::FeaturesOf(const DrawList::Item& item, Pass pass) const {
    const auto when = [](bool wanted, unsigned features) { return wanted ? features : 0; };
    const unsigned skinned = when(item.BoneCount > 0, Feature::Skinned);
    if (pass == Pass::Shadow) return skinned | Feature::DepthOnly;

    const Material& material = *item.Material;
    const bool hasMaps = material.Noise || material.EmissionMap;
    // Faint stains keep wide ground from looking blank; they come with the qualities that can afford shadows.
    const bool isMottled = hasShadows && material.Shading == Shading::Lit && !skinned && !hasMaps && !material.HasPanes;
    const unsigned shadows = when(hasShadows, Feature::Shadows);
    // Maps bring `Textured` along, so `Prepare` binds plain white when there is no main texture.
    // Shadows apply to lit and water surfaces, lamps to lit ones alone.
    return skinned | when(pass == Pass::Blended, Feature::Blended) | when(item.MainTexture, Feature::Textured) |
           when(hasMaps, Feature::Textured | Feature::Maps) |
           when(material.Shading == Shading::Lit, Feature::Lit | shadows | when(light.HasLamps, Feature::Lamps)) |
           when(material.Shading == Shading::Water, Feature::Water | shadows) |
           when(material.Shading == Shading::Pulse, Feature::Pulse) |
           when(material.Shading == Shading::Haze, Feature::Haze) | when(material.HasPanes, Feature::Panes) |
           when(isMottled, Feature::Mottled) |
           when(pass == Pass::Blended && material.FadesOnlyInTheWay && light.HasSubject, Feature::InTheWay);
}

void ScenePainter::Prepare(const DrawList::Item& item, Pass pass) {
    const unsigned features = FeaturesOf(item, pass);
    const SurfaceShader& shader = surfaceShaders.try_emplace(features, features).first->second;
    shader.Code.Use();
    if (item.BoneCount > 0) glUniformMatrix3x4fv(shader.Bones, item.BoneCount, false, &list.Bones[item.FirstBone][0].x);
    SetEnabled(GL_CULL_FACE, !item.Material->TwoSided);
    // Mirroring reverses the order of corners, so the front turns from clockwise to
    // counter-clockwise.
    glFrontFace(item.Mirrored ? GL_CCW : GL_CW);
    if (pass == Pass::Shadow) return;
    // What fades only in the way is whole round it, and hides what it stands in front of as a solid thing does: its
    // own parts too, such as a car's seats behind its bonnet, which are drawn after the bonnet.
    if (pass == Pass::Blended) glDepthMask((features & Feature::InTheWay) != 0);

    SetSurface(shader, item);
    const Material& material = *item.Material;
    if (features & Feature::Textured) Bind(item.MainTexture ? *item.MainTexture : white, MainUnit);
    if (features & Feature::Maps) {
        Bind(material.Noise ? *material.Noise : white, NoiseUnit);
        Bind(material.EmissionMap ? *material.EmissionMap : white, EmissionUnit);
    }
    // Comes last, so that on water the shared noise takes the unit from the material's own.
    if (features & (Feature::Water | Feature::Mottled)) Bind(*noise, NoiseUnit);
}

void ScenePainter::SetSurface(const SurfaceShader& shader, const DrawList::Item& item) {
    const Material& material = *item.Material;
    const Color emission = material.EmissionColor;
    // The material's colour goes with each instance, since twins share a call (`SendInstances`).
    const float presence = material.NightOnly ? Environment::Current().Lighting.NightGlow : 1;
    glUniform4f(shader.Color, 1, 1, 1, presence);
    glUniform4f(shader.Emission, emission.r, emission.g, emission.b, material.Progress);
    glUniform4f(shader.Surface, HasLayer(light.SunlitLayers, item.Layer), item.Source->ReceivesShadows,
                material.Blending == Blending::Additive, 0);
    SetTiling(shader.MainTiling, material.MainTiling);
    // Water reuses this uniform: bump offset in x and y, swell offset in z.
    if (material.Shading == Shading::Water)
        glUniform4f(shader.NoiseTiling, material.BumpTiling.Offset.x, material.BumpTiling.Offset.y,
                    material.SwellOffset, 0);
    else
        SetTiling(shader.NoiseTiling, material.NoiseTiling);
}

}  // namespace engine::gl
