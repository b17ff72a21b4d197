/*
 * Checks how the hero's standing with the factions turns into relations and wanted stars, how
 * crimes and blows lower it, and what of it is stored. The fixture builds just the pools and the
 * factions, without a full game. Standings are read back through the FactionsManager singleton,
 * which the tests change directly.
 */
#include "content/people/People.h"
#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "npc/factions/FactionsManager.h"
#include "player/damage/HitEntity.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class Factions : public testing::EngineTest {
protected:
    Factions() { Build(); }

    // Apart from the constructor because a restart drops the scene, and the test that restarts has
    // to build it again before it asks for the manager.
    static void Build() {
        BuildScope wiring;
        SceneObject::Create("Pools").Add<PoolManager>();
        content::BuildFactions();
    }
    static FactionsManager& Manager() { return FactionsManager::Instance(); }
    static float Standing(Faction faction) { return Manager().GetPlayerRelationsValue(faction); }
};

TEST_F(Factions, RelationsFollowTheStandingInBothDirections) {
    EXPECT_EQ(Manager().GetRelations(Faction::NoneFaction, Faction::NoneFaction), Relations::Neutral);
    EXPECT_EQ(Manager().GetRelations(Faction::Gang, Faction::Gang), Relations::Friendly);
    EXPECT_EQ(Manager().GetRelations(Faction::Gang, Faction::Player), Relations::Hostile);
    // So small a gain is enough to lift the gang out of Hostile, and it is seen from the other
    // side as well.
    Manager().ChangePlayerRelations(Faction::Gang, 0.1f);
    EXPECT_EQ(Manager().GetRelations(Faction::Player, Faction::Gang), Relations::Neutral);
    Manager().ChangePlayerRelations(Faction::Gang, Relations::Friendly);
    EXPECT_EQ(Manager().GetRelations(Faction::Player, Faction::Gang), Relations::Friendly);
}

TEST_F(Factions, CrimesStopCountingAtFiveStarsAndAGoodStandingShowsNone) {
    Manager().ChangePlayerRelations(Faction::Police, 4.f);
    EXPECT_EQ(Manager().Stars(), 0);
    for (int crime = 0; crime < 20; ++crime) Manager().CommitedACrime();
    // A crime costs a point with each faction, and two points make a star. The police go from 4 to
    // -10 in 14 crimes, which lights five stars; the other six of the 20 change nothing, so the
    // civilians stop at -14.
    EXPECT_EQ(Standing(Faction::Police), -10);
    EXPECT_EQ(Standing(Faction::Civilian), -14);
    EXPECT_EQ(Manager().Stars(), 5);
}

TEST_F(Factions, AVictimCountsOnceInEachLife) {
    const Template citizen("Citizen", [](SceneObject& object) { object.Add<HitEntity>().Faction = Faction::Civilian; });
    for (const float expected : {-1.f, -2.f}) {
        const Ref<HitEntity> victim = PoolManager::Instance().GetFromPool<HitEntity>(citizen);
        for (int blow = 0; blow < 3; ++blow) Manager().PlayerAttackHuman(victim);
        EXPECT_EQ(Standing(Faction::Police), expected);
        // Going back to the pool ends this life, so the next victim taken from it counts afresh
        // and the standing falls from -1 to -2.
        PoolManager::Instance().ReturnToPool(victim);
    }
}

// In the police's favour, as a good deed leaves him, he has it used up blow by blow until half a star lights; the fight
// that follows counts no more.
TEST_F(Factions, AVictimCountsForEachBlowUntilThePoliceWantHimAndOnceAfter) {
    const Template citizen("Citizen", [](SceneObject& object) { object.Add<HitEntity>().Faction = Faction::Civilian; });
    const Ref<HitEntity> victim = PoolManager::Instance().GetFromPool<HitEntity>(citizen);
    Manager().ChangePlayerRelations(Faction::Police, 2.f);
    for (const float expected : {1.f, 0.f, -1.f, -1.f, -1.f}) {
        Manager().PlayerAttackHuman(victim);
        EXPECT_EQ(Standing(Faction::Police), expected);
    }
}

TEST_F(Factions, StandingsButThoseWithTheLawSurviveARestartAndNotANewGame) {
    Manager().ChangePlayerRelations(Faction::Mafia, 7.f);
    // Gives the police a standing of -1, so that the 0 after the restart shows it was left out of
    // what is stored.
    Manager().CommitedACrime();
    Manager().SavePlayerRelations();
    Restart();
    Build();
    EXPECT_EQ(Standing(Faction::Mafia), 7);
    EXPECT_EQ(Standing(Faction::Police), 0);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    // Loading from the cleared profile must replace the 7 still held in memory.
    Manager().LoadPlayerRelations();
    EXPECT_EQ(Standing(Faction::Mafia), 0);
}

TEST_F(Factions, StoredArraysOfUnequalLengthAreReadAsFarAsTheShorter) {
    BaseProfile::StoreArray<int>({int(Faction::Mafia), int(Faction::Gang)}, "PlayerRelationsFactions");
    BaseProfile::StoreArray<float>({3}, "PlayerRelationsValues");
    Manager().LoadPlayerRelations();
    EXPECT_EQ(Standing(Faction::Mafia), 3);
    // Two factions are stored but only one value, so the gang gets none from the store and stands
    // at -10.
    EXPECT_EQ(Standing(Faction::Gang), -10);
}

}  // namespace
}  // namespace game
