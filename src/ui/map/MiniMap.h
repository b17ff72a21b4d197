#pragma once

#include "core/Game.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
}

namespace game {

/// The map's extent. Its object lies flat, under the world, and is the parent of all icons.
class WorldSpaceForMiniMap : public Component {
public:
    Vec2 Size;  ///< metres
};

/// A camera that looks down on a picture of the city and on the icons of the `MarkForMiniMap`s. In the corner view it
/// follows `Target`; in full screen the player scrolls and zooms it, and taps it to set a waypoint.
class MiniMap : public Component {
public:
    static constexpr float AdditionalBorderSize = 1000;  ///< metres beyond the edge that can be looked at
    static constexpr std::string_view HorizontalScrollAxis = "Horizontal_Map";
    static constexpr std::string_view VerticalScrollAxis = "Vertical_Map";
    static constexpr std::string_view ZoomAxis = "MapZoom";

    /// Empty in a scene without a map.
    static Ref<MiniMap> Instance() { return FindInstance(instance); }

    Ref<SceneObject> Target;
    Ref<SceneObject> GameCamera;
    Ref<Camera> MiniMapCamera;  ///< below this object
    Ref<WorldSpaceForMiniMap> WorldSpace;
    Ref<SceneObject> PlayerIcon, VisibleAreaImage;  ///< on the corner view
    Ref<SceneObject> UserMark, PlayerMark;
    Template m_HighLightPrefab;
    TexturePtr MapTexture;
    Color tintColor{1, 1, 1, 0.9f};
    std::shared_ptr<Texture> CornerPicture, FullPicture;  ///< what the camera draws into

    // Half the height shown, in metres.
    float MiniMapOrthographicSize = 120;
    float FullMapOrthographicSize = 550;
    float MinOrthographicSize = 250;

    float ScrollSpeed = 2;
    float ZoomSpeed = 10;
    bool IsFullScreen = false;

    void SetTarget(Ref<SceneObject> target) { Target = target; }
    /// Back to the hero.
    void ResetTarget();
    void ChangeMapSize(bool fullScreen);

    // Offsets are metres from the middle of the view.

    /// Sets the waypoint, or takes it away if it is there already.
    void LocateUserMark(Vec3 pointerOffset);
    void MarkOnClick(Vec3 pointerOffset);
    /// The nearest point of a road or a pavement.
    static Vec3 FindClosestTrafficPoint(Vec3 location);

private:
    void OnCreate() override;
    void OnFrame() override;
    void CreateMapPlane();
    void FollowTarget();
    void ScrollAndZoom();
    void RestoreUserMark();

    static inline Ref<MiniMap> instance;
};

}  // namespace game
