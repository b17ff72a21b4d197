#pragma once

#include "core/util/BaseListScriptable.h"
#include "ui/map/UIMarkView.h"

namespace engine {
class Camera;
}

namespace game {

/// One kind of screen mark.
struct MarkDetails {
    std::string markType;
    TexturePtr icon;
    Color color;
    Vec3 scale{1};
    Vec2 offset;             ///< metres, added to the target's position
    float hideDistance = 0;  ///< nearer than this it is hidden
};

class MarkListBase : public BaseListScriptable<MarkDetails> {
public:
    /// -1 if there is none.
    int GetIndexByType(std::string_view type) const;
    /// Throws for an unknown kind.
    const MarkDetails& GetMarkByType(std::string_view type) const { return (*this)[GetIndexByType(type)]; }
};

/// A view and what it points at.
class MarkContainer {
public:
    Ref<UIMarkViewBase> mark;
    Ref<SceneObject> Target;
    float MinDistanceView = 0;
    Vec3 offset;

    MarkContainer() = default;
    MarkContainer(Ref<UIMarkViewBase> view, Ref<SceneObject> target, const MarkDetails& details);
    void SetupMark(const MarkDetails& details);
    void FreeResources();
};
using MarkContainerPtr = std::shared_ptr<MarkContainer>;

/// Icons over the game view that point at things in the world, and stick to the border while those are out of view:
/// one static mark for the quest's target, and any number of dynamic ones.
class UIMarkManager : public Component {
public:
    static Ref<UIMarkManager> Instance() { return instance; }
    static bool InstanceExist() { return static_cast<bool>(instance); }

    Ref<Camera> m_Camera;
    MarkContainer m_StaticMark;
    Rect m_RectView{{0.1f, 0.1f}, {0.9f, 0.9f}};  ///< of the viewport
    Ref<SceneObject> m_DialogWindow;              ///< no mark shows while this does
    /// What a mark on the rim keeps off, by sliding along the rim: whatever shows under these but the marks. Too big a
    /// thing, such as a pad that takes the whole screen, is not counted.
    std::vector<Ref<SceneObject>> m_KeepClearOf;
    MarkListBase m_MarksData;
    Ref<SceneObject> m_MarkParent;
    Template m_UIMarkSimplePrefab;

    MarkContainerPtr AddDinamicMark(Ref<SceneObject> target, std::string_view typeMark);
    void RemoveDinamicMarks(const MarkContainerPtr& mark);

    Ref<SceneObject> TargetStaticMark() const { return m_StaticMark.Target; }
    void SetTargetStaticMark(Ref<SceneObject> target) { m_StaticMark.Target = target; }
    void ActivateStaticMark(bool on) { m_StaticMark.mark->Object().SetOn(on); }
    bool IsCanViewMark() const { return !m_DialogWindow || !m_DialogWindow->IsOnInHierarchy(); }

private:
    void OnCreate() override { instance = this; }
    void OnLateFrame() override;
    /// Returns whether it shows.
    bool Refresh(const MarkContainer& mark, bool hasTarget);
    float DistanceTo(const MarkContainer& mark) const;
    struct Placement {
        Vec2 Pixel;
        std::optional<Vec2> Outward;  ///< on the rim: the way to the target, in pixels
    };
    Placement Place(const MarkContainer& mark) const;
    /// Units kept off the HUD by a mark in sight, half a mark: nearer, it covers some.
    static constexpr float Clearance = 24;
    /// Whether the mark there would come no nearer than `clearance` to what it keeps clear of, nor cover another mark
    /// that points from the rim.
    bool IsClear(const UIMarkViewBase& view, Vec2 pixel, float clearance = Clearance);
    /// The nearest such point along the rim.
    Vec2 KeptClear(UIMarkViewBase& view, Vec2 pixel);
    /// Of a target in sight whose mark's own point, above it, is under the HUD: the highest point on the way down from
    /// there to the target where the mark would be clear, if there is one.
    std::optional<Vec2> DownItsLine(const MarkContainer& mark);
    /// The nearest such point inside the rim, round a target in sight; `pointing`, with its arrow pointing at it.
    Vec2 Beside(UIMarkViewBase& view, Vec2 pixel, bool pointing = false);
    const std::vector<Rect>& Obstacles();

    static inline Ref<UIMarkManager> instance;
    std::vector<MarkContainerPtr> m_DinamicMarks;
    std::vector<Rect> obstacles;
    int obstaclesFrame = -1;
    std::vector<Rect> placedOnRim;  ///< this frame's marks pointing from the edge of the view: others keep off them
};

}  // namespace game
