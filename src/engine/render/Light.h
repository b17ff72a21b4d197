#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include "engine/scene/Component.h"

namespace engine {

enum class LightType {
    /// Shines along its object's forward axis and casts the shadows. A camera uses the one switched on
    /// last that lights any of its layers. Once it has set, it shines from the opposite side as the moon.
    Sun,
    /// A camera uses the four that matter most to it.
    Point,
};

class Light : public Component {
public:
    LightType Type = LightType::Point;
    engine::Color Color;
    float Intensity = 1;
    float Range = 10;                   ///< metres, for a point light
    LayerMask CullingMask = AllLayers;  ///< the layers that a sun lights
    bool CastsShadows = true;           ///< for a sun

    /// Those that are on, oldest first.
    static const std::vector<Ref<Light>>& All();

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

}  // namespace engine
