#pragma once

#include "core/Game.h"
#include "engine/gui/Widgets.h"
#include "npc/factions/RelationManager.h"

namespace game {

/// A tooltip beside a screen element, on the side that has room.
class UIDescriptor : public Component {
public:
    static inline Ref<UIDescriptor> Instance;

    Ref<RectTransform> Container;
    Ref<Text> DescriptionText;

    /// For so many seconds of real time.
    void ShowInfo(RectTransform& target, std::string description, float showedTime);
    void HideInfo();

private:
    void OnCreate() override { Instance = this; }
    void OnSwitchedOff() override { HideInfo(); }
    Routine HideAfter(float seconds);
};

/// A warning that pulses until it is taken back.
class DangerIndicator : public Component {
public:
    Ref<SceneObject> Panel;  ///< with an image
    Ref<engine::Text> Text;
    float Duration = 1;  ///< seconds from dim to bright
    float MaxAlpha = 1;
    float MinAlpha = 0;

    /// Empty in a scene without one.
    static Ref<DangerIndicator> Instance() { return FindInstance(instance); }

    /// Nothing while it shows another message.
    void Activate(std::string message);
    void Deactivate();
    bool IsShowing() const { return Panel->IsOn(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<DangerIndicator> instance;

    Ref<Image> panelImage;
    bool increase = true;
};

/// The out-of-ammunition notice, and the countdown between two quests of a level.
class UiManager : public Component {
public:
    static inline Ref<UiManager> instance;

    Ref<SceneObject> outOffAmmo;
    Ref<SceneObject> TimerTextParent;
    Ref<Text> TimerText;
    Ref<SceneObject> LevelStart;  ///< shown when the countdown ends
    float LevelTimeRelax = 30;    ///< seconds

    void RestandStartTimer(bool start);
    void GettingOutoFAmmo(bool isOut) { outOffAmmo->SetOn(isOut); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

    bool Start_Timer = false;
    float timer = 0;
};

/// The player's standing with a faction; for the police, the wanted stars.
class CurrentRelationsView : public Component {
public:
    Ref<Slider> RelationSlider;     ///< whole stars
    Ref<Slider> RelationSubSlider;  ///< with the part of the next one
    bool m_ClampInverted = true;    ///< 0 to 5 stars, instead of the relation's -10 to 10

    std::shared_ptr<RelationManager> m_RelationManager;
    Faction m_ObservedFaction = Faction::Police;

    void Refresh();
    void Show(float relation);

private:
    void OnCreate() override;
    void OnSwitchedOn() override { Refresh(); }
};

}  // namespace game
