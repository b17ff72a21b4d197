#include "ui/map/UIMarkManager.h"

#include "core/math/Math.h"
#include "engine/render/Camera.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game {
namespace {

constexpr Vec3 CenterViewPort{0.5f, 0.5f, 0};
constexpr float FarOffScreen = 20;  ///< viewports

}  // namespace

int MarkListBase::GetIndexByType(std::string_view type) const {
    const auto found = std::ranges::find(m_Details, type, &MarkDetails::markType);
    return found == m_Details.end() ? -1 : static_cast<int>(found - m_Details.begin());
}

MarkContainer::MarkContainer(Ref<UIMarkViewBase> view, Ref<SceneObject> target, const MarkDetails& details)
    : mark(view), Target(target) {
    SetupMark(details);
}

void MarkContainer::SetupMark(const MarkDetails& details) {
    mark->SetIconSprite(details.icon);
    mark->SetIconColor(details.color);
    mark->Object().SetLocalScale(details.scale);
    MinDistanceView = details.hideDistance;
    offset = Vec3(details.offset, 0);
}

void MarkContainer::FreeResources() {
    Target = {};
    if (mark) mark->Object().Destroy();
}

MarkContainerPtr UIMarkManager::AddDinamicMark(Ref<SceneObject> target, std::string_view typeMark) {
    const MarkDetails& details = m_MarksData.GetMarkByType(typeMark);
    const Ref<UIMarkViewBase> view = m_UIMarkSimplePrefab.Copy(m_MarkParent).Find<UIMarkViewBase>();
    view->Hide(true);
    return m_DinamicMarks.emplace_back(std::make_shared<MarkContainer>(view, target, details));
}

void UIMarkManager::RemoveDinamicMarks(const MarkContainerPtr& mark) {
    const auto found = std::ranges::find(m_DinamicMarks, mark);
    if (found == m_DinamicMarks.end()) return;
    mark->FreeResources();
    m_DinamicMarks.erase(found);
}

void UIMarkManager::OnLateFrame() {
    if (Refresh(m_StaticMark, static_cast<bool>(m_StaticMark.Target)))
        m_StaticMark.mark->Object().Find<UIMarkView>()->UpdateDistanceLabel(DistanceTo(m_StaticMark));
    for (const MarkContainerPtr& mark : m_DinamicMarks) Refresh(*mark, mark->Target && mark->Target->IsOnInHierarchy());
}

bool UIMarkManager::Refresh(const MarkContainer& mark, bool hasTarget) const {
    const bool shows = hasTarget && IsCanViewMark() && DistanceTo(mark) >= mark.MinDistanceView;
    mark.mark->Hide(!shows);
    if (shows) mark.mark->Object().SetPosition(Vec3(Vec2(ViewportPlace(mark)) * m_Camera->PixelSize(), 0));
    return shows;
}

float UIMarkManager::DistanceTo(const MarkContainer& mark) const {
    const Ref<PlayerInteractionsManager> hero = PlayerInteractionsManager::Instance();
    const Vec3 from = hero ? hero->GetPlayerPosition() : m_Camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f});
    return Distance(from, mark.Target->Position());
}

Vec3 UIMarkManager::ViewportPlace(const MarkContainer& mark) const {
    Vec3 point = m_Camera->WorldToViewportPoint(mark.Target->Position() + mark.offset);
    if (point.z >= 0 && FastMath::PointInRect(point, m_RectView)) return point;
    if (point.z < 0) {
        // What is behind the camera projects to the opposite side.
        const Vec2 away = Vec2(CenterViewPort - m_Camera->WorldToViewportPoint(mark.Target->Position()));
        const Vec3 direction = Length(away) > 1e-3f ? Vec3(away, 0) : Axis::Down;
        point = CenterViewPort + FastMath::SetVectorLength(direction, FarOffScreen);
    }
    point.z = 0;
    return FastMath::LineIntersectionRect(CenterViewPort, point, m_RectView);
}

}  // namespace game
