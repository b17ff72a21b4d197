#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/gui/Graphic.h"

namespace game {

/// The picture of a screen mark.
class UIMarkViewBase : public Component {
public:
    Ref<Image> m_Image;
    Ref<Group> m_CanvasGroup;
    Ref<Image> m_EdgeArrow;         ///< optional: shown while the mark rides the rim, pointing out of the view
    float m_EdgeArrowDistance = 0;  ///< units from the middle of the mark to that of the arrow

    Color IconColor() const { return m_Image->Color; }
    void SetIconColor(Color color) {
        m_Image->Color = color;
        if (m_EdgeArrow) m_EdgeArrow->Color = color;
    }
    void SetIconSprite(TexturePtr sprite) { m_Image->Sprite = std::move(sprite); }
    void Hide(bool hide) { m_CanvasGroup->Alpha = hide ? 0 : 1; }

    /// On the rim, `outward` is the way to the target across the screen; over the target itself it is empty.
    virtual void ShowPinned(std::optional<Vec2> outward);
    bool IsPinned() const { return pinned; }

    int RimSide = 0;  ///< which way round the rim it last slid to keep clear: 1 anticlockwise, -1 clockwise, 0 not

private:
    bool pinned = false;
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
    /// The label goes above the mark on the bottom of the rim, where the arrow takes the room below it.
    void ShowPinned(std::optional<Vec2> outward) override;

private:
    void OnFrame() override { SetIconColor(Lerp(m_ColorA, m_ColorB, m_Curve(Time::Real()))); }

    int lastDistance = -1;
};

}  // namespace game
