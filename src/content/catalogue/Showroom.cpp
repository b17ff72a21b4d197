// The vehicles on sale.

#include "content/MadeOnce.h"
#include "content/catalogue/Catalogue.h"
#include "content/vehicles/Vehicles.h"
#include "core/util/EnumNames.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "shop/items/GameItems.h"

namespace game::content {
namespace {

// One vehicle on sale. Model is the key to everything else, the template, the item's id, the icon
// and the preview's name, so each model may have only one row.
struct VehicleRow {
    VehicleList Model;
    const char* Title;
    Price Cost;
    const char* Description;
};

using enum VehicleList;
// clang-format off
constexpr VehicleRow Rows[] = {
    {Cervo,         "Cervo",          Coins(1200),      "Small, round and game for anything."},
    {Bike,          "Bicycle",        Coins(300),       "Quiet, nimble and good at jumping."},
    {MotoCrosser,   "Moto Crosser",   Coins(2000),      "At home on stairs, sand and kerbs."},
    {Pregunta,      "Pregunta",       Coins(2500, 2),   "The family saloon that asks no questions."},
    {Jeep,          "Off-roader",       Coins(4000, 2),   "No roof, no doors, no need for roads."},
    {ZBird,         "Z-Bird",         Coins(5500, 3),   "Chrome, fins and a long way to stop."},
    {Avalanche,     "Avalanche",      Coins(6500, 3),   "Whatever is in the way soon is not."},
    {Skull,         "Skull",          Coins(7500, 4),   "Long, low and loud."},
    {Alpine,        "Alpine",         Coins(9000, 4),   "Light on its feet and eager in the bends."},
    {Steam,         "Steam",          Coins(11000, 5),  "Mostly engine."},
    {SteelSnake,    "Steel Snake",    Coins(13000, 6),  "Unbeatable for as long as the road is straight."},
    {ShadowFighter, "Shadow Fighter", Coins(15000, 7),  "Through the traffic before it notices."},
    {Longcarr,      "Longcarr",       Coins(17000, 7),  "Arrives a second before its own boot."},
    {SkyRay,        "Sky Ray",        Coins(20000, 8),  "The nearest thing to flying with a steering wheel."},
    {Hammster,      "Hammster",       Coins(26000, 9),  "Takes twice the beating of any other car."},
    {Arancione,     "Arancione",      Coins(38000, 11), "One colour, one purpose."},
    {RateSpacer,    "Rate Spacer",    Gems(200, 8),     "The fastest thing on four wheels."},
    {NimbusOver9K,  "Nimbus",         Gems(160, 6),     "Hold on."},
    {Helicopter,    "Helicopter",     Gems(250, 10),    "Every roof is a parking space."},
    {HoneyBadger,   "Honey Badger",   Gems(400, 12, 2), "A tank. It does not care."},
    {Bigfoot,       "Bigfoot",        Gems(450, 14, 3), "A walking gun platform."},
    {Spider,        "Spider",         Gems(600, 16, 4), "More legs, more guns."},
};
// clang-format on

/// The solid, visible parts of a vehicle at rest.
std::vector<Ref<MeshRenderer>> Bodywork(VehicleList model) {
    // These are the template's own renderers, not copies, so callers must leave them unchanged.
    // The test for a mesh spares them a check before they use it.
    std::vector<Ref<MeshRenderer>> parts = VehicleTemplate(model).Object().FindAllBelow<MeshRenderer>();
    std::erase_if(parts, [](const auto& part) {
        return !part->IsEnabled() || !part->Mesh || part->SharedMaterial()->Shading != Shading::Lit;
    });
    return parts;
}

/// As one mesh, with the materials' colours in its vertices.
MeshPtr Flattened(VehicleList model) {
    MeshBuilder whole;
    for (const Ref<MeshRenderer>& part : Bodywork(model)) {
        // A copy, because the colours are about to change and the mesh belongs to the template.
        Mesh painted = *part->Mesh;
        for (size_t slot = 0; slot < painted.Parts.size(); ++slot) {
            // Parts beyond the last material use that last one: three parts with two materials
            // take 0, 1 and 1. There must be at least one material, since size() - 1 wraps round
            // for an empty list.
            const Color paint = part->Materials[std::min(slot, part->Materials.size() - 1)]->Color;
            for (const auto vertex :
                 std::span(painted.Indices).subspan(painted.Parts[slot].First, painted.Parts[slot].Count)) {
                // Reads the colour from the untouched mesh, because a vertex shared by several
                // triangles comes up several times here. With 0.5 for both vertex and paint the
                // result stays 0.25, where multiplying the copy would give 0.125 the second time.
                painted.Vertices[vertex].Albedo =
                    Pack((Unpack(part->Mesh->Vertices[vertex].Albedo) * paint).WithAlpha(1));
            }
        }
        // Push and Pop keep each part's matrix from affecting the next one.
        whole.Push().Transform(part->Object().Matrix()).Append(painted).Pop();
    }
    return whole.Build();
}

void BuildShowpiece(SceneObject& showpiece, VehicleList model) {
    constexpr float Longest = 5.6f, Tallest = 2.9f, Shortest = 3.4f;  // metres: what suits the turntable
    SceneObject& scaled = showpiece.AddChild("Model", {}, Euler(0, -35, 0));
    // Measured on the template's parts, not on the copies, so the turn of -35 degrees does not
    // make the vehicle seem longer or wider than it is.
    Bounds bounds;
    for (const Ref<MeshRenderer>& part : Bodywork(model)) {
        SceneObject& copy = scaled.AddChild("Part", part->Object().Position(), part->Object().Rotation());
        copy.SetLocalScale(part->Object().Scale());
        AddMesh(copy, part->Mesh, part->Materials);
        bounds.Include(part->WorldBounds().Min);
        bounds.Include(part->WorldBounds().Max);
    }
    const Vec3 size = bounds.Size();
    // The length is brought into range first, then the height may shrink the whole further. A
    // vehicle 8 m long and 3.5 m high gets min(0.7, 0.83) = 0.7, and one 1.7 m long and 1 m high
    // gets min(2, 2.9) = 2. Both sizes must be above zero.
    const float scale = std::min(std::clamp(size.z, Shortest, Longest) / size.z, Tallest / size.y);
    scaled.SetLocalScale(Vec3(scale));
    // Brings the middle of the length over the stand's axis, so that it turns on the spot. The
    // shift is rotated because the position is in the parent's axes, and the height is left alone.
    scaled.SetLocalPosition(scaled.LocalRotation() * Vec3(0, 0, -bounds.Center().z * scale));
}

}  // namespace

void AddVehicles(SceneObject& catalogue) {
    SceneObject& category = AddCategory(catalogue, ItemId::VehiclesCategory, ItemsTypes::Vehicle, "Vehicles", "car");
    for (const VehicleRow& row : Rows) {
        const TemplateOf<DrivableVehicle> vehicle = VehicleTemplate(row.Model);
        // A model without a template gets no item, and the rest of the table still goes in.
        if (!vehicle) continue;
        const std::string description =
            fmt::format("{}\nTop speed {:.0f} km/h. Waits for you at the garage.", row.Description, vehicle->MaxSpeed);
        // Flattening and painting are the costly part, so they sit in the function given to
        // MadeOnce, with the model as key.
        const TexturePtr icon = MadeOnce(row.Model, [&] { return PaintFrontView(*Flattened(row.Model), 58); });
        auto& item = AddItem<GameItemVehicle>(category, ItemsTypes::Vehicle,
                                              {ItemId::Of(row.Model), row.Title, row.Cost, description}, icon);
        item.VehiclePrefab = vehicle;
        // The builder may keep a reference to the row because Rows lasts as long as the program.
        // With None the dummy's place is Backstage, which leaves the garage stand to the vehicle.
        item.PreviewVariables = {
            .PreviewModel = Template("Preview" + EnumName(row.Model),
                                     [&row](SceneObject& object) { BuildShowpiece(object, row.Model); }),
            .CameraPosition = PreviewCameraPositions::Garage,
            .DummyPosition = PreviewDummyPositions::None,
            .ItemPosition = PreviewItemPositions::Garage};
    }
}

}  // namespace game::content
