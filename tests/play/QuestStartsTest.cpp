#include "engine/gui/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "player/path/PlayerPath.h"
#include "quests/QwestProfile.h"
#include "quests/markers/QwestMarkers.h"
#include "quests/tutorial/TrainingManager.h"
#include "support/QuestTest.h"
#include "ui/map/MarkForMiniMap.h"
#include "ui/map/MiniMap.h"

namespace game {
namespace {

/// What a player is shown of where the next job starts.
class QuestStarts : public QuestTest {
protected:
    static Ref<QwestStart> StartOf(const Qwest& qwest) {
        for (const Ref<QwestStart>& start : SceneObject::FindAllInScene<QwestStart>())
            if (start->Qwest == &qwest) return start;
        return {};
    }

    /// The quest whose start the path line is drawn to, if any.
    static const Qwest* LedTo() {
        const Ref<SceneObject> destination = PlayerPath::Destination();
        const Ref<QwestStart> start = destination ? destination->Find<QwestStart>() : Ref<QwestStart>();
        if (!start || !destination->IsOnInHierarchy()) return nullptr;
        const std::vector<Vec3>& line = SceneObject::FindInScene<PlayerPath>()->lineRenderer->Points;
        if (line.empty() || Distance(Flat(line.back()), Flat(destination->Position())) > 1) return nullptr;
        return start->Qwest;
    }
};

TEST_F(QuestStarts, TheFirstJobIsAheadInTheMiddleOfTheFirstViewWhetherTheTutorialIsSkippedOrDone) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "after the tutorial" : "skipping it");
        if (tutorial) {
            Restart();
            driver->ToMenu();
            for (const char* button : {"New game", "Yes"}) {
                driver->Click(button);
                driver->Wait(0.5f);
            }
            ASSERT_TRUE(driver->WaitUntil([&] { return driver->Sees("Welcome"); }, 15));
            TrainingManager::Instance->TrainingComplete_Custom();
            driver->Frames(2);
            driver->Click("To the city");
            ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("Pause"); }, 15));
        }
        driver->Wait(1);
        Qwest& first = Named("A clean bill of health");
        const Ref<QwestStart> start = StartOf(first);
        ASSERT_TRUE(start);
        EXPECT_EQ(LedTo(), &first);
        EXPECT_LT(Distance(start->Object().Position(), Position()), 25);

        const Vec3 seen = Camera::Main()->WorldToViewportPoint(start->Object().FindChild("Emblem")->Position());
        EXPECT_GT(seen.z, 0);
        EXPECT_NEAR(seen.x, 0.5f, 0.12f) << "in the middle of the view, not at its edge under the HUD";
        EXPECT_NEAR(seen.y, 0.5f, 0.25f);

        // On the corner map its flag stands clear of the hero's arrow.
        MiniMap& map = *MiniMap::Instance();
        ASSERT_TRUE(first.MarkForMiniMap && first.MarkForMiniMap->Object().IsOnInHierarchy());
        const Vec3 onMap = map.MiniMapCamera->WorldToViewportPoint(first.MarkForMiniMap->Object().Position());
        const Rect corner = map.PlayerIcon->Parent()->FindChild("Map")->Find<RectTransform>()->ScreenRect();
        const Vec2 flag = corner.Min + Vec2(onMap) * corner.Size();
        const Rect hero = map.PlayerIcon->Find<RectTransform>()->ScreenRect();
        EXPECT_FALSE(hero.Contains(flag)) << "under the hero's own mark";
        EXPECT_GT(flag.y, hero.Max.y) << "ahead of him, as it is in the view";
    }
}

TEST_F(QuestStarts, AfterBexsFirstJobThePathLineLeadsToHerNextRatherThanToTheSideJob) {
    QwestProfile::SetQwestStatus({{"A clean bill of health", true}});
    Restart();
    driver->Start();
    Qwest& wheels = Named("Borrowed wheels");
    Take(wheels);
    Play(wheels);
    driver->Click("Collect");
    Qwest& next = Named("Tools of the trade");
    ASSERT_TRUE(driver->WaitUntil([&] { return IsOffered(next) && IsOffered(Named("The meter is running")); }, 40));
    driver->Frames(2);
    EXPECT_EQ(LedTo(), &next) << "when the job is over";

    Restart();
    driver->Start();
    EXPECT_EQ(LedTo(), &Named("Tools of the trade")) << "in the next game";
}

}  // namespace
}  // namespace game
