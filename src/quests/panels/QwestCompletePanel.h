#pragma once

#include "core/Game.h"
#include "engine/gui/Graphic.h"

namespace game {

struct UniversalReward;

/// One line of the reward list: a text or a picture.
class QwestCompleteLineContent : public Component {
public:
    Ref<Image> ImageSample;
    Ref<Text> TextSample;
};

/// Lists what a quest or an achievement has paid, with the game paused. Closing it ends a level that was won.
class QwestCompletePanel : public Component {
public:
    Ref<SceneObject> MissionCompletePanel;
    Ref<SceneObject> ContentContainer;
    TemplateOf<QwestCompleteLineContent> LineWithTextSample, LineWithImageSample;
    Ref<Text> HeaderText;

    static QwestCompletePanel& Instance() { return RequireInstance(instance, "Qwest Complete Panel Not Find"); }

    /// Nothing for an empty reward.
    void ShowCompletedQwestInfo(const std::string& headerMessage, const UniversalReward& reward, bool isachivement);
    /// The close button.
    void HideQwestInfo();
    bool IsShowing() const { return rewardShow; }

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void OnDestroy() override;

    void ListReward(const UniversalReward& reward);
    void AddTextInfo(std::string text, Color color);
    void AddImageInfo(TexturePtr sprite);
    QwestCompleteLineContent& CreateNewLine(const TemplateOf<QwestCompleteLineContent>& sample);
    void FreezeTime();
    Routine Hide();

    static inline Ref<QwestCompletePanel> instance;

    bool timeWasFreezed = false;
    bool rewardShow = false;
    bool isQwestWon = false;  ///< it stays set if an achievement takes the panel over
};

}  // namespace game
