#pragma once

#include "core/Game.h"
#include "engine/render/Texture.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class MiniMap;

/// Shows its object on the map, as an icon or, beyond the corner view, as an arrow on the rim. In a scene without a
/// map it does nothing.
class MarkForMiniMap : public Component {
public:
    static constexpr float IconSize = 0.5f;  ///< metres at scale 1
    static constexpr float ArrowSize = 0.3f;

    TexturePtr IconImage;
    TexturePtr ArrowImage;  ///< optional; points up
    bool RotateArrow = true;
    bool FullMapArrow = true;          ///< the arrow shows however far away the mark is
    float NotFullMapVisibleRange = 0;  ///< otherwise within these metres
    engine::Color Color;
    float IconScale = 20;
    float ArrowScale = 90;
    float SortLayer = 0;     ///< higher lies on top
    bool highLight = false;  ///< adds a pulsing ring

    void Init();
    virtual void DrawIcon();
    void DrawArrow(Vec3 position, bool draw);
    void ShowIcon() { SetDrawing(true); }
    void HideIcon() { SetDrawing(false); }
    void RotateIcon(Vec3 eulerAngles);
    /// Moves the drawn mark among the others.
    void SetSortLayer(float layer);
    virtual void MarckOnClick() {}

    /// Empty until they are first drawn.
    Ref<SpriteRenderer> Icon() const { return drawedIcon; }
    Ref<SpriteRenderer> Arrow() const { return drawedArrow; }

protected:
    void OnCreate() override { Init(); }
    /// The icon's, for the present view.
    virtual float CurrentScale() const;

private:
    void OnSwitchedOn() override { ShowIcon(); }
    void OnSwitchedOff() override { HideIcon(); }
    void OnLateFrame() override;
    void OnDestroy() override;
    SpriteRenderer& CreateSprite(std::string name, TexturePtr picture, float size, float scale);
    void SetDrawing(bool on);
    void CheckVisibility();
    Vec3 OnMap(const SceneObject& object) const { return WithY(object.Position(), iconY); }

    Ref<MiniMap> miniMap;
    Ref<SpriteRenderer> drawedIcon, drawedArrow;
    bool drawing = false;
    float iconY = 0;
    float visibleRange = 0;
};

/// On an icon with a collider: passes a tap on to the mark.
class MarkButton : public Component {
public:
    void Init(Ref<MarkForMiniMap> clicked) { mark = clicked; }
    void OnMarkClick() { mark->MarckOnClick(); }

private:
    Ref<MarkForMiniMap> mark;
};

}  // namespace game
