#pragma once

#include "camera/kit/input/KitInputs.h"
#include "camera/kit/touch/MobileControls.h"
#include "camera/modes/Modes.h"

namespace game::kit {

class SpawnDespawn;

/// A camera mode with the preset and the touch layout that go with it.
struct DemoSetup {
    const char* Label;
    Modes::Type Mode;
    InputPreset Preset;
    MobileControls::Layout Layout;
};

/// The windows from which a demonstration's camera modes, inputs and effects are tried.
class Demo : public Component {
public:
    std::vector<std::pair<std::string, std::string>> Exits;  ///< the label of a button, and the scene that it loads

protected:
    static const DemoSetup& SetupOf(Modes::Type mode);

    void OnStart() override;
    virtual const char* Title() const { return "Camera modes"; }
    virtual bool Offers(const DemoSetup&) const { return true; }
    virtual void Apply(const DemoSetup& setup);
    /// Its own buttons.
    virtual void DrawExtras() = 0;

private:
    void OnCreate() override;
    void OnDeveloperPanel() override;
    void DrawModes();
    static void DrawInput();
    static void DrawEffects();
};

/// A fight against the undead.
class DemoMain : public Demo {
    void OnStart() override { Apply(SetupOf(Modes::Type::RPG)); }
    const char* Title() const override { return "Game modes"; }
    bool Offers(const DemoSetup& setup) const override;
    void DrawExtras() override;
};

/// Every mode, on one dummy.
class DummyDemo : public Demo {
public:
    Ref<SpawnDespawn> Spawner;

protected:
    void Apply(const DemoSetup& setup) override;

private:
    void DrawExtras() override;
};

/// Every mode, on any of several dummies.
class MultiplayerDemo : public DummyDemo {
public:
    Ref<SceneObject> playersParent;

private:
    void Apply(const DemoSetup& setup) override;
    void DrawExtras() override;
};

/// The first-person preset with its turn in radians, which lets the kit's touch controls drive the game's own camera.
class DemoThirdPersonInput : public FPSInput {
public:
    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(Inputs& inputs) override;
};

/// Shows how other code feeds the custom preset: the wheel zooms, the left button pans and, released, sets a waypoint.
class TestCustomInput : public Component {
    /// Before those who read the slots.
    int Priority() const override { return -1; }
    void OnFrame() override;
};

}  // namespace game::kit
