/*
 * Checks the sector grid that follows the main camera and the stash that switches objects on and
 * off by sector. The grid here has 10 by 10 sectors of 100 units, from -500 to 500 in x and z,
 * numbered along x first. Travel moves the viewer frame by frame, the active sectors change with
 * it, and the objects in the stash follow.
 */
#include "core/sectors/StashManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "weapons/effects/EffectArea.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Sectors : testing::EngineTest {
    Sectors() {
        // Members are initialised before this body runs, so the viewer exists and becomes the main
        // camera before the grid is made.
        viewer.Tag = "MainCamera";
        viewer.Add<Camera>();
        grid = SceneObject::Create("Grid").Add<SectorManager>();
    }

    void Travel(Vec3 velocity, float seconds) {
        for (float time = 0; time < seconds; time += Time::Delta()) {
            Frames(1);
            // The move comes after the frame, so the last one is not seen until another frame
            // runs.
            viewer.Translate(velocity * Time::Delta());
        }
    }

    SceneObject& viewer = SceneObject::Create("Viewer", {50, 0, 50});
    Ref<SectorManager> grid;
};

TEST_F(Sectors, Geometry) {
    EXPECT_EQ(grid->GetSector({-500, 0, -500}, viewer), 0);
    // Column 9 and row 1 give 1 * 10 + 9 = 19.
    EXPECT_EQ(grid->GetSector({499, 0, -350}, viewer), 19);
    EXPECT_EQ(grid->GetSector({500, 0, 0}, viewer), -1);
    EXPECT_EQ(Logged("Out of sector net"), 0);
    // The edge at 500 is already outside but is not logged; a position beyond it is.
    EXPECT_EQ(grid->GetSector({501, 0, 0}, viewer), -1);
    EXPECT_EQ(Logged("Out of sector net for Position: (501.0, 0.0, 0.0)Viewer"), 1);
    EXPECT_THAT(grid->GetAroundSectors(0), ElementsAre(10, 1, 11, 0));
    // Neighbours come column by column from low x, and the sector itself comes last.
    EXPECT_THAT(grid->GetAroundSectors(5), ElementsAre(4, 14, 15, 6, 16, 5));
    EXPECT_THAT(grid->GetAroundSectors(100), ElementsAre());
    EXPECT_EQ(grid->GetSectorCenter(19), Vec3(450, 0, -350));
}

TEST_F(Sectors, TheStashFollowsTheViewerAndLooksAheadAtSpeed) {
    SceneObject& behind = SceneObject::Create("Behind", {-50, 0, 50});
    SceneObject& next = SceneObject::Create("Next", {250, 0, 50});
    SceneObject& far = SceneObject::Create("Far", {450, 0, 50});
    SceneObject::Create("Stash").Add<StashManager>().ObjectsToManage = {behind, nullptr, next, far};
    const auto on = [&] { return std::vector{behind.IsOn(), next.IsOn(), far.IsOn()}; };
    Frames(1);
    EXPECT_THAT(on(), ElementsAre(true, false, false));
    Travel({10, 0, 0}, 10);
    EXPECT_THAT(on(), ElementsAre(false, true, false));
    Travel({20, 0, 0}, 4);
    // The viewer is at about x = 230, in column 7, whose neighbours end at column 8. Far lies in
    // column 9, so the look-ahead has switched it on.
    EXPECT_THAT(on(), ElementsAre(false, true, true));
}

TEST_F(Sectors, ForTheDeveloperTheLastSetsSwitchedOnAndOffAreKept) {
    grid->Object().Destroy();
    // Lets the removal of the fixture's grid take effect before the debug grid is made.
    Frames(1);
    SceneObject& object = SceneObject::Create("DebugGrid");
    object.SetOn(false);
    SectorManager& debugGrid = object.Add<SectorManager>();
    debugGrid.IsDebug = true;
    object.SetOn(true);
    std::vector<int> switchedOn, switchedOff;
    debugGrid.AddOnActivateListener({&object, [&](const std::vector<int>& sectors) { switchedOn = sectors; }});
    debugGrid.AddOnDeactivateListener({&object, [&](const std::vector<int>& sectors) { switchedOff = sectors; }});
    Travel({10, 0, 0}, 10);
    // Two empty lists would match below and prove nothing.
    ASSERT_FALSE(switchedOn.empty());
    EXPECT_EQ(debugGrid.DebugActiveSectors(), switchedOn);
    EXPECT_EQ(debugGrid.DebugDeactiveSectors(), switchedOff);
}

TEST_F(Sectors, TheStashFindsPlacedAreasByItself) {
    SceneObject& gas = SceneObject::Create("Gas", {450, 0, 50});
    gas.Add<SphereCollider>(1.f);
    gas.Add<EffectArea>();
    // ObjectsToManage is left empty, so the area can be switched off only if UpdateObjects has
    // found it.
    SceneObject::Create("Stash").Add<StashManager>().UpdateObjects();
    Frames(1);
    EXPECT_FALSE(gas.IsOn());
}

TEST_F(Sectors, LeavingTheGridFastWakesNothing) {
    Travel({100, 0, 0}, 6);
    // At about x = 650 the viewer is off the grid, where the sector is -1 and no neighbours are
    // added.
    EXPECT_THAT(grid->GetAllActiveSectors(), ElementsAre(-1));
}

}  // namespace
}  // namespace game
