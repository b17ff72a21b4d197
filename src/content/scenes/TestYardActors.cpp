// What moves in the test yard, and the button that stirs it.

#include "content/effects/Effects.h"
#include "content/figures/Figure.h"
#include "content/figures/Looks.h"
#include "content/figures/animators/Animators.h"
#include "content/scenes/TestYard.h"
#include "core/Layers.h"
#include "engine/gui/Widgets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Wheel.h"
#include "engine/render/MeshBuilder.h"
#include "ui/controls/ControlButtons.h"

namespace game::content::TestYard {
namespace {

/// Walks to and fro by root motion alone, and draws the way ahead.
class Stroller : public Component {
public:
    // The two ends of the walk, swapped at each arrival. AddWalker sets them and the route before
    // the first frame, and nothing here checks for their absence.
    Vec3 Goal, Home;
    Ref<LineRenderer> Route;

private:
    static constexpr float TurnRate = 240;  ///< degrees per second
    // Root motion rarely ends a stride exactly on a point, so coming this near counts as being
    // there.
    static constexpr float Arrived = 0.5f;  ///< metres

    void OnStart() override {
        Object().Find<Animator>()->SetBool("Walk", true);
        Object().Find<NavAgent>()->SetDestination(Goal);
    }

    // Only turns the figure and redraws the line; the walk animation carries it forward. The agent
    // serves as the planner whose desired velocity gives the heading.
    void OnFrame() override {
        NavAgent& agent = *Object().Find<NavAgent>();
        // After the swap the new goal is a whole walk away, so the next frame doesn't swap again.
        // Ends less than 0.5 apart would swap on every frame.
        if (Distance(Object().Position(), Goal) < Arrived) {
            std::swap(Goal, Home);
            agent.SetDestination(Goal);
        }
        // Limits the turn per frame: at 60 frames a second it is 4 degrees, so turning back at an
        // end takes about 0.75 seconds.
        Object().SetRotation(
            RotateTowards(Object().Rotation(), LookRotation(agent.DesiredVelocity()), TurnRate * Time::Delta()));
        Route->Points.clear();
        // Replaces each corner's height with the line's width, which lifts the line just clear of
        // the ground. This suits a floor at height 0 only.
        for (const Vec3 corner : agent.Path().Corners) Route->Points.push_back(WithY(corner, Route->StartWidth));
    }
};

/// Keeps the tyre's mesh where its wheel is.
class Tyre : public Component {
    // Follows in world space, since the wheel's pose changes with steering and rolling while the
    // hub stays fixed to the car.
    void OnPhysicsStep() override {
        const Ref<Wheel> wheel = Object().FindAbove<Wheel>();
        Object().SetPose(wheel->WorldPosition(), wheel->WorldRotation());
    }
};

MeshPtr CarMesh() {
    MeshBuilder mesh;
    mesh.Paint(Palette::Red).Gloss(0.5f);
    mesh.Extrude({{-2, 0}, {-2, 0.6f}, {0.9f, 0.65f}, {2, 0.45f}, {2.05f, 0}}, 1.7f, 0.1f);
    mesh.BevelBox({0, 1.14f, -0.45f}, {1.35f, 0.08f, 1.4f}, 0.03f);
    mesh.Paint(Palette::DarkGlass).Gloss(1).Taper({0, 0.6f, -0.35f}, {1.5f, 2.3f}, {0, 1.12f, -0.45f}, {1.3f, 1.3f});
    // Each lamp is described once, at x 0.55, and its twin comes from the mirroring.
    mesh.Mirrored([&] {
        mesh.Paint(Palette::White).NightGlow(Palette::Headlight).Box({0.55f, 0.33f, 2}, {0.35f, 0.14f, 0.1f});
        mesh.Paint(Palette::Black).Glow(Palette::Taillight).Box({0.55f, 0.42f, -2}, {0.35f, 0.12f, 0.06f});
    });
    return mesh.Build();
}

MeshPtr TyreMesh(float radius) {
    MeshBuilder mesh;
    mesh.Paint(Palette::Rubber).Cylinder({-0.13f, 0, 0}, {0.13f, 0, 0}, radius, radius, 14);
    // Slightly longer than the rubber, 0.28 against 0.26, so that the hubcap shows on both sides.
    mesh.Paint(Palette::Chrome).Cylinder({-0.14f, 0, 0}, {0.14f, 0, 0}, radius / 2, radius / 2, 5);
    return mesh.Build();
}

// Anchors and pivot are the same point, so the position is the gap between that corner of the
// element and the same corner of its parent: {-50, 50} at the bottom right leaves 50 free on both
// sides.
SceneObject& AddElement(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& element = parent.AddChild(std::move(name));
    RectTransform& frame = element.Add<RectTransform>();
    frame.AnchorMin = frame.AnchorMax = frame.Pivot = anchor;
    frame.SizeDelta = size;
    frame.SetAnchoredPosition(position);
    return element;
}

Text& AddText(SceneObject& element, std::string words, float size) {
    Text& text = element.Add<Text>();
    text.SetText(std::move(words));
    text.FontSize = size;
    text.Face = Typeface::Bold;
    return text;
}

}  // namespace

void AddWalker(Vec3 from, Vec3 to) {
    // The two points must differ, or there is no direction to face.
    SceneObject& walker = SceneObject::Create("Walker", from, LookRotation(to - from));
    AddFigure(walker, Looks::Hero());
    walker.Add<Animator>(QuietAnimator(Bearing::Heroic)).ApplyRootMotion = true;
    walker.Add<NavAgent>();
    Stroller& stroller = walker.Add<Stroller>();
    stroller.Goal = to;
    stroller.Home = from;
    stroller.Route = Effects::Beam(walker, Palette::Cyan, 0.1f);
}

Ref<SceneObject> AddRagdoll(Vec3 place) {
    // The tilted start makes the doll fall unevenly rather than straight onto its feet.
    SceneObject& model = SceneObject::Create("Ragdoll", place, Euler(25, 60, 10));
    return MakeRagdoll(AddFigure(model, Looks::Citizens().front()).Bones, Layer::Ragdoll).front();
}

// Nobody drives this car: constant torque on four wheels and a fixed steering angle at the front
// keep it going round, while drag holds its speed down.
SceneObject& AddCirclingCar(Vec3 place) {
    constexpr float Kilograms = 1500;
    SceneObject& car = SceneObject::Create("Car", place).SetLayer(Layer::BigDynamic);
    AddMesh(car, CarMesh());
    car.Add<Body>(Kilograms).Drag = 0.5f;
    car.Add<BoxCollider>(Vec3(1.7f, 0.6f, 4), Vec3(0, 0.35f, 0));
    // Reads the radius from a default wheel, because the hubs below don't set one of their own;
    // mesh and wheel thus agree.
    const MeshPtr tyreMesh = TyreMesh(Wheel().Radius);
    // The x picks the side and the y the axle: (-1, 1) puts a hub at (-0.78, 0.2, 1.25), at the
    // front, where the wheels are steered.
    for (const Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        SceneObject& hub = car.AddChild("Wheel", {0.78f * corner.x, 0.2f, 1.25f * corner.y});
        Wheel& wheel = hub.Add<Wheel>();
        wheel.TuneFor(Kilograms / 4);
        wheel.MotorTorque = 280;
        wheel.SteerAngle = corner.y > 0 ? 24 : 0;
        // The mesh needs a child of its own: Tyre moves the object it sits on, and on the hub it
        // would drag the wheel along.
        AddMesh(hub.AddChild("Tyre"), tyreMesh).Object().Add<Tyre>();
    }
    Effects::AutoPlay(Effects::SmokeTrail(car.AddChild("Exhaust", {0.5f, 0.1f, -2.1f})));
    return car;
}

static SceneObject& AddButton(SceneObject& screen, std::string name, Vec2 corner, Vec2 offset, std::string label) {
    const Vec2 size(380, 100);
    SceneObject& button = AddElement(screen, std::move(name), corner, offset, size);
    Image& face = button.Add<Image>();
    face.Color = Palette::Blue;
    face.CornerRadius = 24;
    face.BlocksPointer = true;
    AddText(AddElement(button, "Label", Anchor::Center, {}, size), std::move(label), 44);
    button.Add<Button>();
    return button;
}

// The hips must exist and carry a Body: they are dereferenced here for the dust and again at each
// click.
void AddScreen(Ref<SceneObject> ragdollHips, std::vector<Ref<SceneObject>> cameras) {
    SceneObject& screen = SceneObject::Create("Screen");
    screen.Add<Canvas>();
    AddText(AddElement(screen, "Title", Anchor::Top, {0, -30}, {700, 90}), "Test yard", 72).OutlineColor =
        Palette::Navy;

    // The label starts empty and is handed to CameraSwitch below through its text field.
    SceneObject& switcher = AddButton(screen, "NextCamera", Anchor::BottomLeft, {50, 50}, "");
    CameraSwitch& views = switcher.Add<CameraSwitch>();
    views.objects = std::move(cameras);
    views.text = switcher.FindBelow<Text>();
    switcher.Find<Button>()->Clicked.Add(&views, &CameraSwitch::NextCamera);

    SceneObject& toss = AddButton(screen, "Toss", Anchor::BottomRight, {-50, 50}, "Toss the doll");
    const Ref<Particles> dust = Effects::Dust(*ragdollHips);
    // Captures the references by value, as the locals are gone by the time of a click. An impulse
    // acts at once, so a click gives the same push at any frame rate.
    toss.Find<Button>()->Clicked.Add(ragdollHips.Get(), [ragdollHips, dust] {
        ragdollHips->Find<Body>()->AddForce(Axis::Up * 500.f, ForceMode::Impulse);
        dust->Play();
    });
}

}  // namespace game::content::TestYard
