#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

struct ShadowSettings {
    int Texels = 0;    ///< along a side; 0 for no shadows
    float Radius = 0;  ///< metres that are covered round a point ahead of the camera; more from high up
};

/// The sun's depth picture of what lies ahead of the camera.
class ShadowMap {
public:
    explicit ShadowMap(ShadowSettings settings);

    /// Returns the sun's view-projection matrix. The map moves in whole texels, so edges do not crawl.
    Mat4 Aim(const Viewpoint& viewer, Vec3 toLight);
    void BindAndClear() const;
    GLuint DepthTexture() const { return depth; }
    float MetresPerTexel() const { return 2 * radius / Settings.Texels; }

    const ShadowSettings Settings;

private:
    Object framebuffer{Kind::Framebuffer};
    Object depth{Kind::Texture};
    float radius = 0;
    Vec3 center;
    Vec3 up = Axis::Forward;
};

}  // namespace engine::gl
