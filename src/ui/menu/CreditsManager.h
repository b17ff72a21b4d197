#pragma once

#include <deque>

#include "core/Game.h"
#include "engine/gui/Graphic.h"

namespace game {

/// Scrolls the credits upwards, fading them, over and over.
class CreditsManager : public Component {
public:
    std::vector<std::string> CreditsLines;
    std::vector<std::string> MusicNames;  ///< listed after them: the menu's tune, the other background music, the radio
    float ScrollSpeed = 1;                ///< units a frame
    TemplateOf<Text> TextSample;
    Ref<RectTransform> StartTextPosition, EndTextPosition;  ///< anchored as the template is
    Ref<SceneObject> CreditsPanel;

private:
    static constexpr float WaitTimeAfterFinishedLines = 3;

    void OnCreate() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnFrame() override;
    void AddNextLine();
    float Travelled(const Text& line) const;

    std::deque<Ref<Text>> initedTexts;  ///< oldest first
    std::size_t currentLineIndex = 0;
    float waitTimer = 0;
};

}  // namespace game
