/*
 * Checks how a source keeps time, loops and stops, with a clip that has a length but fails the
 * test if its samples are ever asked for.
 */
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Sounds : testing::EngineTest {
    const AudioClip clip{"Two seconds", 2, [] {
                             ADD_FAILURE() << "rendered with nobody to hear it";
                             return std::vector<float>();
                         }};
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
};

TEST_F(Sounds, AClipKeepsRealTimeWithoutADevice) {
    source.Clip = &clip;
    source.Pitch = 2;
    source.SetTime(0.5f);
    source.Play();
    Time::SetScale(0);
    // Game time stands still, yet the sound moves on: 0.5 + 0.5 * 2 = 1.5. Another 0.3 s would
    // reach 2.1, past the end.
    Wait(0.5f);
    EXPECT_NEAR(source.Time(), 1.5f, 0.01f);
    Wait(0.3f);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    // 1.25 s at double pitch are 2.5 s of sound, which wraps to 0.5.
    Wait(1.25f);
    EXPECT_NEAR(source.Time(), 0.5f, 0.01f);
}

TEST_F(Sounds, SwitchingOffStopsAndOneShotsNeverLoop) {
    source.Clip = &clip;
    source.Loop = true;
    source.Play();
    source.Object().SetOn(false);
    // Playing while switched off must not be saved up for later.
    source.Play();
    source.Object().SetOn(true);
    EXPECT_FALSE(source.IsPlaying());

    // Loop is still set here, but a one-shot must end after its 2 s all the same.
    source.PlayOneShot(&clip);
    Audio::PlayAt(&clip, {});
    Wait(1.9f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(SceneObject::FindByName("One shot"));
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(SceneObject::FindByName("One shot"));
}

}  // namespace
}  // namespace engine
