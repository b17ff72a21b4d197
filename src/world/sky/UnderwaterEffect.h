#pragma once

#include "core/Game.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

namespace game {

/// Closes the view in with coloured fog while the camera is under the water's surface.
class UnderwaterEffect : public Component {
public:
    /// Empty in a scene without water.
    static Ref<UnderwaterEffect> Instance() { return instance; }

    Ref<Camera> gameCamera;
    Color FogColor;
    float FogStartDistance = 0;     ///< metres at which nothing is seen any more
    Ref<SceneObject> Surroundings;  ///< optional; on while under water: bubbles, muffled sound

    /// The height of the surface. It is forgotten in each frame above water.
    void SetDepth(float d) { depth = d; }

private:
    static constexpr float NoWater = -1000;

    void OnCreate() override { instance = this; }
    void OnLateFrame() override;
    void SetEffect(bool on);

    static inline Ref<UnderwaterEffect> instance;
    Fog normalFog;
    float depth = NoWater;
    bool effectEnabled = false;
};

}  // namespace game
