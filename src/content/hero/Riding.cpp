// Boards and small bicycles: the hero's own copies, and those that lie about the city.

#include "camera/collision/IgnoreCollision.h"
#include "content/city/plan/CityPlan.h"
#include "content/effects/Effects.h"
#include "content/hero/Powers.h"
#include "content/people/Cast.h"
#include "content/screens/ControlPanels.h"
#include "content/screens/Icons.h"
#include "content/screens/Ui.h"
#include "content/sounds/SoundObjects.h"
#include "engine/base/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "player/aids/VisualAids.h"
#include "player/body/Player.h"
#include "player/riding/CharacterPropsController.h"

namespace game::content {
namespace {

using enum HumanoidBehaiviour;

struct Ride {
    HumanoidBehaiviour Kind;
    float SprintSpeed;  ///< m/s
    float Deck;         ///< metres above the ground
    Sfx Sound;
    float Stand = 0;  ///< degrees by which he is turned on it
    Vec3 Foot{0};     ///< the right sole; zero leaves the feet to the clip
    bool HasHandles = false;
};

constexpr Ride Rides[] = {
    {SkateBoard, 9, 0.18f, Sfx::BicycleChain, 65, {0, 0, -0.22f}},
    {HoverBoard, 11, 0.15f, Sfx::MechHum, 0, {0.16f, 0, 0}},
    {Gyro, 8, 0.15f, Sfx::MechHum, 0, {0.16f, 0, 0}, true},
    {SmallBicycle, 10, 0.15f, Sfx::BicycleChain, 0, {0, 0, 0}, true},
};

SceneObject& AddModel(SceneObject& parent, const Ride& ride) {
    SceneObject& model = parent.AddChild("Deck", {0, ride.Deck, 0});
    AddMesh(model, RideMesh(ride.Kind)).DrawDistance = 90;
    return model;
}

CharacterPropsController::Prop AddOwnCopy(SceneObject& hero, const Ride& ride) {
    constexpr Vec3 Ankle{0, 0.09f, 0}, Mirror{-1, 1, 1}, Opposite{-1, 1, -1};
    SceneObject& copy = hero.AddChild("Ridden" + RideName(ride.Kind));
    copy.SetOn(false);
    AddLoop(copy, ride.Sound, 0.2f);
    SceneObject& deck = AddModel(copy, ride);

    CharacterPropsController::Prop prop{.behaviour = ride.Kind,
                                        .propObject = copy,
                                        .speed = ride.SprintSpeed,
                                        .RootPlayerPosition = {0, ride.Deck, 0},
                                        .rootPlayerRotation = {0, ride.Stand, 0}};
    if (!IsZero(ride.Foot)) {
        prop.rightLeg = deck.AddChild("RightSole", ride.Foot + Ankle, Euler(0, ride.Stand, 0));
        prop.leftLeg = deck.AddChild("LeftSole", ride.Foot * Opposite + Ankle, Euler(0, ride.Stand, 0));
    }
    if (ride.HasHandles) {
        prop.rightHand = deck.AddChild("RightHandle", HandleOf(ride.Kind), Euler(-70, 0, 0));
        prop.leftHand = deck.AddChild("LeftHandle", HandleOf(ride.Kind) * Mirror, Euler(-70, 0, 0));
    }
    return prop;
}

/// A broken ring that turns on the ground round something to ride.
void AddHalo(SceneObject& prop) {
    static const MeshPtr ring = [] {
        MeshBuilder mesh;
        mesh.Paint(Palette::Cyan).Glow(Palette::Cyan);
        for (int dash = 0; dash < 8; ++dash) mesh.Turn(Vec3(0, 45, 0)).Panel({0, 0, 1}, {0.45f, 0.07f}, Axis::Up);
        return mesh.Build();
    }();
    SceneObject& halo = prop.AddChild("Halo", {0, 0.03f, 0});
    AddMesh(halo, ring).DrawDistance = 50;
    halo.Add<KunaiRotation>().ySpeed = 30;
}

/// A `FlyDemo` moves along its parent's z, so the model hangs from a mount that faces up.
void Bob(SceneObject& model) {
    constexpr float Swing = 0.08f;
    SceneObject& mount = model.Parent()->AddChild("Mount", {0, 2 * Swing, 0}, Euler(-90, 0, 0));
    FlyDemo& bobber = mount.AddChild("Bobber").Add<FlyDemo>();
    bobber.Speed = 0.4f;
    bobber.Height = Swing;
    model.SetParent(bobber.Object());
    model.SetLocalPosition({0, 0, Swing});
}

/// The model of the materials of the rides that lie about: each has a twin of its own, so that it alone fades, and
/// those of a kind are still one draw call.
MaterialPtr LyingRidePaint() {
    static PerRun<MaterialPtr> model;
    if (!*model) {
        *model = Materials::Lit(Color::White, "Ride");
        (*model)->FadesOnlyInTheWay = true;
    }
    return Materials::Twin(*model);
}

void LeaveAt(SceneObject& parent, const Spot& spot, const Ride& ride) {
    constexpr float Reach = 1.4f;
    SceneObject& prop = parent.AddChild("Free" + RideName(ride.Kind), spot.Position, spot.Rotation());
    SceneObject& model = AddModel(prop, ride);
    // The camera passes it, as it does a bin, and fades it where it lies in front of him: a bicycle on the pavement
    // just behind him, drawn whole, hid his legs, and with the camera low behind it most of him.
    model.Find<MeshRenderer>()->SetMaterial(LyingRidePaint());
    const Bounds bounds = RideMesh(ride.Kind)->LocalBounds();
    model.SetLayer(Layer::CameraOnly).Add<BoxCollider>(bounds.Size(), bounds.Center());
    model.Add<TransparentCollision>();
    if (ride.Kind == HoverBoard) Bob(model);
    AddHalo(prop);
    prop.SetLayer(Layer::CharacterSensor).Add<SphereCollider>(Reach, Vec3(0, 0.5f, 0)).SetTrigger();
    prop.Add<PropPickUpDummy>().type = ride.Kind;
}

/// Shows on the get-on button what lies in reach.
class PropIcon : public Component {
public:
    PropIcon(const CharacterPropsController& riding, Image& icon) : riding(riding), icon(icon) {}

private:
    void OnSwitchedOn() override {
        const Ref<PropPickUpDummy> prop = riding.PropInReach();
        const bool wheels = prop && (prop->type == SmallBicycle || prop->type == Gyro);
        icon.Sprite = Icon(wheels ? "bicycle" : "skateboard");
    }

    const CharacterPropsController& riding;
    Image& icon;
};

void LinkButtons(CharacterPropsController& riding) {
    const SceneObject& panel = Ui::Find("Canvas/Game/Controls/Character/OnGroundControls");
    for (const char* name : {"Jump", "Crouch", "Walk", "Aim", "Fire", "Powers"}) {
        riding.BtnOnOff.push_back(panel.FindChild(name));
    }
    riding.GetOffBtn = panel.FindChild("GetOffButton");
    riding.GetOffBtn->Find<Button>()->Clicked.Add(&riding, [&riding] { riding.PropHandles(false); });
    SceneObject& getOn = *panel.FindChild("GetInPropsButton");
    getOn.Find<Button>()->Clicked.Add(&riding, [&riding] { riding.PropHandles(true); });
    getOn.Add<PropIcon>(riding, *getOn.FindDescendant("Icon")->Find<Image>());
}

}  // namespace

void AddRiding(SceneObject& hero) {
    CharacterPropsController& riding = hero.Add<CharacterPropsController>();
    riding.audiosource = hero.Find<Player>()->AudioSource;
    for (const Ride& ride : Rides) riding.props.push_back(AddOwnCopy(hero, ride));
}

void BuildRides(std::span<const Spot> parkedVehicles) {
    // Farther than he stands from such a vehicle when he is told to get in, and its reach beyond.
    constexpr float KeptClear = 12;  // metres
    const auto isClear = [&](const Spot& spot) {
        return std::ranges::none_of(parkedVehicles, [&](const Spot& parked) {
            return Distance(OnPlan(parked.Position), OnPlan(spot.Position)) < KeptClear;
        });
    };
    constexpr size_t PavementSpotsPerRide = 23;
    const CityPlan& plan = CityPlan::Get();
    std::vector<Spot> spots{plan.NearestSpot(SpotKind::Pavement, plan.At(Landmark::Hospital).At({12, 0, 8}))};
    const std::vector<Spot> pavements = plan.Spots(SpotKind::Pavement);
    for (size_t i = 0; i < pavements.size(); i += PavementSpotsPerRide) {
        // One that would lie by such a vehicle lies a little further along instead.
        const size_t end = std::min(i + PavementSpotsPerRide, pavements.size());
        const auto clear = std::find_if(pavements.begin() + i, pavements.begin() + end, [&](Spot spot) {
            return isClear({spot.At({3.5f, 0, 0})});
        });
        if (clear != pavements.begin() + end) spots.push_back(*clear);
    }
    for (Spot& spot : spots) spot.Position = spot.At({3.5f, 0, 0});  // people stand on the spots themselves
    std::ranges::copy(plan.Spots(SpotKind::RideStand), std::back_inserter(spots));
    std::erase_if(spots, [&](const Spot& spot) { return !isClear(spot); });

    SceneObject& rides = SceneObject::Create("Rides");
    for (size_t i = 0; i < spots.size(); ++i) LeaveAt(rides, spots[i], Rides[i % std::size(Rides)]);
    LinkButtons(*SceneObject::FindInScene<CharacterPropsController>(Search::IncludeOff));
}

}  // namespace game::content
