#pragma once

#include "core/Game.h"
#include "engine/gui/Graphic.h"

namespace game {

/// The picture of a screen mark.
class UIMarkViewBase : public Component {
public:
    Ref<Image> m_Image;
    Ref<Group> m_CanvasGroup;

    Color IconColor() const { return m_Image->Color; }
    void SetIconColor(Color color) { m_Image->Color = color; }
    void SetIconSprite(TexturePtr sprite) { m_Image->Sprite = std::move(sprite); }
    void Hide(bool hide) { m_CanvasGroup->Alpha = hide ? 0 : 1; }
};

/// One that blinks and tells the distance.
class UIMarkView : public UIMarkViewBase {
public:
    Ref<Text> m_DistanceLabel;
    Color m_ColorA, m_ColorB;
    std::function<float(float)> m_Curve;  ///< the blend of the two at a real time

    void UpdateDistanceLabel(float dist) {
        const int metres = TruncateToInt(dist);
        if (std::exchange(lastDistance, metres) != metres) m_DistanceLabel->SetText(fmt::format("{} M", metres));
    }

private:
    void OnFrame() override { SetIconColor(Lerp(m_ColorA, m_ColorB, m_Curve(Time::Real()))); }

    int lastDistance = -1;
};

}  // namespace game
