/*
 * Holds the catalogue of cars: named body proportions first, then one row for each model that
 * joins a body to its handling, paints, extras and accent. `CarModels` builds the rows once and
 * hands out a view of them, which `BuildCar` and `CarTemplate` take row by row. Both tables fill
 * their structs by position, so a field added in the middle of `CarShape` or `CarHandling` shifts
 * each value after it. `Hubs` turns a body's proportions into the places of its wheels.
 */
#include "content/Palette.h"
#include "content/vehicles/CarModel.h"

namespace game::content {
namespace {

using enum CarShape::Back;
using namespace CarExtra;
using namespace Palette;

// clang-format off
//                              back    width  bonnet rear   wheel  floor  nose   belt   roof   rake   roofBack backRake cargo
constexpr CarShape Sedan       {};
constexpr CarShape Limousine   {Saloon, 1.9f,  1.6f,  3.5f,  0.36f, 0.25f, 0.84f, 0.97f, 1.54f, 0.5f,  2.1f,    0.4f};
constexpr CarShape Estate      {Saloon, 1.85f, 1.35f, 2.1f,  0.35f, 0.25f, 0.78f, 0.97f, 1.56f, 0.55f, 1.7f,    0.28f};
constexpr CarShape Hatchback   {Saloon, 1.75f, 1.1f,  1.35f, 0.32f, 0.25f, 0.74f, 0.96f, 1.58f, 0.5f,  0.85f,   0.38f};
// So short that the door sets the axles: the front one stands at the greater of 0.625 + 0.37 +
// 0.06 = 1.055 and 1.625 - 0.3 - 0.5 = 0.825, which keeps the wheel arch clear of the door.
constexpr CarShape Bubble      {Saloon, 1.68f, 1.0f,  1.05f, 0.3f,  0.24f, 0.7f,  0.94f, 1.58f, 0.42f, 0.35f,   0.52f};
constexpr CarShape Coupe       {Saloon, 1.88f, 1.5f,  1.55f, 0.34f, 0.17f, 0.64f, 0.9f,  1.42f, 0.7f,  0.1f,    0.85f};
constexpr CarShape Muscle      {Saloon, 1.95f, 1.8f,  1.75f, 0.37f, 0.2f,  0.86f, 0.96f, 1.46f, 0.5f,  0.15f,   0.75f};
// The long rake leaves little roof: the windscreen ends at 0.97 - 0.85 = 0.12 and the roof at
// -0.35 - 0.05 = -0.4, so the roof's collider is about half a metre long.
constexpr CarShape Wedge       {Saloon, 2.02f, 1.35f, 1.85f, 0.34f, 0.15f, 0.5f,  0.89f, 1.38f, 0.85f, 0.05f,   1.25f};
// An open body leaves the last three fields at their defaults; `AddUpperColliders` returns before
// it reads them.
constexpr CarShape Roadster    {Open,   1.86f, 1.55f, 1.4f,  0.34f, 0.17f, 0.6f,  0.89f, 1.32f, 0.45f};
constexpr CarShape Cruiser     {Open,   1.98f, 2.0f,  1.8f,  0.36f, 0.22f, 0.86f, 0.94f, 1.42f, 0.35f};
constexpr CarShape HotRod      {Saloon, 1.78f, 1.7f,  1.35f, 0.41f, 0.3f,  1.0f,  1.06f, 1.58f, 0.2f,  0.2f,    0.15f};
constexpr CarShape OffRoader   {Open,   1.86f, 1.3f,  1.45f, 0.44f, 0.45f, 1.1f,  1.16f, 1.74f, 0.18f};
constexpr CarShape Armoured    {Saloon, 2.2f,  1.45f, 2.1f,  0.48f, 0.48f, 1.18f, 1.3f,  1.82f, 0.2f,  1.85f,   0.1f};
// A roof of 1.74 stays just under the 1.75 above which `IsTall` gives a car the van's camera, as
// the off-roader's does; the truck and the armoured car are over it.
constexpr CarShape Guard       {Saloon, 2.0f,  1.4f,  2.15f, 0.42f, 0.38f, 1.02f, 1.16f, 1.74f, 0.45f, 1.8f,    0.22f};
constexpr CarShape Truck       {Pickup, 2.02f, 1.5f,  2.4f,  0.45f, 0.42f, 1.1f,  1.2f,  1.8f,  0.4f,  0.25f,   0.1f};
constexpr CarShape PanelVan    {Cargo,  1.98f, 1.1f,  2.5f,  0.37f, 0.4f,  0.92f, 1.16f, 1.86f, 0.45f, 0,       0,       1.9f};
constexpr CarShape BoxVan      {Cargo,  2.08f, 1.25f, 2.9f,  0.39f, 0.4f,  0.98f, 1.18f, 1.84f, 0.42f, 0,       0,       2.3f};

// Each row needs at least one colour, since the car that is driven takes the first with `at(0)`,
// which throws on an empty list. Extras left out mean none, and an accent left out is white.
std::vector<CarModel> Table() {
    using enum VehicleList;
    constexpr Sfx Plain = Sfx::CarEngine, Sporty = Sfx::SportsEngine, Heavy = Sfx::TruckEngine;
    // Check drag against the engine when tuning a row. The cruiser at 100 km/h, or 27.8 m/s, loses
    // 0.2 * 27.8 = 5.6 m/s each second, about 10,000 N at 1800 kg, and its engine has 0.7 * 16,000
    // = 11,200 N.
    return {
        // The cruiser is the car of Bex's jobs, the first that a new player drives: a broad open body that gathers
        // speed slowly past town speeds and slows well when he lets go of W, so that holding W up a long street he
        // still meets the crossing where the line turns at a speed that he can turn at.
        //                       km/h accel  kg    grip  health engine pitch  slip of the front tyres, degrees; drag
        {Pregunta,   Sedan,     {115, 0.55f, 1500, 1.6f,  600, Plain,  0.1f,  18}, {Blue, Red, Teal, LightGrey, Navy}},
        {Universal,  Estate,    {105, 0.52f, 1600, 1.5f,  650, Plain,  0.05f, 18}, {Green, Cream, Rust, Denim}, RoofRack},
        {MamasCar,   Hatchback, { 95, 0.42f, 1150, 1.6f,  500, Plain,  0.2f,  16}, {Pink, Cyan, Yellow, White}},
        {Cervo,      Bubble,    { 90, 0.42f, 1000, 1.8f,  450, Plain,  0.35f, 32}, {Orange, Teal, Red, LightLeaf}, RoundLamps | ChromeBumpers},
        {Taxi,       Sedan,     {115, 0.6f,  1500, 1.6f,  650, Plain,  0.1f,  10}, {Yellow}, TaxiSign | SideBand, Black},
        {Police,     Sedan,     {135, 0.75f, 1600, 1.8f,  800, Sporty, 0,     10}, {White}, LightBar | Siren | SideBand | BullBar, Navy},
        {Longcarr,   Limousine, {110, 0.75f, 2300, 1.4f,  850, Plain,  0,     10}, {Black, White, Violet}, ChromeBumpers},
        {Alpine,     Coupe,     {140, 0.72f, 1300, 2.0f,  550, Sporty, 0.15f, 10}, {Blue, White, Red}, Stripes | RoundLamps, Orange},
        {SteelSnake, Muscle,    {150, 0.95f, 1650, 1.6f,  700, Sporty, 0,     16}, {Steel, Red, Black, Green}, Stripes | ChromeBumpers},
        {Arancione,  Wedge,     {175, 1.0f,  1400, 2.2f,  550, Sporty, 0.25f, 26}, {Orange}, Spoiler},
        {RateSpacer, Wedge,     {190, 1.1f,  1350, 2.3f,  500, Sporty, 0.35f, 22}, {Violet, Teal}, Spoiler | Stripes | SideBand, Cyan},
        {SkyRay,     Roadster,  {155, 0.8f,  1250, 2.1f,  500, Sporty, 0.2f,  10}, {Cyan, Red, Yellow}},
        {ZBird,      Cruiser,   {100, 0.7f,  1800, 1.45f, 700, Plain,  0,     14, 0.2f}, {Teal, Pink, Red}, ChromeBumpers | RoundLamps | SideBand | TailFins, Cream},
        {Steam,      HotRod,    {145, 0.95f, 1350, 1.5f,  600, Heavy,  0.3f,  10}, {Red, Violet, Black}, Blower | RoundLamps | ChromeBumpers | SideBand, Flame},
        {Jeep,       OffRoader, {100, 0.68f, 1650, 1.55f, 800, Heavy,  0.2f,  23}, {Olive, Khaki, Red}, SpareWheel | BullBar | RoundLamps},
        {Hammster,   Armoured,  {105, 1.05f, 2800, 1.5f, 1400, Heavy,  0,     10}, {Olive, Sand, Yellow}, SpareWheel | BullBar | RoofRack | RoundLamps},
        {F80Guard,   Guard,     {130, 1.0f,  2300, 1.6f, 1200, Heavy,  0.1f,  10}, {Black, Navy}, Siren | BullBar | ChromeBumpers},
        {Avalanche,  Truck,     {110, 0.82f, 2100, 1.5f,  950, Heavy,  0.1f,  12}, {Red, White, Denim, Orange}, ChromeBumpers},
        {Van,        PanelVan,  { 90, 0.62f, 2100, 1.4f,  850, Heavy,  0.1f,  10}, {White, Teal, Ochre, Blue}},
        {Ambulance,  BoxVan,    {110, 0.85f, 2500, 1.45f, 950, Heavy,  0.1f,  16}, {White}, LightBar | SideBand, Orange},
    };
}
// clang-format on

}  // namespace

std::span<const CarModel> CarModels() {
    // Built on the first call and left unchanged after it, so references to the rows stay good for
    // the rest of the run, as the templates that capture a row by reference need.
    static const std::vector<CarModel> models = Table();
    return models;
}

std::vector<Vec3> CarShape::Hubs() const {
    // The tyre's outer side stands 2 cm proud of the body: for the sedan 0.925 - 0.131 + 0.02 =
    // 0.814 to the hub, and 0.945 to the outside of the tyre.
    const float x = Width / 2 - TyreWidth() / 2 + 0.02f;
    // The front pair must have a positive z and the rear pair a negative one: `AddWheels` tells
    // them apart by that sign when it shares out load, grip and steering.
    return {{-x, WheelRadius, FrontAxle()},
            {x, WheelRadius, FrontAxle()},
            {-x, WheelRadius, RearAxle()},
            {x, WheelRadius, RearAxle()}};
}

}  // namespace game::content
