/*
 * Checks that money, gems, experience and levels keep their limits and survive scene loads,
 * launches and damaged stores. The fixture registers a small Menu scene holding the two managers;
 * loading it again stands for a change of scene, and Relaunch for a new start of the program.
 * Values live under plain keys in Prefs and as copies in BaseProfile, and the tests set the two
 * against each other to see which one wins. The last two tests go on to levels, upgrade points and
 * the stats bought with them.
 */
#include "core/profile/BaseProfile.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Widgets.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Store.h"
#include "player/progress/LevelManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/progress/UpgradeManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Info = PlayerInfoManager;

class ProgressTest : public testing::EngineTest {
protected:
    ProgressTest() { Launch(); }

    void Launch() {
        Scenes::Register("Menu", [] {
            SceneObject::Create("Values").Add<PlayerInfoManager>();
            SceneObject::Create("Levels").Add<LevelManager>();
        });
        LoadMenu();
    }
    // Two frames pass so that the managers are up before a test uses their static instances.
    void LoadMenu() {
        Scenes::Load("Menu");
        Frames(2);
    }
    // The Menu scene is registered anew in each run, so Restart alone would not bring the managers
    // back.
    void Relaunch() {
        Restart();
        Launch();
    }
};

TEST_F(ProgressTest, ChangesGetTheVipBonusAndStayInTheirLimits) {
    struct Case {
        PlayerInfoType Type;
        int From, Vip, Amount, Result;
    };
    // The bonus enlarges losses as well: at level 1, -50 becomes -55 and leaves 45. At level 3,
    // 100 becomes 130. The INT_MIN and INT_MAX rows would overflow an int if the sum were not held
    // in a wider type or cut off first; they must end at 0 and at the maximum. The hero's level
    // stops at 50.
    const Case cases[] = {
        {PlayerInfoType::Money, 0, 3, 100, 130},
        {PlayerInfoType::Money, 100, 1, -50, 45},
        {PlayerInfoType::Experience, 0, 1, 7, 8},
        {PlayerInfoType::Money, 10, 1, INT_MIN, 0},
        {PlayerInfoType::Money, 2000000000, 1, INT_MAX, Info::MoneyMaxValue},
        {PlayerInfoType::LvL, 49, 1, 5, 50},
    };
    for (const Case& c : cases) {
        Info::SetVipLevel(c.Vip);
        Info::Instance->SetInfoValue(c.Type, c.From);
        Info::Instance->ChangeInfoValue(c.Type, c.Amount, true);
        EXPECT_EQ(Info::Instance->GetInfoValue(c.Type), c.Result);
    }
}

TEST_F(ProgressTest, ExperienceIsWrittenOnceItHasGrownByAThousand) {
    // 999 is one short of the growth that triggers a write, so the profile still reads 0.
    Info::SetExperience(999);
    EXPECT_EQ(BaseProfile::GetValue<int>("ExperiencePlayerInfo"), 0);
    Info::SetExperience(1000);
    EXPECT_EQ(BaseProfile::GetValue<int>("ExperiencePlayerInfo"), 1000);
}

TEST_F(ProgressTest, LifetimeTotalsCountEachGainOnceAcrossLoadsAndLaunches) {
    // The total takes the 10 and later the rise from 4 to 6, which makes 12. Neither the drop to 4
    // nor the values read back by a load may count as a gain.
    Info::SetGems(10);
    LoadMenu();
    Info::SetGems(4);
    Info::SetGems(6);
    Info::SetVipLevel(3);
    Relaunch();
    EXPECT_EQ(Info::Gems(), 6);
    EXPECT_EQ(Info::AllRecievedGems(), 12);
    EXPECT_EQ(Info::VipLevel(), 3);
}

TEST_F(ProgressTest, ThePlainKeyWinsAtLaunchUnlessItIsAbsent) {
    Info::SetMoney(5000);
    Info::SetGems(7);
    // Both values also have a copy in the profile. The plain 20 beats the copied 5000, and with
    // its plain key gone Gems comes back from the copy as 7.
    Prefs::SetInt("Money", 20);
    Prefs::DeleteKey("Gems");
    Relaunch();
    EXPECT_EQ(Info::Money(), 20);
    EXPECT_EQ(Info::Gems(), 7);
}

TEST_F(ProgressTest, APlainValueTheWalletCannotHoldFallsBackToTheProfilesCopy) {
    Info::SetMoney(5000);
    Info::SetGems(7);
    // Makes sure the profile holds 5000 and 7 before the plain keys are spoilt.
    Info::Instance->SaveAllInfoValues();
    // Cut down to 32 bits, -4294967296 would become a harmless looking 0 and the largest value
    // would become -1, so the range has to be checked at full width. The plain -1 fits an int but
    // is below what a wallet may hold.
    for (const int64_t wide :
         {int64_t{3'000'000'000}, std::numeric_limits<int64_t>::max(), int64_t{-4'294'967'296}, int64_t{-1}}) {
        SCOPED_TRACE(wide);
        // The engine is shut down before the test opens the same store, and the inner scope closes
        // that store before the engine starts again.
        run.reset();
        {
            engine::Store file(dataDir);
            file.Set("Money", wide);
            file.Set("Gems", wide);
            file.Commit();
        }
        run.emplace(DefaultOptions());
        Launch();
        EXPECT_EQ(Info::Money(), 5000);
        EXPECT_EQ(Info::Gems(), 7);
        Relaunch();
        EXPECT_EQ(Info::Money(), 5000) << "the copy was not overwritten";
        EXPECT_EQ(BaseProfile::GetValue<int>("MoneyPlayerInfo"), 5000);
    }
}

TEST_F(ProgressTest, ACounterOfAnotherKindStartsAgainAndTheOthersAreKept) {
    Info::SetExperience(700);
    Info::SetLevel(9);
    Info::SetUpgradePoints(4);
    run.reset();
    {
        engine::Store file(dataDir);
        // An array sits where a single number is expected. Level alone falls back to 1, and the
        // other counters still have to load.
        file.Set("v1_3_LvLPlayerInfo", R"({"$content":[5],"$type":"System.Int32[]"})");
        file.Commit();
    }
    run.emplace(DefaultOptions());
    Launch();
    EXPECT_EQ(Info::Level(), 1);
    EXPECT_EQ(Info::Experience(), 700);
    EXPECT_EQ(Info::UpgradePoints(), 4);
    EXPECT_EQ(Logged("Error loading value with key = v1_3_LvLPlayerInfo"), 1);
    Relaunch();
    EXPECT_EQ(Info::UpgradePoints(), 4);
}

TEST_F(ProgressTest, ANewGameGivesBackEveryGemAndStaysANewGame) {
    Info::SetMoney(5000);
    Info::SetLevel(9);
    Info::SetGems(10);
    Info::SetGems(3);
    // Gems come back as the 10 ever received, not the 3 left over, while money and level start
    // again. The lifetime total of money is kept.
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    Relaunch();
    EXPECT_EQ(Info::Money(), 0);
    EXPECT_EQ(Info::Level(), 1);
    EXPECT_EQ(Info::Gems(), 10);
    EXPECT_EQ(Info::TotalReceivedMoney(), 5000);
}

TEST_F(ProgressTest, OneGainBringsSeveralLevelsAndItsSurplusGetsNoSecondBonus) {
    LevelManager& levels = *LevelManager::Instance;
    // Each level costs a tenth more, with the fraction dropped at every step: twenty steps from
    // 1000 give 6715, where one multiplication by 1.1 to the 20th would give 6727.
    EXPECT_EQ(levels.CalculateExpForLvl(20, 1000), 6715);
    // Of the 3000, 1100 pays for level 2 and 1210 for level 3, leaving 690 towards 1331. A second
    // bonus on the surplus would leave more.
    levels.AddExperience(2500, true);  // 3000 at the first VIP level
    EXPECT_EQ(Info::Level(), 3);
    EXPECT_EQ(Info::UpgradePoints(), 2);
    EXPECT_EQ(Info::Experience(), 690);
    EXPECT_EQ(levels.ExpForNextLevel, 1331);
}

TEST_F(ProgressTest, AStatRisesAsFarAsTheHerosLevelAllows) {
    UpgradeManager& upgrades = SceneObject::Create("Upgrades").Add<UpgradeManager>();
    upgrades.isMainMenu = true;
    // Entry n is the hero's level needed for the next stat level. At level 4 the entries 1 and 3
    // are met, so the stat stops at 2; at 12 all five are met.
    upgrades.LevelPerStatLevel = {1, 3, 5, 8, 12};
    Ref<UpgradeElement> element;
    {
        BuildScope scope;
        SceneObject& button = SceneObject::Create("Button");
        element = button.Add<UpgradeElement>();
        element->stat = StatsList::Health;
        element->ButtonImage = button.Add<Image>();
        element->progressBar = button.Add<Slider>();
    }
    Info::SetUpgradePoints(9);
    for (const auto& [level, reached] : {std::pair{4, 2}, {12, MaxStatLevel}}) {
        Info::SetLevel(level);
        // Six tries are more than can succeed. A refused try costs no point, so 9 - reached are
        // left, counted over both rounds.
        for (int i = 0; i < 6; ++i) element->Upgrade();
        EXPECT_EQ(StatsManager::GetStat(StatsList::Health), reached);
        EXPECT_EQ(Info::UpgradePoints(), 9 - reached);
    }
}

}  // namespace
}  // namespace game
