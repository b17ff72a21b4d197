/*
 * Checks that PrefabsSetuper puts one copy into each holder per call and can take back either the
 * latest round or all of them.
 */
#include "shop/preview/PrefabsSetuper.h"

#include "support/EngineTest.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

using Furnishing = testing::EngineTest;

TEST_F(Furnishing, ARespawnersTemplateComesFirstAndOnlyTheLatestCopiesAreTakenBack) {
    SceneObject& room = SceneObject::Create("Room");
    room.SetOn(false);  // or the respawner would spawn
    SceneObject& plain = room.AddChild("Plain", {3, 0, 0});
    SceneObject& special = room.AddChild("Special");
    // A holder with its own ObjectRespawner gets that one's template, Barrel, instead of the
    // setuper's Crate.
    special.Add<ObjectRespawner>().ObjectPrefab = {"Barrel", [](SceneObject&) {}};
    PrefabsSetuper& setuper = room.Add<PrefabsSetuper>();
    setuper.Prefab = {"Crate", [](SceneObject&) {}};
    setuper.Holders = {plain, special};

    setuper.SetMeUp();
    setuper.SetMeUp();
    // Two rounds gave each holder two copies; this removes one from each, once the wait has let it
    // take effect.
    setuper.DeleteLastCreated();
    Wait(0.1f);
    ASSERT_EQ(plain.ChildCount(), 1);
    EXPECT_EQ(plain.Child(0).Name, "Crate(Clone)");
    EXPECT_EQ(plain.Child(0).Position(), plain.Position());
    EXPECT_EQ(special.Child(0).Name, "Barrel(Clone)");

    setuper.DeleteAllCreatedPrefabs();
    Wait(0.1f);
    EXPECT_EQ(plain.ChildCount() + special.ChildCount(), 0);
}

}  // namespace
}  // namespace game
