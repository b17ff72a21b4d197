/*
 * Builds the fallback parameter tables of the camera configurations and vets the collision entries
 * that a document brings in. FollowTable is the common base, and ChaseTable adds automatic turning
 * and reset to a copy of it. The BuildDefaults methods hand such tables to one or more modes, and
 * some then change single values. Config::MergeEntry later puts document entries over them, so the
 * kind given to a key here is the kind a document must use.
 */
#include "camera/config/GameConfigs.h"

#include "camera/collision/ViewCollision.h"

namespace game {
namespace {

// Serves both as the option list of the default parameter and as the list of names that CheckParam
// accepts, so a new algorithm has to be added here to be selectable from a document.
const std::vector<std::string> CollisionAlgorithms{"Simple", "Spherical", "Volumetric"};

/// What every camera that follows a target reads.
Config::Table FollowTable() {
    // The arguments of Range are the value and then its limits: "FOV" starts at 60 and can be
    // edited from 20 to 100.
    return {
        {"FOV", Range(60, 20, 100)},         {"Distance", Range(2, 0, 10)},
        {"RotationSpeedX", Range(8, 0, 10)}, {"RotationSpeedY", Range(5, 0, 10)},
        {"RotationYMax", Range(80, 0, 80)},  {"RotationYMin", Range(-80, -80, 0)},
        {"TargetOffset", {Vec3()}},          {"FollowCoef", Range(1, 0, 10)},
        {"Spring", Range(0, 0, 1)},          {"DefaultYRotation", Range(0, -80, 80)},
        {"AutoYRotation", Range(0, 0, 1)},   {"DeadZone", {Vec2()}},
    };
}

Config::Table ChaseTable() {
    // A fresh table is returned on each call, so the additions below don't reach the other users
    // of FollowTable.
    Config::Table table = FollowTable();
    table["WhenRotateSpeed"] = Range(20, 0, 300);
    table["SpeedRollback"] = Range(0.03f, 0.001f, 1);
    table["AutoResetTimeout"] = Range(1, 0, 360);
    table["AutoTurnMinSpeed"] = Range(5, 0.1f, 720);
    table["AutoTurnMaxSpeed"] = Range(180, 1, 720);
    table["AutoTurnAcceleration"] = Range(1.1f, 1, 10);
    table["AutoReset"] = {true};
    table["Orthographic"] = {false};
    return table;
}

void BuildHeroModes(Config& config) {
    Config::Table table = FollowTable();
    table["Orthographic"] = {false};
    for (const char* mode : {"Default", "Crouch", "Aim", "Sprint", "Ragdoll", "MeleeAim", "WallClimb", "BigFoot",
                             "MechSpider", "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"}) {
        // Each mode gets its own copy, which lets the SetFloat calls below change one mode without
        // touching the rest.
        config.Params[mode] = table;
    }
    for (const char* mode :
         {"Aim", "MeleeAim", "WallClimb", "BigFoot", "MechSpider", "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"}) {
        // "Default", "Crouch", "Sprint" and "Ragdoll" aren't in this list and keep the 1 from
        // FollowTable.
        config.SetFloat(mode, "FollowCoef", 0);
    }
    config.SetFloat("Aim", "FOV", 40);
    config.SetFloat("MeleeAim", "FOV", 40);
    // Narrows the vertical range of this mode from -80..80 to -50..50.
    config.SetFloat("SuperFlyNearWalls", "RotationYMax", 50);
    config.SetFloat("SuperFlyNearWalls", "RotationYMin", -50);
}

}  // namespace

void ThirdPersonConfig::BuildDefaults() {
    BuildHeroModes(*this);
}

void ThirdPersonConfigBIG::BuildDefaults() {
    BuildHeroModes(*this);
}

void CarConfig::BuildDefaults() {
    AddModes({"Default", "Bike", "Tank", "Helicopter"}, ChaseTable());
}

void FlyConfig::BuildDefaults() {
    Table table = ChaseTable();
    // Both flying modes have all the chase parameters but this one, so code that reads a flying
    // mode can't count on the key.
    table.Remove("DefaultYRotation");
    AddModes({"Default", "Glide"}, table);
}

void DeadConfig::BuildDefaults() {
    // Doesn't build on FollowTable: there is one "RotationSpeed" instead of an X and Y pair, and
    // its limits allow negative values, so the turn can go either way.
    Params[DefaultMode] = {
        {"FOV", Range(60, 20, 100)}, {"Distance", Range(2, 0, 10)}, {"RotationSpeed", Range(0.5f, -10, 10)},
        {"Angle", Range(50, 0, 80)}, {"TargetOffset", {Vec3()}},    {"Collision", {true}},
        {"Orthographic", {false}},
    };
}

void EmptyConfig::BuildDefaults() {
    Params[DefaultMode]["Orthographic"] = {false};
}

void CollisionConfig::BuildDefaults() {
    const Table table{
        {"MinDistance", Range(0.5f, 0, 10)},
        {"ReturnSpeed", Range(0.4f, 0, 1)},
        {"ClipSpeed", Range(0.05f, 0, 1)},
        {"IgnoreCollisionTag", {std::string("Player")}},
        {"TransparentCollisionTag", {std::string("CameraTransparent")}},
        {"TargetSphereRadius", Range(0.5f, 0, 1)},
        {"RaycastTolerance", Range(0.5f, 0, 1)},
        {"TargetClipSpeed", Range(0.1f, 0, 1)},
        {"ReturnTargetSpeed", Range(0.1f, 0, 1)},
        {"SphereCastRadius", Range(0.1f, 0, 1)},
        {"SphereCastTolerance", Range(0.5f, 0, 1)},
        {"CollisionAlgorithm", {SelectionParam{0, CollisionAlgorithms}}},
        {"ConeRadius", {Vec2(0.5f, 1)}},
        {"ConeSegments", Range(3, 3, 10)},
        {"HeadOffset", Range(1.6f, 0, 10)},
        {"NearClipPlane", Range(0.01f, 0, 1)},
    };
    AddModes({"Default", "Transformer"}, table);
}

// Called by MergeEntry before it stores an entry. Throwing here keeps the previous value of the
// key.
void CollisionConfig::CheckParam(Name key, const Param& param) const {
    // The key is tested first, so std::get runs only for this key. If the entry were of another
    // kind, std::get would throw, and Deserialize would report that like any refusal.
    if (key == "ConeSegments" && std::get<RangeParam>(param.Value).value > VolumetricCollision::maxRays) {
        throw std::invalid_argument(fmt::format("a cone has at most {} rays", VolumetricCollision::maxRays));
    }
    if (key != "CollisionAlgorithm") return;
    for (const std::string& option : std::get<SelectionParam>(param.Value).value) {
        // Each listed option is checked, not just the selected one. A document may list fewer
        // options or another order: index 0 with the single option "Volumetric" passes and selects
        // that one, so an index means something only together with its own list.
        if (std::ranges::count(CollisionAlgorithms, option) == 0) {
            throw std::invalid_argument(fmt::format("\"{}\" is no collision algorithm", option));
        }
    }
}

}  // namespace game
