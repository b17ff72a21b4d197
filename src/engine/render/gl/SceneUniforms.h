#pragma once

#include "engine/render/DrawList.h"

namespace engine::gl {

/// The shaders' `Scene` block, field for field; see there for what each w holds.
struct SceneUniforms {
    static constexpr size_t MaxLamps = 4;

    Mat4 ViewProjection;
    Mat4 ShadowMatrix;
    Vec4 Eye, ToLight, SunLight, SkyLight, GroundLight, Zenith, Horizon, Cloud, Halo, Fog, Subject, SubjectSize;
    Vec4 LampPlaces[MaxLamps];
    Vec4 LampColors[MaxLamps];
};

/// The light that one camera sees by, gathered from the lights and the environment. No shadows yet.
struct SceneLight {
    SceneUniforms Uniforms;
    LayerMask SunlitLayers = 0;
    bool SunCastsShadows = false;
    bool HasLamps = false;
    bool HasSubject = false;

    SceneLight() = default;
    SceneLight(const Camera& camera, const Viewpoint& viewer);
    /// `lag` takes it back to the frame's moment, as it does the camera.
    void SetSubject(const Bounds& subject, const Mat4& lag);

private:
    void FindSun(const Viewpoint& viewer);
    void FindLamps(const Viewpoint& viewer);
    void SetSky(const Camera& camera, const Viewpoint& viewer);
};

/// Metres at which the fog, or the fade before the far clip plane, has hidden everything.
float VisibleReach(const Camera& camera);

}  // namespace engine::gl
