/*
 * Checks that the sound volume, the pause and the object pool act together, and that the sound
 * library's clips hold up as signals. The fixture builds the core services, then registers a
 * looping world sound and a screen sound, whose volumes the sound managers change afterwards. The
 * clip tests need no scene: they render samples and measure them.
 */
#include "content/scenes/CoreServices.h"
#include "content/sounds/SoundObjects.h"
#include "core/pool/PoolManager.h"
#include "core/session/GameplayUtils.h"
#include "core/sound/PointSoundManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/EnumNames.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace content;

struct GameSound : testing::EngineTest {
    GameSound() {
        const BuildScope scope;
        BuildCoreServices();
        // The 0.5 is this source's own share of the volume: at a sound value of 0.8 it plays at
        // 0.5 * 0.8 = 0.4.
        engineLoop = AddLoop(SceneObject::Create("Car"), Sfx::CarEngine, 0.5f);
        click = AddScreenSound(SceneObject::Create("Screen"));
    }

    Ref<AudioSource> engineLoop;
    Ref<AudioSource> click;
};

TEST_F(GameSound, ThePauseStopsTimeAndSilencesTheWorldButNotTheScreens) {
    SoundManager::Instance().SetSoundValue(0.8f);
    PointSoundManager::Instance()->PlaySoundAtPoint({}, TypeOfSound::Explosion);
    Ref<AudioSource> blast;
    ASSERT_EQ(PoolManager::Instance().GetItemInUse<AudioSource>({&blast, 1}), 1);
    EXPECT_TRUE(blast->IsPlaying());
    EXPECT_FLOAT_EQ(blast->Volume, 0.8f);

    // The scale is not 1 and the pause is asked for twice, so resuming must bring back 0.5, not 1
    // and not the 0 that a second pause would find.
    Time::SetScale(0.5f);
    GameplayUtils::PauseGame();
    GameplayUtils::PauseGame();
    Frames(1);
    EXPECT_FALSE(blast->IsPlaying());
    EXPECT_EQ(engineLoop->Volume, 0);
    EXPECT_FLOAT_EQ(click->Volume, 0.8f);
    // A paused blast is not playing, yet it must not go back to the pool, or it could not be
    // resumed.
    Wait(10);
    EXPECT_EQ(PoolManager::Instance().ItemInUseCount, 1);

    GameplayUtils::ResumeGame();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FLOAT_EQ(engineLoop->Volume, 0.4f);
    // At half speed the blast is held for twice its clip's length in real time.
    Wait(2 * blast->Clip->Length + 0.1f);
    EXPECT_EQ(PoolManager::Instance().ItemInUseCount, 0);

    GameplayUtils::PauseGame();
    Restart();
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetSoundValue(), 0.8f);
}

TEST_F(GameSound, EveryKindAndNameThatTheRulesUseHasAClip) {
    const Ref<PointSoundManager> sounds = PointSoundManager::Instance();
    for (const TypeOfSound type : EnumValues<TypeOfSound>()) sounds->PlaySoundAtPoint({}, type);
    for (const char* name : {"Hit", "QwestFailed", "Nonsense"}) sounds->PlaySoundAtPoint({}, name);
    EXPECT_EQ(Logged("Wrong type"), 1) << "None";
    EXPECT_EQ(Logged("Wrong sound name"), 1);
    for (int i = 0; i < 120; ++i) EXPECT_NO_THROW(sounds->PlaySoundAtPoint({}, "Hit"));
}

void ExpectClean(const AudioClip& clip, bool loops) {
    SCOPED_TRACE(clip.Name);
    const std::vector<float> samples = clip.Render();
    ASSERT_NEAR(samples.size(), clip.Length * AudioClip::SampleRate, 1);
    float peak = 0, steepest = 0, power = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        power += Square(samples[i]) / samples.size();
    }
    EXPECT_LT(peak, 1);
    EXPECT_GT(std::sqrt(power), 0.005f);
    // A loop may jump from its last sample to its first by no more than its steepest inner step;
    // other clips must end near zero.
    EXPECT_LE(std::abs(samples.back() - (loops ? samples.front() : 0)), loops ? steepest : 0.005f)
        << "a click at its end";
}

TEST(SoundLibrary, ClipsAreAudibleUnclippedAndEndWithoutAClick) {
    // Relies on the order of the enum: CarEngine and whatever follows it are tested as loops.
    for (const Sfx sound : EnumValues<Sfx>()) ExpectClean(*Clip(sound), sound >= Sfx::CarEngine);
    for (const Utterance utterance : EnumValues<Utterance>())
        ExpectClean(*VoiceClips(Speaker::Woman, utterance).at(1), false);
    ExpectClean(*Clip(Tune::Menu), true);
    for (const Station& station : RadioStations()) ExpectClean(*station.Tunes.at(0), true);
}

}  // namespace
}  // namespace game
