#pragma once

#include <optional>

#include "camera/config/Param.h"
#include "camera/effects/CameraEffects.h"
#include "camera/modes/Modes.h"

namespace game {

class Config;

/// Marks the object whose collider sets camera events off.
class CameraTrigger : public Component {};

/// A component that takes the messages of camera events.
class ICameraMessageReceiver {
public:
    virtual void OnCameraMessage(std::string_view message) = 0;

protected:
    ~ICameraMessageReceiver() = default;
};

/// A trigger volume that changes the camera when a `CameraTrigger` enters, and can undo that when it leaves or after a
/// time. What it undoes is always the configuration that it changed, whichever camera mode is current by then.
class CameraEvent : public Component {
public:
    enum class EventType {
        Effect,         ///< plays `CameraEffect`
        ConfigParam,    ///< sets the parameter `StringParam0` of the current configuration mode
        ConfigMode,     ///< switches to the configuration mode `StringParam0`
        LookAt,         ///< notes the camera mode, for `RestoreConfiguration`
        CustomMessage,  ///< sends `StringParam0` to `CustomObject`, and `StringParam1` on restoring
    };

    EventType Type = EventType::Effect;
    std::string StringParam0;
    std::string StringParam1;  ///< also the new text or option of a parameter
    CameraEffects::Type CameraEffect = CameraEffects::Type::Explosion;
    Ref<SceneObject> CustomObject;

    ConfigValue ConfigParamValueType = ConfigValue::Bool;
    bool ConfigParamBool = false;
    float ConfigParamFloat = 0;
    Vec2 ConfigParamVector2;
    Vec3 ConfigParamVector3;
    bool SmoothFloatParams = false;  ///< numbers and vectors change gradually
    float SmoothTimeout = 0;         ///< seconds

    /// A `LookAt` event acts if one of these is set and each that is set has its object.
    bool LookAtFrom = false;
    bool LookAtTo = false;
    Ref<SceneObject> LookAtFromObject;
    Ref<SceneObject> LookAtToObject;
    bool RestoreConfiguration = false;  ///< restoring makes the name below the noted mode's default configuration
    std::string RestoreConfigurationName;

    bool RestoreOnExit = false;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0;  ///< seconds after the entry

private:
    /// A value of any kind. A number or a 2D vector lies in the first components of `numbers`.
    struct Value {
        bool flag = false;
        Vec3 numbers;
        std::string text;
    };

    /// Which parameter an entry changed.
    struct Place {
        Ref<Config> config;
        std::string mode;

        bool operator==(const Place&) const = default;
    };

    struct Tween {
        Place place;
        Vec3 t0;
        Vec3 t1;
        float timeout = 0;  ///< seconds left
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFrame() override;

    void Apply();
    void Exit(bool restore);
    void Restore();
    void ChangeParam();
    bool HasLookAtObjects() const;
    void Send(const std::string& message) const;

    Value Read(const Place& place) const;
    void Write(const Place& place, const Value& value) const;
    /// Writes at once or gradually, as the settings say.
    void SmoothParam(const Value& goal);
    void UpdateTweens();

    Ref<Collider> cameraTrigger;  ///< what set it off, while it is active
    Place changed;
    Value oldValue;
    bool paramChanged = false;  ///< the entry did switch the configuration mode
    std::optional<Modes::Type> oldModeType;
    float restorationTimeout = 0;
    std::vector<Tween> tweens;
};

}  // namespace game
