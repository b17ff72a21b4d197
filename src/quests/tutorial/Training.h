#pragma once

#include "core/Game.h"

namespace engine {
class RectTransform;
}

namespace game {

/// One step of the tutorial: a message about one element of the screen. A tap ends it. Its object is on while it runs.
class TrainingBase : public Component {
public:
    std::string TrainingName;  ///< stored once the step is done
    Ref<RectTransform> ObjectForActive;
    std::string ObjectDescription;
    bool usePointer = true;
    float AdditionalPointerScalling = 0;  ///< by how much the frame is larger than the element, as a share
    float timeAfterInputDone = 2;         ///< seconds
    Ref<SceneObject> TrainingObject;      ///< optional: shown when the step starts
    bool disableONcompleteTraining = false;

    virtual std::string GetContinueMessage() const { return "Tap anywhere to continue."; }
    virtual void EndTraining();
    virtual void ClickOnPanel() { EndTraining(); }
    /// Whether a tap on the panel ends it, so that the panel's keys may stand in for the tap.
    virtual bool EndsOnTap() const { return true; }
};

/// A step that ends once the player has used the named controls for long enough.
class TrainingInput : public TrainingBase {
public:
    struct TestAxis {
        std::string AxisName;
        float HoldTime = 0;  ///< seconds, over any number of presses
        bool CanBeNegative = false;
        bool IsButton = false;
        float CurrentHoldTime = 0;
        bool TestComplete = false;

        bool IsInUse() const;
    };

    std::vector<TestAxis> TestableAxis;

    std::string GetContinueMessage() const override { return "Try it yourself to continue"; }
    void EndTraining() override;
    void ClickOnPanel() override {}
    bool EndsOnTap() const override { return false; }

private:
    void OnFrame() override;

    bool Invoked = false;
};

/// A step outside the tutorial's panel, which queues itself when its element shows.
class TrainingOffSceneObject : public TrainingBase {
    void OnStart() override;
    Routine ReportIfShown();
};

/// Tells the manager when a watched object is switched on or destroyed.
class TrainingObjectTracker : public Component {
    void OnSwitchedOn() override;
    void OnDestroy() override;
};

/// Beside the toggle of the settings that switches the tutorial on and off.
class TrainingToggle : public Component {
public:
    void ToggleAction(bool isChecked);

private:
    void OnSwitchedOn() override;
};

}  // namespace game
