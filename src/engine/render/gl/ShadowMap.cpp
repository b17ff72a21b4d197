#include "engine/render/gl/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine::gl {

namespace {

constexpr float Lead = 0.6f;        ///< radii from the camera to the middle of the map
constexpr float CasterReach = 220;  ///< metres towards the sun from which a tower still throws its shadow in
constexpr float GroundReach = 320;  ///< metres away from the sun

// From high up more of the city shows, so the map covers more. It widens in steps, as a smooth change would shimmer.
constexpr float MetresPerWidening = 12;
constexpr float Widening = 0.25f;
constexpr float MostWidenings = 4;

}  // namespace

ShadowMap::ShadowMap(ShadowSettings settings) : Settings(settings) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, settings.Texels, settings.Texels);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

Mat4 ShadowMap::Aim(const Viewpoint& viewer, Vec3 toLight) {
    const float widenings = Clamp(std::floor(viewer.Position().y / MetresPerWidening) - 1, 0, MostWidenings);
    radius = Settings.Radius * (1 + Widening * widenings);

    // Both the bearings and the grid carry on from the last frame. A grid fixed to the world's origin
    // would sweep past a far-off camera as the sun turns.
    const Quat rotation = LookRotation(-toLight, up);
    up = rotation * Axis::Up;
    const Vec3 wanted = viewer.Position() + viewer.Forward() * (radius * Lead);
    center += rotation * (glm::round(Inverse(rotation) * (wanted - center) / MetresPerTexel()) * MetresPerTexel());
    if (!IsFinite(center)) center = {};

    return glm::orthoLH_NO(-radius, radius, -radius, radius, -CasterReach, GroundReach) *
           glm::inverse(ComposeMatrix(center, rotation));
}

void ShadowMap::BindAndClear() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Settings.Texels, Settings.Texels);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
