/*
 * Plays the game through a driver that clicks, presses keys and lets frames pass, then reads the
 * live light, fog, sound, quality and camera settings to check the city's atmosphere. A first
 * group watches the launch and the menu; the larger group starts with a hero in the city. A test
 * mostly moves him or sets a manager's fields, waits for the fades to run, and compares with a
 * value noted earlier. So the order of noting, moving and waiting matters: a value read too soon
 * is still on its way.
 */
#include "camera/CameraManager.h"
#include "camera/config/Config.h"
#include "camera/modes/CameraMode.h"
#include "content/vehicles/Vehicles.h"
#include "core/pool/PoolManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "support/HeroTest.h"
#include "ui/settings/QualityManager.h"
#include "world/sky/DayNightManager.h"
#include "world/sky/UnderwaterEffect.h"
#include "world/sound/AmbientSoundPoint.h"
#include "world/sound/BackgroundMusic.h"
#include "world/sound/RadioManager.h"

namespace game {
namespace {

using content::Landmark;

class FirstLaunchTest : public testing::PlayTest {};

TEST_F(FirstLaunchTest, MeasuresTheMachineOnceAndThenPlaysTheMenuTune) {
    driver->Click("Accept");
    // Catches the launch half way, so that the silence below is checked before the menu is
    // reached. Either of two neighbouring figures will do, as the display may step over one of
    // them between two looks.
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Sees("50%") || driver->Sees("51%"); }, 3));
    EXPECT_FALSE(BackgroundMusic::Instance()->GetAudioSource()->IsPlaying());
    driver->ToMenu();
    driver->Wait(0.5f);
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::High);
    EXPECT_EQ(Graphics::CurrentQuality(), Quality::High);
    EXPECT_TRUE(BackgroundMusic::Instance()->GetAudioSource()->IsPlaying());

    Restart();
    // The wait is meant to time out: it would end at the first look if the second launch were in
    // any scene but the menu, and at a later one if it left it.
    EXPECT_FALSE(driver->WaitUntil([] { return Scenes::ActiveName() != "Menu"; }, 1));
}

TEST_F(FirstLaunchTest, AMenuWithoutTunesStaysSilent) {
    driver->ToMenu();
    BackgroundMusic& music = *BackgroundMusic::Instance();
    // With the list emptied and the source stopped, whatever looks for a next tune during the ten
    // frames finds none to start.
    music.Clips = {};
    music.GetAudioSource()->Stop();
    driver->Frames(10);
    EXPECT_FALSE(music.GetAudioSource()->IsPlaying());
}

class AtmosphereTest : public testing::HeroTest {
protected:
    // Takes the last object of that name. At least one must exist, as the result of the search is
    // used unchecked.
    AudioSource& SourceOf(std::string_view name) { return *driver->Find(name).back()->Find<AudioSource>(); }
};

TEST_F(AtmosphereTest, ADayPassesThroughDuskAndNightWithoutAJumpInTheLight) {
    DayNightManager& day = *DayNightManager::Instance();
    EXPECT_EQ(Environment::Current().Lighting.NightGlow, 0);
    // A day of 24 seconds lasts 24 * 60 frames at sixty a second, so the loop below sees exactly
    // one. The fade of the light maps is shortened to fit into its brief phases.
    day.secondsInDay = 24;
    day.Object().Find<LightMapsManager>()->FadeSeconds = 1;
    const MaterialPtr sign = day.Object().Find<MaterialModifier>()->Mats.at(0).mat;

    // Holds the opening mode and then each change, so a mode that flickers adds entries and fails
    // the comparison after the loop.
    std::vector<LightingModes> seen{day.Mode()};
    for (int frame = 0; frame < 24 * 60; ++frame) {
        const float glow = Environment::Current().Lighting.NightGlow;
        driver->Frames(1);
        // Compares the glow on both sides of a single frame. At 0.03 a frame a rise from 0 to 1
        // still needs 34 frames, which is a fade and not a jump.
        ASSERT_NEAR(Environment::Current().Lighting.NightGlow, glow, 0.03f);
        if (day.Mode() != seen.back()) seen.push_back(day.Mode());
        // The checks below are for the depth of night only, within five degrees of 270. There the
        // light must point upwards by more than 30 degrees, whose sine is 0.5.
        if (std::abs(day.SunAngle - 270) > 5) continue;
        EXPECT_EQ(Environment::Current().Lighting.Stars, 1);
        EXPECT_GT(day.DirLight->Object().Forward().y, 0.5f) << "the sun is under the island";
        EXPECT_NE(sign->EmissionColor, Color::Black);
    }
    using enum LightingModes;
    EXPECT_THAT(seen, testing::ElementsAre(Day, DawnDusk, Night, DawnDusk, Day));
    EXPECT_EQ(day.Daycount, 1);
    EXPECT_EQ(sign->EmissionColor, Color::Black);
}

// A new player walks and drives his first jobs by day, and the day is still short enough that he soon sees a night.
TEST_F(AtmosphereTest, TheCityOpensOnTenMinutesOfDaylightAndTheFirstNightFallsWithinAQuarterOfAnHour) {
    const DayNightManager& day = *DayNightManager::Instance();
    const float opened = Time::Now();
    // Gives the minutes since the test began, not since the call, so the night's 15 include the
    // daylight before it. A mode that never comes gives about 20, which the last check rejects.
    const auto waitFor = [&](LightingModes mode, float minutes) {
        while (day.Mode() != mode && Time::Now() - opened < minutes * 60)
            driver->Frames(1, 0.1);  // as on a slow machine
        return (Time::Now() - opened) / 60;
    };
    using enum LightingModes;
    ASSERT_EQ(day.Mode(), Day);
    EXPECT_GT(waitFor(DawnDusk, 20), 10);
    EXPECT_LT(waitFor(Night, 20), 15);
}

TEST_F(AtmosphereTest, EachQualityLevelTakesEffectAndSurvivesARestart) {
    // Button, engine quality, stored level and view distance. The distance does not rise with the
    // level: Low sees 400 far and Medium 200, so each needs its own number.
    const std::tuple<const char*, Quality, int, float> levels[] = {{"Low", Quality::Low, 6, 400},
                                                                   {"Medium", Quality::Medium, 7, 200},
                                                                   {"High", Quality::High, 8, 300},
                                                                   {"Ultra", Quality::Ultra, 9, 350}};
    driver->TapKey(Key::Escape);
    driver->Wait(0.6f);
    driver->Click("Settings");
    driver->Wait(0.6f);
    for (const auto& [button, quality, stored, farClip] : levels) {
        driver->Click(button);
        driver->Wait(0.3f);
        EXPECT_EQ(Graphics::CurrentQuality(), quality) << button;
        EXPECT_EQ(QualityManager::QualityLevel(), stored) << button;
        EXPECT_EQ(Camera::Main()->FarClip, farClip) << button;
    }
    // Ultra was clicked last, so it is the level that the new launch must bring back.
    Restart();
    driver->Start();
    driver->Wait(0.3f);
    EXPECT_EQ(Graphics::CurrentQuality(), Quality::Ultra);
    EXPECT_EQ(Camera::Main()->FarClip, 350);
}

TEST_F(AtmosphereTest, DivingTheCameraClosesTheFogInAndSurfacingRestoresIt) {
    // A copy taken before the dive, for the fog is changed under water and must come back to these
    // very numbers.
    const Fog above = Environment::Current().Fog;
    driver->Go(At(Landmark::Pier).Position + Vec3(40, -3, 0));
    driver->Wait(2);
    EXPECT_EQ(Camera::Main()->Backdrop, Backdrop::Sky);
    // The hero stays where he is and only the camera is swung under the surface. The same thirty
    // moves the other way bring it up again.
    for (int i = 0; i < 30; ++i) driver->MoveMouse({0, -30});
    EXPECT_EQ(Camera::Main()->Backdrop, Backdrop::SolidColor);
    EXPECT_LT(Environment::Current().Fog.End, 30);
    for (int i = 0; i < 30; ++i) driver->MoveMouse({0, 30});
    EXPECT_EQ(Camera::Main()->Backdrop, Backdrop::Sky);
    EXPECT_EQ(Environment::Current().Fog.Start, above.Start);
    EXPECT_EQ(Environment::Current().Fog.End, above.End);
}

TEST_F(AtmosphereTest, TheParkHushesTheStreetsAndFadesBehindTheHero) {
    driver->Wait(6);
    // Kept as a number, since the source's own volume will have changed by the time the two are
    // compared.
    const float streets = SourceOf("Streets_0").Volume;
    EXPECT_GT(streets, 0.1f);
    EXPECT_FALSE(SourceOf("Birdsong_0").IsPlaying());
    driver->Go(At(Landmark::Park).Position);
    driver->Wait(6);
    EXPECT_LT(SourceOf("Streets_0").Volume, streets / 5);
    EXPECT_GT(SourceOf("Birdsong_0").Volume, 0.1f);
    driver->Go(At(Landmark::Hospital).Position);
    driver->Wait(1);
    // One second after he has left, the birds must still be heard: they fade out and are not cut
    // off. Only then is their end awaited.
    EXPECT_TRUE(SourceOf("Birdsong_0").IsPlaying());
    EXPECT_TRUE(driver->WaitUntil([&, &birds = SourceOf("Birdsong_0")] { return !birds.IsPlaying(); }, 15));
}

TEST_F(AtmosphereTest, TheRadioPlaysOnWhileNobodyListensAndGivesWayToATimedQuest) {
    RadioManager& radio = *RadioManager::Instance();
    const AudioSource& speaker = SourceOf("CarRadio");
    const AudioSource& music = *BackgroundMusic::Instance()->GetAudioSource();
    // Static because the station keeps a pointer to it, and the radio may outlive this function's
    // locals. The other station has no clips at all.
    static const AudioClip tune{"Long", 4000};
    radio.Stations = {{.Name = "Endless", .AudioClips = {&tune}}, {.Name = "Silence"}};

    GoToArena();
    driver->Wait(2);
    PoolManager::Instance().GetFromPool(content::VehicleTemplate(VehicleList::Pregunta), Arena + Vec3(3, 0, 1));
    driver->Wait(1);
    driver->TapKey(Key::F);
    // The button for getting out shows that he sits in the car, without which the radio checks
    // mean nothing.
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 10));
    // There are just two stations, so each step goes to the other one. The frames after the key
    // let the radio take up the change.
    const auto nextStation = [&] {
        driver->TapKey(Key::N);
        driver->Frames(3);
    };
    // Either station may be on when he gets in; this makes sure that the one with the tune is.
    if (!speaker.IsPlaying()) nextStation();
    driver->Frames(3);
    EXPECT_TRUE(music.Mute);
    const float left = speaker.Time();
    nextStation();
    driver->Wait(5);
    EXPECT_EQ(radio.RadioNameText->GetText(), "Silence");
    EXPECT_FALSE(speaker.IsPlaying());
    nextStation();
    // The tune must have moved on while the silent station was chosen: 5 seconds and a few frames,
    // for which the tolerance leaves room.
    EXPECT_NEAR(speaker.Time(), left + 5, 0.4f);

    BackgroundMusic::Instance()->PlayTimeQuestClip();
    // Asks for the radio while the quest's clip has the floor; it must stay silent and leave the
    // music unmuted.
    radio.EnableRadio();
    driver->Frames(3);
    EXPECT_FALSE(speaker.IsPlaying());
    EXPECT_TRUE(music.IsPlaying() && music.Loop && !music.Mute);
    BackgroundMusic::Instance()->StopTimeQuestClip();
    EXPECT_TRUE(radio.RadioPanel->IsOn());
    driver->TapKey(Key::F);
    EXPECT_TRUE(driver->WaitUntil([&] { return !radio.RadioPanel->IsOn(); }, 5));
}

TEST_F(AtmosphereTest, APosterCaseFadesBeforeTheCameraAndThePierWidensTheView) {
    const SceneObject& poster = *driver->Find("PosterCase").front();
    // Two metres before the case and turned away from it, so that a camera following behind him
    // has the case in its way.
    driver->Go(poster.TransformPoint({0, 0, -2}), poster.EulerAngles().y + 180);
    driver->Wait(2);
    EXPECT_LT(poster.Find<MeshRenderer>()->SharedMaterial()->Color.a, 0.6f);

    const Config& config = *CameraManager::Instance()->GetCurrentCameraMode()->Configuration();
    // The distance before the pier, which the last check expects back. The same configuration is
    // read each time, so the test sees the live value move.
    const float usual = config.GetFloat("Distance");
    driver->Go(At(Landmark::Pier).Position);
    driver->Wait(3);
    EXPECT_EQ(poster.Find<MeshRenderer>()->SharedMaterial()->Color.a, 1);
    EXPECT_GT(config.GetFloat("Distance"), usual + 2);
    driver->Go(At(Landmark::Hospital).Position);
    driver->Wait(10);
    EXPECT_FLOAT_EQ(config.GetFloat("Distance"), usual);
}

}  // namespace
}  // namespace game
