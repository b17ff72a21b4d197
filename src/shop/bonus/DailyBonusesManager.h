#pragma once

#include "core/Game.h"
#include "engine/gui/Widgets.h"

namespace game {

class GameItem;

/// One day's button in the calendar.
class DailyBonusUIButton : public Component {
public:
    int BonusID = 0;
    Ref<engine::Image> Image;
    Ref<SceneObject> m_Checkmark;  ///< optional
};

/// One line of a day's rewards.
class BonusInfoPrimitive : public Component {
public:
    Ref<Image> IconImage;
    Ref<Text> InfoText;
};

struct DailyBonus {
    TexturePtr Icon, ReceivedIcon;
    int Money = 0;
    int Gems = 0;
    int ItemID = 0;  ///< of the catalogue; 0: none
    Ref<DailyBonusUIButton> btns;
};

/// The menu's calendar: one reward for each day on which the game is opened, starting over after the last.
class DailyBonusesManager : public Component {
public:
    static Ref<DailyBonusesManager> Instance() { return FindInstance(instance); }

    std::vector<DailyBonus> Bonuses;
    Ref<SceneObject> Panel;
    TemplateOf<BonusInfoPrimitive> InfoPrimitivePrefab;
    Ref<SceneObject> ContentContainer;
    Ref<SceneObject> GetBonusButton;
    TexturePtr Money, Gem;

    bool SomeBonusAvailable() const;
    /// Shows that day's rewards.
    void SelectBonusUIButton(DailyBonusUIButton& button);
    /// Collects today's, if it is still there.
    void ProceedCurrentBonus();
    void ShowBonusesPanel();
    void HideBonusesPanel() { Panel->SetOn(false); }

private:
    void OnStart() override;
    void BuildCalendar();
    void AddRewardLine(std::string text, TexturePtr sprite);

    static inline Ref<DailyBonusesManager> instance;
    int currentBonusIndex = 0;            ///< the next day to collect
    std::int64_t bonusReceivingTime = 0;  ///< file time of the day of the last collection
    Ref<DailyBonusUIButton> currentSelected;
};

}  // namespace game
