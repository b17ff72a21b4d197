/*
 * Builds the city's sound objects and hands them their clips. Ambient zones are nested as child
 * objects, from the sea inwards, so a quarter's zone belongs to the town's and the town's to the
 * sea's. The car radio gets its stations and a display on the game canvas, and the music gets a
 * source of its own with clips for the menu, for play and for timed quests.
 */
#include "content/atmosphere/Atmosphere.h"

#include "content/city/plan/CityPlan.h"
#include "content/screens/Ui.h"
#include "content/sounds/Sounds.h"
#include "world/sound/AmbientSoundPoint.h"
#include "world/sound/BackgroundMusic.h"
#include "world/sound/RadioManager.h"

namespace game::content {
namespace {

constexpr std::string_view StationLogos[] = {"music", "bolt", "star", "heart", "radio"};

AmbientSoundPoint& AddZone(SceneObject& parent, std::string name, Vec3 position, float radius, Sfx loop, float volume) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetPosition(position);
    AmbientSoundPoint& zone = object.Add<AmbientSoundPoint>();
    zone.SwitchingDistance = radius;
    zone.AmbiantPointPrefab = {"AmbientSource", [](SceneObject& source) { source.Add<AudioSource>().Loop = true; }};
    zone.AmbientPoints = {{.AmbientSound = Clip(loop), .MaxVolume = volume}};
    return zone;
}

AmbientSoundPoint& AddBoxZone(SceneObject& parent, std::string name, const Plot& plot, Sfx loop, float volume) {
    constexpr float Height = 240;
    // The radius is 0 because the box, set below, gives the zone its extent: the plot's size, and
    // 240 in height.
    AmbientSoundPoint& zone = AddZone(parent, std::move(name), Raised(plot.Centre(), 0), 0, loop, volume);
    zone.CurrZoneType = AmbientSoundPoint::ZoneType::Box;
    zone.BoxRect = Raised(plot.Size(), Height);
    return zone;
}

/// Each zone hushes the one round it: the sea, the town, and its quarters.
void AddAmbience() {
    const CityPlan& plan = CityPlan::Get();
    SceneObject& root = SceneObject::Create("Ambience");
    root.AddChild("AudioSorses");
    // Passing each object on as the next parent builds the nesting; a zone added to root would
    // stand outside it.
    SceneObject& sea = AddZone(root, "Surf", {}, CityPlan::WorldSize, Sfx::SeaAmbience, 0.45f).Object();
    SceneObject& town = AddBoxZone(sea, "Streets", plan.Town, Sfx::CityAmbience, 0.35f).Object();
    AddBoxZone(town, "Birdsong", plan.BoundsOf(District::Park), Sfx::ParkAmbience, 0.5f);
    AddZone(town, "Cranes", plan.At(Landmark::Port).Position, 100, Sfx::DocksAmbience, 0.45f);
    for (const MetroStation& station : plan.MetroStations)
        AddZone(town, "Commuters", station.Entrance.Position, 22, Sfx::CrowdAmbience, 0.4f);
}

void AddRadio() {
    SceneObject& object = SceneObject::Create("CarRadio");
    object.Add<AudioSource>().Spatial = false;
    RadioManager& radio = object.Add<RadioManager>();
    for (const Station& station : RadioStations()) {
        // Taken before the station is added, so the first has index 0; with five logos a sixth
        // station gets 5 % 5 = 0, the first logo again.
        const std::string_view logo = StationLogos[radio.Stations.size() % std::size(StationLogos)];
        radio.Stations.push_back({station.Name, Icon(logo), station.Tunes});
    }
    // Added after the loop and without tunes, so it is the last choice and takes no logo from the
    // list.
    radio.Stations.push_back({"Radio off", Icon("power")});

    // Looked up by path, so the game's canvas has to be built before this runs.
    SceneObject& display = Ui::Box(Ui::Find("Canvas/Game/Main"), "RadioDisplay",
                                   Ui::At(Anchor::Bottom, {0, Theme::Margin}, {340, 60}), Theme::Plate, Image::Round)
                               .Object();
    radio.RadioLogoImage = Ui::Picture(display, "Logo", Ui::At(Anchor::Left, {20, 0}, Vec2(40)), {}, Theme::Accent);
    radio.RadioNameText = Ui::Label(display, "", Ui::Fill(70, 6, 24, 6), Ui::Heading.OfSize(28));
    radio.RadioPanel = display;
    display.SetOn(false);
}

}  // namespace

void BuildMusic() {
    SceneObject& object = SceneObject::Create("BackgroundMusic");
    // Not spatial, so it sounds the same wherever the listener is.
    object.Add<AudioSource>().Spatial = false;
    BackgroundMusic& music = object.Add<BackgroundMusic>();
    music.Clips = {Clip(Tune::Menu)};
    music.gameplayBGSound = Clip(Tune::Gameplay);
    music.TimeQuestClip = Clip(Tune::TimedQuest);
    music.MusicVolumeFactor = 0.45f;
}

void BuildCitySounds() {
    AddAmbience();
    AddRadio();
}

}  // namespace game::content
