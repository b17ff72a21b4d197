/*
 * Plays the game through the driver to check that its scenes load and that a pause stops both
 * motion and sound. Two helpers take a snapshot of the world, and the pause test compares these
 * from before, during and after the pause.
 */
#include "core/profile/BaseProfile.h"
#include "core/session/Constants.h"
#include "core/session/GameplayUtils.h"
#include "core/sound/PointSoundManager.h"
#include "core/util/EnumNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class Session : public testing::PlayTest {
protected:
    static std::vector<Vec3> BodyPositions() {
        std::vector<Vec3> positions;
        for (const Ref<Body>& body : SceneObject::FindAllInScene<Body>())
            positions.push_back(body->Object().Position());
        return positions;
    }

    /// The sources in the world that could be heard now.
    static int AudibleWorldSounds() {
        int audible = 0;
        // Sources that are not Spatial are left out, as are disabled, finished and muted ones.
        for (const Ref<AudioSource>& source : SceneObject::FindAllInScene<AudioSource>())
            audible += source->Spatial && source->IsEnabled() && source->IsPlaying() && source->Volume > 0;
        return audible;
    }
};

TEST_F(Session, EachSceneLoadsByItsName) {
    struct Listener : Tracked {
        std::vector<std::string> loaded;
    } listener;
    Scenes::Loaded().Add(&listener, [&](const std::string& name) { listener.loaded.push_back(name); });
    BaseProfile::StoreValue(true, EnumName(SystemSettingsList::PerformanceDetected));  // or the menu leads on to it
    // Enumerator names double as scene names, so a new enumerator without a scene of that name
    // fails here.
    for (const Constants::Scenes scene : EnumValues<Constants::Scenes>()) {
        Scenes::Load(EnumName(scene));
        driver->Frames(1);
        // Looks through all the names heard and not just the last, because a scene may lead on to
        // another.
        EXPECT_THAT(listener.loaded, testing::Contains(EnumName(scene)));
    }
}

TEST_F(Session, ThePauseStopsTheWorldAndSilencesIt) {
    driver->Start();
    driver->Wait(2);
    ASSERT_EQ(Scenes::ActiveName(), "Game");
    // Played at the camera so that it is within earshot; with no sound to begin with, the silence
    // during the pause would prove nothing.
    PointSoundManager::Instance()->PlaySoundAtPoint(Camera::Main()->Object().Position(), TypeOfSound::Explosion);
    ASSERT_GT(AudibleWorldSounds(), 0);

    GameplayUtils::PauseGame();
    const std::vector<Vec3> before = BodyPositions();
    // A sound started during the pause has to stay silent too.
    PointSoundManager::Instance()->PlaySoundAtPoint({}, TypeOfSound::Explosion);
    driver->Wait(3);
    EXPECT_EQ(BodyPositions(), before);
    EXPECT_EQ(AudibleWorldSounds(), 0);

    GameplayUtils::ResumeGame();
    driver->Wait(1);
    EXPECT_NE(BodyPositions(), before);
    EXPECT_GT(AudibleWorldSounds(), 0);
}

}  // namespace
}  // namespace game
