#pragma once

#include "engine/gui/Widgets.h"
#include "player/progress/PlayerInfoManager.h"

namespace game {

/// A widget that follows one of the player's values.
class PlayerInfoDisplayBase : public Component {
protected:
    virtual PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

    int InfoValue = 0;

private:
    /// After the managers whose figures it shows have started.
    int Priority() const override { return 1; }
    void OnStart() override;
    void OnValueChanged(int value);
};

class PlayerIntInfoDisplay : public PlayerInfoDisplayBase {
public:
    PlayerInfoType InfoType = PlayerInfoType::Money;
    Ref<Text> TextLink;
    std::string BeforeText;

private:
    PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override { TextLink->SetText(BeforeText + std::to_string(InfoValue)); }
};

class PlayerExperienceDisplay : public PlayerInfoDisplayBase {
public:
    Ref<Slider> SliderLink;
    Ref<Text> TextLink;

private:
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::Experience; }
    void Display() override;
};

/// Shows the shop's icon for the player's VIP level.
class PlayerVipLevelDisplay : public PlayerInfoDisplayBase {
public:
    Ref<Image> ImageLink;

private:
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::VipLvL; }
    void Display() override;
};

/// Its object is on exactly while the player has upgrade points. It must start on.
class LevelUpedButton : public PlayerInfoDisplayBase {
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::UpgradePoints; }
    void Display() override { Object().SetOn(InfoValue > 0); }
};

}  // namespace game
