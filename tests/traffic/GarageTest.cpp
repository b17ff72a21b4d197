/*
 * Drives the hero through buying, choosing, wrecking and restoring vehicles, and reads the outcome
 * from the vehicles standing near the garage bay. A test places the hero, changes the garage's
 * vehicle through the shop or directly through the manager, lets game time pass and compares the
 * models in the bay with an exact list. Where the hero stands matters, because a swap is held back
 * while he is inside the bay. The last test uses the plain street fixture and checks when a police
 * car's lights and siren run.
 */
#include "content/catalogue/ItemIds.h"
#include "engine/audio/AudioSource.h"
#include "player/progress/PlayerInfoManager.h"
#include "shop/ShopManager.h"
#include "shop/items/GameItems.h"
#include "shop/items/ItemsManager.h"
#include "traffic/StreetTest.h"
#include "vehicles/PoliceSiren.h"
#include "vehicles/VehicleSpecific.h"
#include "vehicles/drivers/DummyDriver.h"
#include "vehicles/garage/GarageManager.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

using enum VehicleList;
using Models = std::vector<VehicleList>;

class GarageTest : public StreetTest {
protected:
    static const content::Spot& Bay() { return At(content::Landmark::Garage); }

    // Nine units in front of the bay lies outside the radius of 5 that InBay searches, and he
    // faces back towards it. The wait gives a pending swap time to finish, so a caller can check
    // the bay straight afterwards.
    void GoBesideBay() {
        driver->Go(Bay().At({0, 0, 9}), Bay().Heading + 180);
        driver->Wait(2.5f);
    }

    // Vehicles of any origin count, not just the garage's own. The result is compared as a whole
    // list, so a leftover beside the expected vehicle fails a test just as a missing one does.
    static Models InBay() {
        Models models;
        for (const auto& vehicle : SceneObject::FindAllInScene<DrivableVehicle>()) {
            if (Distance(vehicle->Object().Position(), Bay().Position) < 5)
                models.push_back(vehicle->VehicleSpecificPrefab->Name);
        }
        return models;
    }

    // Leaves the shop open on the item's page, and the caller taps B again to close it. The item's
    // place is looked up after the shop opens, and two frames pass between the clicks so that the
    // category's items can appear.
    void OpenShopAt(VehicleList model) {
        driver->TapKey(Key::B);
        const ShopPlace place = ShopManager::Instance()->GetShopItem(content::ItemId::Of(model));
        driver->Click(place.Category->Object().Name);
        driver->Frames(2);
        driver->Click(place.Item->Object().Name);
    }

    // Bypasses the shop and its price, so tests of the swap itself need no money.
    static void Choose(VehicleList model) {
        const auto item = ItemsManager::Instance()->GetItem(content::ItemId::Of(model)).As<GameItemVehicle>();
        GarageManager::Instance()->SetVehicle(*item);
    }

    Ref<DrivableVehicle> Park(VehicleList model, Vec3 position) {
        const auto vehicle = Pool().GetFromPool(content::VehicleTemplate(model), position, Bay().Rotation());
        driver->Wait(0.2f);
        return vehicle;
    }
};

TEST_F(GarageTest, TheVehicleBoughtInTheShopStandsThereAlsoAfterARestart) {
    PlayerInfoManager::SetMoney(5000);
    OpenShopAt(Cervo);
    driver->Click("Buy");
    driver->TapKey(Key::B);
    GoBesideBay();
    EXPECT_EQ(InBay(), Models{Cervo});

    // Nothing is bought after the restart, so the second Cervo can only come from what was kept of
    // the first session.
    Restart();
    driver->Start();
    GoBesideBay();
    EXPECT_EQ(InBay(), Models{Cervo});
}

TEST_F(GarageTest, AWreckedVehicleIsBroughtBackFromTheShop) {
    PlayerInfoManager::SetMoney(5000);
    GoBesideBay();
    OpenShopAt(Cervo);
    driver->Click("Buy");
    driver->TapKey(Key::B);
    driver->Wait(2);
    OpenShopAt(Cervo);
    EXPECT_FALSE(driver->CanClick("Bring it back"));
    driver->TapKey(Key::B);

    // Wrecks the very object that the garage's respawner controls. After three seconds the wreck
    // must no longer count in InBay, or the later check could be met by the old vehicle.
    GarageManager::Instance()->MainRespawner->GetControlledObject()->Find<DrivableVehicle>()->DestroyVehicle();
    driver->Wait(3);
    ASSERT_EQ(InBay(), Models{});
    OpenShopAt(Cervo);
    driver->Click("Bring it back");
    // The offer must vanish with the click itself, while the shop is still open, so that one wreck
    // cannot be brought back twice.
    EXPECT_FALSE(driver->CanClick("Bring it back"));
    driver->TapKey(Key::B);
    driver->Wait(1);
    EXPECT_EQ(InBay(), Models{Cervo});
}

TEST_F(GarageTest, ANewVehicleWaitsUntilTheBayIsFree) {
    GoBesideBay();
    // A vehicle that merely happens to stand in the bay gives way to the chosen one at once.
    Park(Taxi, Bay().Position);
    Choose(Cervo);
    driver->Wait(0.2f);
    EXPECT_EQ(InBay(), Models{Cervo});

    // Only 2.5 units from the bay's centre he blocks the swap, and the full three seconds show
    // that the Cervo is not removed early either. Stepping aside is then enough, without choosing
    // again.
    driver->Go(Bay().At({2.5f, 0, 0}));
    driver->Wait(0.2f);
    Choose(Alpine);
    driver->Wait(3);
    EXPECT_EQ(InBay(), Models{Cervo}) << "he stands in the bay";
    GoBesideBay();
    EXPECT_EQ(InBay(), Models{Alpine});

    const Ref<SceneObject> own = GarageManager::Instance()->MainRespawner->GetControlledObject();
    // At 14 units the garage's vehicle is out of the bay but still in use. The bay stays empty for
    // that reason, and the Jeep arrives once the old vehicle goes back to its pool.
    own->SetPosition(Bay().At({0, 0, 14}));
    driver->Wait(0.2f);
    Choose(Jeep);
    driver->Wait(3);
    EXPECT_EQ(InBay(), Models{}) << "the last one is out";
    Pool().ReturnToPool(own);
    driver->Wait(1.5f);
    EXPECT_EQ(InBay(), Models{Jeep});
}

TEST_F(GarageTest, AVehiclePooledInTheBayIsLeftAloneInItsNextUse) {
    GoBesideBay();
    const Ref<DrivableVehicle> taxi = Park(Taxi, Bay().Position);
    Pool().ReturnToPool(taxi);
    // The pool must hand out the same object again, otherwise the test proves nothing. Had the
    // garage remembered the taxi from its first use, choosing the Cervo would remove it from the
    // street 14 units away.
    ASSERT_EQ(Park(Taxi, Bay().At({0, 0, 14})), taxi);
    Choose(Cervo);
    EXPECT_TRUE(taxi->IsActive());
    EXPECT_EQ(InBay(), Models{Cervo});
}

TEST_F(StreetTest, APoliceCarFlashesAndWailsOnlyWhileItsOfficerSitsInIt) {
    // A second police car with nobody in it, 30 units overhead, serves as the comparison: its
    // lights and siren must stay off while the manned car's run.
    const auto parked = Pool().GetFromPool<PoliceSiren>(content::VehicleTemplate(Police), Position() + Axis::Up * 30.f);
    SetStars(1);
    DrivableVehicle& car = Spawn();
    const PoliceSiren& siren = *car.Object().Find<PoliceSiren>();
    // The pairs are awaited one after another, so each lamp has to be seen alone, with its partner
    // dark. Passing red and then blue shows that they alternate instead of burning together.
    for (const auto& [on, off] : {std::pair(siren.RedLight, siren.BlueLight),
                                  {siren.BlueLight, siren.RedLight},
                                  {siren.RedMark, siren.BlueMark},
                                  {siren.BlueMark, siren.RedMark}}) {
        EXPECT_TRUE(driver->WaitUntil([&] { return on->IsOn() && !off->IsOn(); }, 0.6f));
    }
    EXPECT_TRUE(siren.SirenAudioSource->IsPlaying());
    EXPECT_FALSE(parked->SirenAudioSource->IsPlaying() || parked->RedLight->IsOn() || parked->BlueLight->IsOn());

    // The officer is given up to 40 seconds to leave his car. Lights and siren must be off as soon
    // as the driver is gone, with no further wait.
    ASSERT_TRUE(driver->WaitUntil([&] { return !car.DummyDriver; }, 40));
    EXPECT_FALSE(siren.SirenAudioSource->IsPlaying() || siren.RedLight->IsOn() || siren.BlueLight->IsOn());
}

}  // namespace
}  // namespace game
