#pragma once

#include "core/Game.h"

namespace engine {
class Image;
}

namespace game {

/// A cash machine that can be drilled open.
class ATMLoot : public Component {
public:
    Ref<SceneObject> DrillParticle;
    Ref<SceneObject> AtmCash;
    Ref<SceneObject> drillingUI;
    Ref<SceneObject> collectCash;  ///< a prompt, as is the next
    Ref<SceneObject> ShootATM;
    Ref<SceneObject> ATMPoint;  ///< the marker
    Ref<Image> ImageSlider;
    bool isBottom = false;  ///< a door that swings open at the end

    /// Starts the drilling, which takes ten seconds.
    void SHowSparks();

private:
    void Drill();
    void Open();
};

}  // namespace game
