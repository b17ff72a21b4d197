#pragma once

#include "core/Game.h"

namespace engine {
struct Material;
}

namespace game {

/// Fades the objects that the camera looks through, and brings them back once it has stopped. It fades the material,
/// so objects that share one fade together. A material that fades only in the way (`Material::FadesOnlyInTheWay`) is
/// see-through only in front of what the camera follows, which this tells the camera each frame, and whole round it;
/// such materials of an object's further parts fade with its first.
class TransparencyManager : public Component {
public:
    float TransparencyMax = 0.5f;      ///< the alpha of what is in the way
    float TransparencyFadeIn = 0.1f;   ///< seconds of smoothing towards that
    float TransparencyFadeOut = 0.2f;  ///< and back

    /// Made under the camera root if there is none.
    static Ref<TransparencyManager> Instance();

    /// Reports that the object is in the way now.
    void UpdateObject(const SceneObject& obj);

    /// Whether the camera looks through the object, or through something of it, and fades it for that: the health bar
    /// over a man in the way goes with him.
    static bool IsInTheWay(const SceneObject& obj);

    /// Of its mesh's material; 1 without one.
    static float GetAlpha(const SceneObject& obj);
    static void SetAlpha(const SceneObject& obj, float alpha);

private:
    struct TransObject {
        std::shared_ptr<Material> material;
        float originalAlpha = 1;
        float fadeoutTimer = 0;  ///< seconds since the last report
        /// The game time of the last report: of the physics step that made it, or of the frame. The time since is
        /// counted from it, and not by adding up whole frames from the one it came in: a frame longer than the
        /// time an object stays in the way, at fewer than ten frames a second, let nothing fade at all.
        double reportedAt = 0;
        /// Of its own smoothing. One velocity shared by all of them held back the fade of one that came into the way
        /// while another stood faded: each frame the other's, at rest, set it back to nothing.
        float fadeVelocity = 0;
    };

    void Report(const std::shared_ptr<Material>& material);
    void OnFrame() override;
    /// Tells the camera what its mode follows: the box round what is drawn of that target.
    static void ShowSubject();
    /// Materials outlive the scene.
    void OnDestroy() override;
    /// Returns whether the material is back as it was.
    bool Fade(TransObject& entry);

    static inline Ref<TransparencyManager> instance;

    std::vector<TransObject> objects;
    /// What the reports named, and when: the faded materials are shared by everyone drawn with them.
    std::vector<std::pair<Ref<const SceneObject>, double>> reported;
};

}  // namespace game
