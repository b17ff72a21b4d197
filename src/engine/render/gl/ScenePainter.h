#pragma once

#include <map>

#include "engine/render/Graphics.h"
#include "engine/render/gl/SceneUniforms.h"
#include "engine/render/gl/ShadowMap.h"

namespace engine::gl {

/// The forward renderer. For each camera: shadow map, solid things, sky, see-through things.
class ScenePainter {
public:
    DrawStats Stats;  ///< since `BeginFrame`

    ScenePainter();

    void BeginFrame(const Target& screen);
    /// `lag` and `stepShare` take the camera and the renderers back to the frame's moment (see `StepMotion`).
    void Paint(const Camera& camera, const Mat4& lag, float stepShare, const Target& target, ShadowSettings shadows,
               float detail);
    /// Draws the picture, hatched, over the whole bound framebuffer.
    void Hatch(const Target& picture, Crosshatch effect);

private:
    /// One variant of the surface shader. Each has only the features in use, as the software rasteriser
    /// pays for both sides of a branch.
    struct SurfaceShader {
        explicit SurfaceShader(unsigned features);

        Program Code;
        GLint Color, Bones, MainTiling, NoiseTiling, Emission, Surface;
    };

    enum class Pass { Shadow, Solid, Blended };

    void PaintShadows(const Viewpoint& viewer, float stepShare, ShadowSettings settings);
    void PaintSky(const Camera& camera, const Viewpoint& viewer);
    void PaintItems(const std::vector<DrawList::Item>& items, Pass pass);
    void SendInstances(const std::vector<DrawList::Item>& items);
    void Prepare(const DrawList::Item& item, Pass pass);
    void SetSurface(const SurfaceShader& shader, const DrawList::Item& item);
    unsigned FeaturesOf(const DrawList::Item& item, Pass pass) const;
    void SendUniforms(const SceneUniforms& uniforms) const;
    void CoverTarget() const;

    DrawList list;
    SceneLight light;
    bool hasShadows = false;

    std::map<unsigned, SurfaceShader> surfaceShaders;
    Program skyShader;
    Program hatchShader;
    Object uniformBuffer{Kind::Buffer};
    Object instanceBuffer{Kind::Buffer};
    Object noVertices{Kind::VertexArray};
    std::unique_ptr<ShadowMap> shadowMap;
    Texture white{1, 1, Rgba{255, 255, 255, 255}};
    TexturePtr noise;
};

}  // namespace engine::gl
