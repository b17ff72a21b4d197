#pragma once

#include "core/timers/SlowUpdateProc.h"
#include "core/util/OrderedMap.h"
#include "engine/gui/Graphic.h"
#include "shop/abilities/GameItemPowerUp.h"

namespace game {

/// One running power-up on the HUD, with the time that it has left.
class PowerUpTimeStatusItem : public Component {
public:
    Ref<Image> ShowedImage;
    Ref<Image> Filler;  ///< covers the share of the time that is used up
    Ref<Text> TimerText;
    bool ShowDescriptionOnClick = false;

    void Init(Ref<GameItemPowerUp> powerUp);
    void ShowDescription();

private:
    static constexpr float MaxTimeDiff = 4;            ///< seconds that it may drift from the power-up's own count
    static constexpr float DescriptionShowedTime = 3;  ///< seconds

    void OnFrame() override;
    int WholeSeconds() const { return std::max(TruncateToInt(remainingTime), 0); }

    Ref<GameItemPowerUp> CurrentPowerUp;
    float remainingTime = 0;
};

/// Keeps a status item for each running power-up.
class PowerUpTimeStatusPanel : public Component {
public:
    Ref<SceneObject> ContentContainer;
    TemplateOf<PowerUpTimeStatusItem> StatusItemPrefab;
    Ref<AspectFitter> RatioFitter;
    Ref<Layout> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;
    int MaxShowedItemsCount = 0;         ///< 0 for no limit, as for the next
    int MinRemainingDurationToShow = 0;  ///< one with more seconds left than this is not shown yet

private:
    static constexpr float CheckActualPowerUpPeriod = 2;

    void OnSwitchedOn() override { Refresh(); }
    void OnPhysicsStep() override { slowUpdate.ProceedOnFixedUpdate(); }
    void Refresh();
    void DropEnded();
    void FillContent();

    OrderedMap<Ref<GameItemPowerUp>, Ref<PowerUpTimeStatusItem>> powerUpToStatus;
    SlowUpdateProc slowUpdate{[this] { Refresh(); }, CheckActualPowerUpPeriod};
};

}  // namespace game
