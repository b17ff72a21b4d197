#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/input/Devices.h"
#include "player/damage/DamageType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MenuPanelManager;
class PanelAnimator;

/// How the hero died, as the quests and achievements hear it.
enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };

/// The hero's death: the screen darkens, he is brought back and charged for it, and the scene is loaded again.
class PlayerDieManager : public Component {
public:
    struct UILinks {
        Ref<MenuPanelManager> MenuManager;
        Ref<PanelAnimator> DeadPanel;
        Ref<Image> BlackScreen;
        Ref<Text> DeadMessageText;
    };
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        Template ChangedRagdoll;
    };

    static constexpr float ClearAroundRadius = 160;
    static Ref<PlayerDieManager> Instance() { return FindInstance(instance); }

    struct Place {
        Vec3 Position;
        Quat Rotation;
    };
    /// For the scene that a death loads: the place that the death brought him to, where the next life starts. Empty
    /// for any other start, and once taken.
    static std::optional<Place> TakeNextLifeStart() { return std::exchange(*nextLifeStart, std::nullopt); }

    UILinks Links;
    float BlackScreenLevel = 1;  ///< the opacity that the screen fades up to
    float FadeSpeed = 0.1f;      ///< opacity a frame
    std::string DeadMessage;
    float TextTypingDelay = 0.2f;  ///< real seconds a letter; erasing is twice as fast
    float WaitingTime = 1;         ///< real seconds between the two

    bool LostWeaponAfterDead = true;  ///< after drowning, or dying at the hands of the police
    int HospitalRessurectCost = 500;  ///< also that of a port
    int PoliceRessurectCost = 1000;
    Ref<SceneObject> HospitalRessurectPoint;
    Ref<SceneObject> PoliceRessurectPoint;
    std::vector<Ref<SceneObject>> Ports;
    std::vector<RagdolChanger> RagdolChangers;

    bool dieInCar = false;  ///< set before `OnPlayerDie`

    // Both with the game time.
    Event<float> PlayerDiedEvent;
    Event<float> PlayerResurrectEvent;

    /// Ignored while a death is being played out.
    void OnPlayerDie();
    bool IsDying() const { return deadEventTriggered; }
    void RessurectPlayer();
    /// Empty where the ordinary ragdoll serves.
    Template GetSpecificRagdoll(DamageType lastDamageType) const;
    void ResetPanel();

private:
    Routine PlayDeath();
    Routine FadeIn();
    Routine TypeMessage();
    DethType TakeDeathType();
    void Announce(DethType type);
    Ref<SceneObject> NearestPort(Vec3 position) const;

    static inline Ref<PlayerDieManager> instance;
    static inline PerRun<std::optional<Place>> nextLifeStart;
    bool deadEventTriggered = false;
    Place broughtTo{};
};

/// A developer's way to die.
class PlayerKiller : public Component {
public:
    Ref<SceneObject> KillButton;  ///< optional
    Key KillKey = Key::KeypadMinus;

    void KillPlayer();

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
