#pragma once

#include <array>

#include "engine/math/Color.h"
#include "player/motor/MotorAbility.h"

namespace game {

enum class Power { Laser, Flame, Net, Ballon, Bubble };

/// The hero's two beams and three throws. It starts and ends them; what they do is up to their effects.
class SpecialPowers : public MotorAbility {
public:
    static constexpr int PowerCount = 5;
    static constexpr float BeamSeconds = 4.5f;
    static constexpr float ThrowSeconds = 1.5f;

    struct Slot {
        Template Effect;
        Ref<SceneObject> SpawnPoint;  ///< a beam stays attached to it
        int Charges = 30;             ///< nothing spends them; at 0 a press offers an advertisement
        float CoolDown = 0;           ///< seconds, of a throw
        bool IsReady = false;         ///< of a throw
        bool IsRunning = false;
    };

    Ref<SceneObject> overlapSpherePoint;  ///< the middle of a throw's search for a target
    Color color;                          ///< of a button's text while it cools down

    /// The present hero's; may be empty.
    static Ref<SpecialPowers> Current();

    Slot& operator[](Power power) { return slots[static_cast<size_t>(power)]; }
    const Slot& operator[](Power power) const { return slots[static_cast<size_t>(power)]; }
    bool IsBeaming() const { return (*this)[Power::Laser].IsRunning || (*this)[Power::Flame].IsRunning; }
    /// The reward of an advertisement.
    void ResetCount(Power power);

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnAnimationEvent(std::string_view name) override;
    void OnMotorStep() override;
    void BeforeStateChoice() override;
    void WriteAnimator() override;

    bool CanUsePowers() const;
    bool IsBlocked(Power power) const;
    void Start(Power power);
    void StartBeam(Power power);
    void StartThrow(Power power);
    void SetRunning(Power power, bool running);
    void EndBeam();
    SceneObject& Spawn(Power power, Quat rotation, Ref<SceneObject> parent);
    void WebSpawn();
    Ref<SceneObject> FindTarget() const;
    void Timer();

    std::array<Slot, PowerCount> slots;
    Ref<SceneObject> beam;
    Ref<SceneObject> particle;  ///< the latest effect
};

/// Flies a thrown effect to its target, or straight on.
class PowerGuidedMove : public Component {
public:
    float speed = 1;  ///< the share of the way covered in a second; five times that in m/s without a target
    Ref<SceneObject> target;
    Vec3 Offset;

private:
    void OnFrame() override;
};

/// Keeps its object at a point of the hero's head, facing what is under the crosshair.
class PowerMuzzle : public Component {
public:
    Vec3 Offset;  ///< from the head bone

private:
    void OnLateFrame() override;
};

}  // namespace game
