#pragma once

#include "camera/input/InputType.h"
#include "camera/kit/touch/TouchProcessor.h"
#include "core/stored/Boxed.h"
#include "engine/render/Texture.h"

namespace game::kit {

/// Layouts hold these numbers.
enum class ControlType { None, Stick, CameraPanel, Button, Zoom, Rotate, Pan };
enum class ControlSide { Left, Right, Arbitrary };

/// A picture that a layout can name.
struct ControlTexture {
    std::string Name;
    TexturePtr Picture;  ///< may be empty
};

/// One control's entry in a layout, being either written or read, so that each field is named once.
class LayoutEntry {
public:
    BoxedMap Values;
    bool IsReading = false;

    /// Reading throws if the key is missing or its value does not fit.
    template <class T>
    void Field(const char* key, T& value) {
        using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
        if (IsReading) {
            value = static_cast<T>(Required(key).To<Stored>());
        } else {
            Values[key] = static_cast<Stored>(value);
        }
    }
    void Optional(const char* key, bool& value);
    /// Written only if it is set.
    void Optional(const char* key, ControlTexture& texture);
    const Boxed& Required(const char* key) const;
};

/// One of the camera kit's on-screen controls: a component beside the `MobileControls` that runs it.
class BaseControl : public Component {
public:
    static constexpr int NoTouch = -1;
    static constexpr int FingerCount = 2;

    /// The pictures that layouts can name; the scene fills it.
    static inline PerRun<std::map<std::string, TexturePtr>> MobileResources;

    Vec2 Position;  ///< shares of the screen, from the top left
    Vec2 Size;
    bool PreserveTextureRatio = true;                 ///< only stored
    ControlSide Side = ControlSide::Arbitrary;        ///< where a stick's or a camera panel's touch must start
    InputGroup DisableInputGroup = InputGroup::None;  ///< off while a button is held
    int TouchIndex = NoTouch;
    int TouchIndexAux = NoTouch;
    std::string InputKey0;  ///< the names that it answers to
    std::string InputKey1;
    bool HideGUI = false;
    int Priority = 1;  ///< lower ones are updated, drawn and asked first

    virtual ControlType Type() const = 0;
    void Init(const TouchProcessor& processor);
    virtual void GameUpdate() = 0;
    virtual void Draw() const {}
    virtual Vec2 GetInputAxis() const { return {}; }

    BoxedMap SerializeJSON();
    /// Throws, saying why, for a malformed entry.
    void DeserializeJSON(const BoxedMap& jsonDic);
    static ControlTexture FindTexture(const std::string& name);

    /// Both take pixels from the bottom left.
    bool IsSide(Vec2 pos) const;
    bool ContainPoint(Vec2 point) const;

protected:
    /// Names the fields that this kind adds.
    virtual void DescribeOwn(LayoutEntry& entry) = 0;

    /// Picks a finger that came down on this control's side, and keeps it until it is gone. Null without one.
    const SimTouch* DetectTouches();
    /// In pixels from the top left.
    Rect Area() const;
    /// From a touch's position to one for drawing, and back.
    static Vec2 Flipped(Vec2 point);
    void OnTouchDown();
    void OnTouchUp();

    const TouchProcessor* touchProcessor = nullptr;

private:
    void Describe(LayoutEntry& entry);
};

}  // namespace game::kit
