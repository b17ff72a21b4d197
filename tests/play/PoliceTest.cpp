#include "content/people/People.h"
#include "core/pool/PoolManager.h"
#include "npc/BaseNPC.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "support/HeroTest.h"

namespace game {
namespace {

/// A new hero's first crimes, where he spends his first half hour.
class Police : public testing::HeroTest {
protected:
    Police() { Hero().Immortal = true; }

    static bool IsFighting(const BaseNPC& npc) { return npc.CurrentControllerType() == NPCControllerType::Smart; }

    /// The officers who are after him within so many metres.
    static int OfficersAfterHim(float within) {
        int count = 0;
        for (const Ref<HumanoidStatusNPC>& npc : SceneObject::FindAllInScene<HumanoidStatusNPC>()) {
            count += npc->Faction == Faction::Police && !npc->Dead && IsFighting(*npc->BaseNPC) &&
                     Distance(npc->Object().Position(), Position()) < within;
        }
        return count;
    }

    /// Calms the police and sends home whoever fights, as if he had come here fresh.
    static void Forgive() {
        FactionsManager::Instance().ChangePlayerRelations(Faction::Police, Relations::Neutral);
        for (const Ref<BaseNPC>& npc : SceneObject::FindAllInScene<BaseNPC>()) {
            if (IsFighting(*npc)) PoolManager::Instance().ReturnToPool(npc);
        }
    }

    /// Punches a passer-by who stands in front of him on the pavement, a little along it from the spot, where there may
    /// be others.
    bool PunchAPasserBy(const content::Spot& spot) {
        HumanoidStatusNPC& victim = *PoolManager::Instance().GetFromPool<HumanoidStatusNPC>(
            content::PersonTemplate(content::Role::Citizen, 0), spot.At({-2.5f, 0, 1.2f}),
            Euler(0, spot.Heading + 180, 0));
        driver->Wait(0.3f);
        return Hold(
            Key::MouseLeft, [&] { return victim.Health.Current < victim.Health.Max; }, 2);
    }
};

// A patrol car comes only once a place in the street's traffic is free, which takes half a minute or more, about as
// long as a star lasts; so where he starts and where the first jobs send him, an officer stands near enough to see.
TEST_F(Police, ABlowAtAPasserByWhereANewHeroGoesBringsAnOfficerAfterHim) {
    constexpr float Reach = 15;     // metres from the hero
    constexpr float Patience = 10;  // seconds after the blow
    const struct {
        const char* Name;
        Vec2 Place;
    } places[] = {
        {"the hospital's forecourt", {-13.5f, -138}},
        {"Bex's corner", {-21, -80}},
        {"the taxi's kerb", {-82, -130}},
        {"the ice-cream van's kerb", {98, -130}},
        {"the thieves' street", {178, -140}},
        {"the beach", {-40, -251}},
    };
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        Forgive();
        const content::Spot spot =
            content::CityPlan::Get().NearestSpot(content::SpotKind::Pavement, content::Raised(place, 0));
        const Vec3 at = spot.At({-2.5f, 0, 0});
        driver->Go(at, spot.Heading);
        ASSERT_TRUE(driver->BackToPlay(10));  // the first job's words
        driver->Go(at, spot.Heading);
        driver->Wait(2);
        ASSERT_EQ(OfficersAfterHim(Reach), 0);
        ASSERT_TRUE(PunchAPasserBy(spot));
        ASSERT_LT(FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police), 0);
        EXPECT_TRUE(driver->WaitUntil([&] { return OfficersAfterHim(Reach) > 0; }, Patience));
    }
}

}  // namespace
}  // namespace game
