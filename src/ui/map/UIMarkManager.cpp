#include "ui/map/UIMarkManager.h"

#include "core/math/Math.h"
#include "engine/render/Camera.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game {
namespace {

constexpr Vec3 CenterViewPort{0.5f, 0.5f, 0};
constexpr float FarOffScreen = 20;        ///< viewports
constexpr float LargestObstacle = 0.25f;  ///< of the screen's area: anything bigger is a pad or a backdrop
constexpr float RimStep = 4;              ///< pixels between the places tried along the rim
/// Units kept off the HUD on the edge of the screen: there a mark stands in line with the HUD's own columns of buttons,
/// and nearer to one than its own width it reads as one more.
constexpr float RimClearance = 52;
constexpr float SideBias = 0.25f;  ///< of the screen's height: how much nearer the other way must be to change
constexpr int Ways = 16;           ///< directions tried round a target that the HUD hides

/// Round the rectangle from its bottom left corner, anticlockwise.
struct Rim {
    Rect Box;

    float Length() const { return 2 * (Box.Size().x + Box.Size().y); }
    Vec2 At(float along) const {
        const Vec2 size = Box.Size();
        along = std::fmod(std::fmod(along, Length()) + Length(), Length());
        if (along < size.x) return {Box.Min.x + along, Box.Min.y};
        if ((along -= size.x) < size.y) return {Box.Max.x, Box.Min.y + along};
        if ((along -= size.y) < size.x) return {Box.Max.x - along, Box.Max.y};
        return {Box.Min.x, Box.Max.y - (along - size.x)};
    }
    /// Of the point on the rim nearest to `point`.
    float Along(Vec2 point) const {
        const Vec2 size = Box.Size();
        const Vec2 from = glm::clamp(point, Box.Min, Box.Max) - Box.Min;
        const float sides[] = {from.y, size.x - from.x, size.y - from.y, from.x};  // bottom, right, top, left
        switch (std::ranges::min_element(sides) - std::begin(sides)) {
            case 0: return from.x;
            case 1: return size.x + from.y;
            case 2: return size.x + size.y + size.x - from.x;
            default: return 2 * size.x + size.y + size.y - from.y;
        }
    }
};

/// Of the view and what is on below it, around the view's own position.
Rect Footprint(const UIMarkViewBase& view) {
    const Vec2 at(view.Object().Position());
    Rect box = view.Object().Find<RectTransform>()->ScreenRect();
    for (SceneObject* child : view.Object().Children()) {
        const Ref<RectTransform> element = child->Find<RectTransform>();
        if (!child->IsOn() || !element) continue;
        const Rect part = element->ScreenRect();
        box = {glm::min(box.Min, part.Min), glm::max(box.Max, part.Max)};
    }
    return {box.Min - at, box.Max - at};
}

void CollectShown(SceneObject& object, const SceneObject* skipped, float alpha, float largest,
                  std::vector<Rect>& into) {
    if (!object.IsOn() || &object == skipped) return;
    if (const Ref<Group> group = object.Find<Group>()) alpha *= group->Alpha;
    if (alpha <= 0) return;
    const Ref<Graphic> graphic = object.Find<Graphic>();
    if (graphic && graphic->Color.a > 0) {
        const Rect box = graphic->Frame().ScreenRect();
        if (box.Size().x * box.Size().y <= largest) into.push_back(box);
    }
    for (SceneObject* child : object.Children()) CollectShown(*child, skipped, alpha, largest, into);
}

}  // namespace

void UIMarkViewBase::ShowPinned(std::optional<Vec2> outward) {
    pinned = outward.has_value();
    if (!m_EdgeArrow) return;
    m_EdgeArrow->Object().SetOn(pinned);
    if (!pinned) return;
    const Vec2 way = Normalized(*outward);
    m_EdgeArrow->Frame().SetAnchoredPosition(way * m_EdgeArrowDistance);
    m_EdgeArrow->Object().SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(-way.x, way.y))));
}

void UIMarkView::ShowPinned(std::optional<Vec2> outward) {
    UIMarkViewBase::ShowPinned(outward);
    RectTransform& label = m_DistanceLabel->Frame();
    const bool above = outward && Normalized(*outward).y < -0.5f;
    label.AnchorMin.y = label.AnchorMax.y = above ? 1.f : 0.f;
    const Vec2 at = label.AnchoredPosition();
    label.SetAnchoredPosition({at.x, above ? std::abs(at.y) : -std::abs(at.y)});
}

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
    placedOnRim.clear();
    if (Refresh(m_StaticMark, static_cast<bool>(m_StaticMark.Target)))
        m_StaticMark.mark->Object().Find<UIMarkView>()->UpdateDistanceLabel(DistanceTo(m_StaticMark));
    for (const MarkContainerPtr& mark : m_DinamicMarks) Refresh(*mark, mark->Target && mark->Target->IsOnInHierarchy());
}

bool UIMarkManager::Refresh(const MarkContainer& mark, bool hasTarget) {
    const bool shows = hasTarget && IsCanViewMark() && DistanceTo(mark) >= mark.MinDistanceView;
    UIMarkViewBase& view = *mark.mark;
    view.Hide(!shows);
    if (!shows) return false;
    Placement place = Place(mark);
    Vec2 at = place.Pixel;
    if (place.Outward) {
        view.ShowPinned(place.Outward);
        at = KeptClear(view, place.Pixel);
    } else {
        view.ShowPinned({});
        view.RimSide = 0;
        if (!IsClear(view, at)) {
            if (const std::optional<Vec2> lower = DownItsLine(mark)) {
                // The point above the target is under the HUD, or so near it that the mark would cover some, but
                // the target shows below: the mark still sits on it.
                at = *lower;
            } else {
                // In sight but under the HUD: it goes just beside, and points at the target when that is hidden.
                at = Beside(view, place.Pixel);
                const auto hides = [&](const Rect& hud) { return hud.Contains(place.Pixel); };
                if (std::ranges::any_of(Obstacles(), hides) && Distance(at, place.Pixel) > 1) {
                    view.ShowPinned(place.Pixel - at);
                    if (!IsClear(view, at)) {
                        at = Beside(view, place.Pixel, true);  // the arrow takes room too
                        view.ShowPinned(place.Pixel - at);
                    }
                }
            }
        }
    }
    view.Object().SetPosition(Vec3(at, 0));
    if (view.IsPinned()) {
        const Rect footprint = Footprint(view);
        placedOnRim.push_back({at + footprint.Min, at + footprint.Max});
    }
    return true;
}

float UIMarkManager::DistanceTo(const MarkContainer& mark) const {
    const Ref<PlayerInteractionsManager> hero = PlayerInteractionsManager::Instance();
    const Vec3 from = hero ? hero->GetPlayerPosition() : m_Camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f});
    return Distance(from, mark.Target->Position());
}

UIMarkManager::Placement UIMarkManager::Place(const MarkContainer& mark) const {
    const Vec2 pixels = m_Camera->PixelSize();
    Vec3 point = m_Camera->WorldToViewportPoint(mark.Target->Position() + mark.offset);
    if (point.z >= 0 && FastMath::PointInRect(point, m_RectView)) return {Vec2(point) * pixels, {}};
    const Vec3 plain = m_Camera->WorldToViewportPoint(mark.Target->Position());
    // Out of sight, the mark points the way to the target itself. Near it, the point above it can be on the other side
    // of the view: a marker just behind him, and so under the camera, has its point above over the top of the view.
    // While the target itself is in sight, the mark keeps to the rim by the point above it.
    if (point.z < 0 || plain.z < 0 || !FastMath::PointInRect(plain, m_RectView)) {
        // What is behind the camera projects to the opposite side.
        Vec2 away = plain.z < 0 ? Vec2(CenterViewPort - plain) : Vec2(plain - CenterViewPort);
        // A camera tilted up or down turns "behind" over the top or under the bottom: what is behind and lower than
        // the eye is shown low, and what is behind and higher is shown high.
        const bool lower = mark.Target->Position().y < m_Camera->Object().Position().y;
        if (plain.z < 0 && (away.y > 0) == lower) away.y = -away.y;
        const Vec3 direction = Length(away) > 1e-3f ? Vec3(away, 0) : Axis::Down;
        point = CenterViewPort + FastMath::SetVectorLength(direction, FarOffScreen);
    }
    point.z = 0;
    const Vec2 rim(FastMath::LineIntersectionRect(CenterViewPort, point, m_RectView));
    Vec2 outward = Vec2(point - CenterViewPort) * pixels;
    if (plain.z < 0) {
        // Behind the camera, a target off to one side is pinned to that side, as one beside him is: the arrow tells
        // them apart by turning as far round as the target lies, from out sideways for one at his side to straight
        // down (or up, with a mark shown high) for one behind him.
        const SceneObject& eye = m_Camera->Object();
        const Vec3 to = mark.Target->Position() - eye.Position();
        const Vec2 bearing(Dot(to, Normalized(Flat(eye.Right()))), Dot(to, Normalized(Flat(eye.Forward()))));
        if (Length(bearing) > 1e-3f) outward = {bearing.x, outward.y > 0 ? -bearing.y : bearing.y};
    }
    return {rim * pixels, outward};
}

std::optional<Vec2> UIMarkManager::DownItsLine(const MarkContainer& mark) {
    constexpr int Steps = 12;
    const Vec2 pixels = m_Camera->PixelSize();
    const Vec3 foot = mark.Target->Position();
    for (int step = 1; step <= Steps; ++step) {
        const Vec3 point = m_Camera->WorldToViewportPoint(foot + mark.offset * (1 - static_cast<float>(step) / Steps));
        if (point.z < 0 || !FastMath::PointInRect(point, m_RectView)) continue;
        if (IsClear(*mark.mark, Vec2(point) * pixels)) return Vec2(point) * pixels;
    }
    return {};
}

bool UIMarkManager::IsClear(const UIMarkViewBase& view, Vec2 pixel, float clearance) {
    const Rect footprint = Footprint(view);
    const Rect box{pixel + footprint.Min, pixel + footprint.Max};
    const Rect roomy = box.Grown(clearance * Canvas::Scale());
    return std::ranges::none_of(Obstacles(), [&](const Rect& other) { return other.Overlaps(roomy); }) &&
           std::ranges::none_of(placedOnRim, [&](const Rect& other) { return other.Overlaps(box); });
}

Vec2 UIMarkManager::KeptClear(UIMarkViewBase& view, Vec2 pixel) {
    if (IsClear(view, pixel, RimClearance)) {
        view.RimSide = 0;
        return pixel;
    }
    const Vec2 pixels = m_Camera->PixelSize();
    const Rim rim{{m_RectView.Min * pixels, m_RectView.Max * pixels}};
    const float from = rim.Along(pixel);
    // How far the nearest clear place is each way round; the way it went last keeps it unless the other is much
    // nearer, so that a mark behind a wide button does not hop from one end of it to the other.
    const auto nearest = [&](int side) -> std::optional<float> {
        for (float step = RimStep; step < rim.Length() / 2; step += RimStep) {
            if (IsClear(view, rim.At(from + side * step), RimClearance)) return step;
        }
        return {};
    };
    const std::optional<float> ahead = nearest(1), back = nearest(-1);
    if (!ahead && !back) return pixel;
    const float bias = SideBias * pixels.y;
    const float aheadCost = ahead.value_or(Infinity) - (view.RimSide > 0 ? bias : 0);
    const float backCost = back.value_or(Infinity) - (view.RimSide < 0 ? bias : 0);
    view.RimSide = aheadCost <= backCost ? 1 : -1;
    return rim.At(from + view.RimSide * (view.RimSide > 0 ? *ahead : *back));
}

Vec2 UIMarkManager::Beside(UIMarkViewBase& view, Vec2 pixel, bool pointing) {
    const Vec2 pixels = m_Camera->PixelSize();
    const Rect band{m_RectView.Min * pixels, m_RectView.Max * pixels};
    const Vec2 inward = Normalized(pixels / 2.f - pixel + Vec2(0, 1e-3f));
    for (float step = RimStep; step < pixels.y / 2; step += RimStep) {
        std::optional<Vec2> best;
        for (int way = 0; way < Ways; ++way) {
            const float angle = 2 * Pi * way / Ways;
            const Vec2 tried = pixel + Vec2(std::cos(angle), std::sin(angle)) * step;
            if (!band.Grown(1).Contains(tried)) continue;
            // The arrow turns as the mark moves, so it is tried as it would point from there.
            if (pointing) view.ShowPinned(pixel - tried);
            if (!IsClear(view, tried)) continue;
            // Of the places as near, the one towards the middle of the screen.
            if (!best || Dot(tried - pixel, inward) > Dot(*best - pixel, inward)) best = tried;
        }
        if (best) return *best;
    }
    return pixel;
}

const std::vector<Rect>& UIMarkManager::Obstacles() {
    if (std::exchange(obstaclesFrame, Time::FrameCount()) == Time::FrameCount()) return obstacles;
    obstacles.clear();
    const Vec2 pixels = m_Camera->PixelSize();
    for (const Ref<SceneObject>& root : m_KeepClearOf) {
        if (!root || !root->IsOnInHierarchy()) continue;
        CollectShown(*root, m_MarkParent.Get(), 1, LargestObstacle * pixels.x * pixels.y, obstacles);
    }
    return obstacles;
}

}  // namespace game
