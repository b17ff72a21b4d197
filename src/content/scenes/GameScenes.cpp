/*
 * Registers the scenes by name, picks the first one, and builds the menu and the game. Launch
 * hands the builders over as functions, so nothing of a scene is built until it is loaded. The two
 * scene builders pass on what later steps need, such as the camera, the map and the lists of
 * vehicle spots, and this fixes much of their order.
 */
#include "content/scenes/GameScenes.h"

#include "content/atmosphere/Atmosphere.h"
#include "content/catalogue/Shop.h"
#include "content/city/City.h"
#include "content/hero/HeroScene.h"
#include "content/hero/Powers.h"
#include "content/kit/Developer.h"
#include "content/map/MapScreens.h"
#include "content/people/People.h"
#include "content/pickups/Pickups.h"
#include "content/rewards/Rewards.h"
#include "content/scenes/CameraRig.h"
#include "content/scenes/CoreServices.h"
#include "content/scenes/LayerMatrix.h"
#include "content/scenes/PerformanceScene.h"
#include "content/scenes/TestYard.h"
#include "content/screens/GameScreens.h"
#include "content/screens/KeyTable.h"
#include "content/screens/MenuScreens.h"
#include "content/services/PlatformServices.h"
#include "content/story/Story.h"
#include "content/story/Tutorial.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/Vehicles.h"
#include "content/weapons/Weapons.h"
#include "core/Game.h"
#include "core/sectors/StashManager.h"
#include "core/session/Constants.h"
#include "core/util/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "services/consent/Consent.h"

namespace game::content {

void Launch() {
    SetUpLayerMatrix();
    SetUpKeys();
    engine::Scenes::Register(EnumName(Constants::Scenes::Menu), BuildMenuScene);
    engine::Scenes::Register(EnumName(Constants::Scenes::Game), BuildGameScene);
    engine::Scenes::Register(EnumName(Constants::Scenes::PerformanceDetecting), BuildPerformanceScene);
    engine::Scenes::Register("TestYard", BuildTestYard);
    engine::Scenes::Register("Privacy", BuildPrivacyScene);
    engine::Scenes::Register("AdsTest", BuildAdsTestScene);
    engine::Scenes::Register("GamePlay", BuildGamePlayTestScene);
    engine::Scenes::Register("ShopRoom", BuildShopRoomScene);
    RegisterCameraKitScenes();
    const char* firstScene = std::getenv("UPDRAFT_SCENE");
    // A scene named in the environment wins over everything else. Without one, the menu opens if
    // the privacy policy has been accepted, and the privacy scene if not. The literal "Menu" has
    // to match the name that EnumName gave at registration.
    engine::Scenes::Load(firstScene ? firstScene : PrivacyPolicy::IsAccepted() ? "Menu" : "Privacy");
}

void BuildMenuScene() {
    BuildCoreServices();
    BuildProgressConversion();
    BuildSceneServices();
    BuildMenuBackdrop();
    BuildMenuScreens();
    BuildMenuShop();
    BuildLevelList();
    AddMenuRewardScreens();
    AddTutorialSetting();
    AddCameraKitButton();
    // Looks up the menu's panel manager on "Canvas", so the menu screens must exist by now.
    BuildPerformanceGate();
    BuildMusic();
}

void BuildGameScene() {
    // Services
    BuildCoreServices();
    // Creates the StashManager whose instance is used for the city below and again at the very
    // end.
    BuildWorldServices();
    BuildFactions();
    BuildPickupManager();
    BuildSceneServices();

    // The city
    StashManager::Instance()->RootCity = BuildCity();
    BuildStreetLife(StoryYards());
    BuildGarage();
    PlacePickups();
    BuildTraffic();

    // The camera
    Camera& camera = *BuildCameraRig().ViewCamera;

    // The hero
    AddWeaponServices();
    BuildHero();

    // Screens
    BuildGameScreens();
    AddAchievementScreens();
    BuildHeroScreens();
    // The map is kept because the metro, built much later, needs it.
    MiniMap& map = BuildMap(camera);
    BuildWeaponScreens();
    BuildGameShop();
    AddAmmoContainers();
    BuildCashMachines();
    WireVehicleButtons();

    // The story, and the parked vehicles and boards that stand about, clear of where its vehicles wait
    std::vector<Spot> parkedVehicles, offeredVehicles;
    // The story fills both lists, so it has to run before the two builders below read them.
    // Swapped, they would find the lists empty and place nothing from them.
    BuildStory(parkedVehicles, offeredVehicles);
    BuildParkedVehicles(offeredVehicles);
    BuildRides(parkedVehicles);
    BuildTutorial();

    BuildCheats();

    // Atmosphere
    BuildSky(camera);
    BuildMetro(map);
    BuildCitySounds();
    BuildMusic();

    // Last, when all that sleeps while it is far away has been placed
    StashManager::Instance()->UpdateObjects();
}

}  // namespace game::content
