// Kills the real `updraft-drive` in the middle of play. UPDRAFT_KILLS sets how many times.

#include <random>
#include <thread>

#include "app/DriveProcess.h"
#include "content/catalogue/ItemIds.h"
#include "core/profile/BaseProfile.h"
#include "quests/QwestProfile.h"
#include "services/outside/PlaceholderAd.h"
#include "support/QuestTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace ItemId = content::ItemId;
using Stopwatch = std::chrono::steady_clock;
using testing::DriveProcess;

constexpr int UsualKills = 4;

/// One item for each way of paying and of being given: a weapon, a stack, a worn thing, a pack, and money for gems.
const std::pair<const char*, int> Purchases[] = {
    {"Melee", ItemId::Of(WeaponNameList::Bat)},
    {"Ammo", ItemId::Of(AmmoTypes::mm9)},
    {"Accessories", ItemId::Beanie},
    {"Bonuses", ItemId::StarterPack},
    {"Bank", ItemId::Wallet},
};

/// The purse, and what was bought or done for it. A deal changes both.
using Wealth = std::pair<std::string, std::string>;

/// A rehearsal in this process writes the script, and notes what the player owns after each deal. A killed game must
/// come back with exactly one of those.
class Kills : public QuestTest {
protected:
    Kills() {
        PlayerInfoManager::SetMoney(2000);
        PlayerInfoManager::SetGems(200);
        QwestProfile::Status done;
        done[Named("Kite weather").ParentQwest->Name] = true;
        QwestProfile::SetQwestStatus(done);
        driver.reset();
        fs::create_directory(dataDir / "before");
        fs::copy(dataDir / "profile.db", dataDir / "before");
    }

    void Rehearse() {
        Restart();
        driver->Start();
        wholeStates.push_back(Belongings());
        Finish(Named("A clean bill of health"));
        Run("key B tap");
        for (const auto& [category, id] : Purchases) Purchase(category, id);
        Run("click Back");
        Finish(Named("Kite weather"));
        Run("wait 1");
        Checkpoint();
        driver.reset();
    }

    /// On a fresh copy of the profile as it was before the rehearsal.
    DriveProcess Launch() {
        fs::remove_all(dataDir / "profile");
        fs::copy(dataDir / "before", dataDir / "profile");
        return DriveProcess(dataDir, script);
    }

    /// How long the program takes from each checkpoint to the next, the first being its launch.
    std::vector<Stopwatch::duration> TimeStretches() {
        std::vector<Stopwatch::duration> stretches;
        DriveProcess game = Launch();
        for (auto last = Stopwatch::now(); !game.ReadLine().empty(); last = Stopwatch::now())
            stretches.push_back(Stopwatch::now() - last);
        EXPECT_EQ(game.Finish().Status, 0);
        return stretches;
    }

    Wealth BelongingsAfterRelaunch() {
        EngineOptions options = DefaultOptions();
        options.DataDir /= "profile";
        Restart(options);
        driver->Start();
        const Wealth belongings = Belongings();
        driver.reset();
        return belongings;
    }

    std::vector<Wealth> wholeStates;
    std::vector<int> dealsAtCheckpoint;

private:
    static Wealth Belongings() {
        std::string things;
        for (int id = 0; id <= ItemId::GoldBars; ++id) {
            for (const bool inGems : {false, true}) {
                if (const int amount = ShopManager::Instance()->GetBIValue(id, inGems))
                    things += fmt::format("{} of item {}, ", amount, id);
            }
        }
        for (const auto& [quest, isDone] : QwestProfile::QwestStatus()) things += quest + ", ";
        things +=
            fmt::format("{} collectibles", std::ranges::count(BaseProfile::ResolveArray<bool>("Collections"), true));
        return {fmt::format("${}, {} gems", PlayerInfoManager::Money(), PlayerInfoManager::Gems()), things};
    }

    /// A command that makes a deal stands between two checkpoints, so that half of all kills fall close to one.
    void Run(const std::string& command) {
        driver->Run(command);
        const bool isDeal = Belongings() != wholeStates.back();
        if (isDeal) Checkpoint();
        script += command + '\n';
        if (!isDeal) return;
        wholeStates.push_back(Belongings());
        Checkpoint();
    }

    /// Makes the program print one line.
    void Checkpoint() {
        script += "find Nonesuch\n";
        dealsAtCheckpoint.push_back(static_cast<int>(wholeStates.size()) - 1);
    }

    void Purchase(const std::string& category, int id) {
        for (const std::string& button : {category, ItemsManager::Instance()->GetItem(id)->ShopVariables.Name}) {
            Run("wait 0.5");
            Run("click " + button);
        }
        Run("wait 0.2");
        Run("click Buy");
        Run("wait 0.5");
        if (driver->CanClick("Close")) Run("click Close");  // the choice of a slot
    }

    void Finish(Qwest& qwest) {
        GoTo(qwest.StartPosition);
        for (int walks = 0; walks < 20 && IsActive(qwest); ++walks)
            GoTo(dynamic_cast<const ReachPointTask&>(*qwest.GetCurrentTask()).PointPosition);
    }

    /// And on through any dialog, and the reward's panel.
    void GoTo(Vec3 place) {
        Run(fmt::format("go {} {} {}", place.x, place.y + 0.1f, place.z));
        Run("wait 0.1");
        Run("wait 0.5");
        for (int i = 0; i < 30 && (DialogManager::Instance().IsPlaying() || Time::Scale() == 0); ++i) {
            const bool advertises = PlaceholderAd::Instance && PlaceholderAd::Instance->IsShowing();
            Run(DialogManager::Instance().IsPlaying() ? "key Space tap" : advertises ? "wait 0.5" : "click Collect");
            Run("wait 0.1");
        }
    }

    std::string script = "start\n";
};

TEST_F(Kills, LeaveEachPurchaseAndRewardWholeOrUnmade) {
    Rehearse();
    ASSERT_THAT(wholeStates.back().second, testing::HasSubstr("A clean bill of health, Kite weather"));
    for (std::size_t i = 1; i < wholeStates.size(); ++i) {
        ASSERT_NE(wholeStates[i].first, wholeStates[i - 1].first) << "nothing was paid for " << wholeStates[i].second;
        ASSERT_NE(wholeStates[i].second, wholeStates[i - 1].second) << "nothing stands for " << wholeStates[i].first;
    }
    const std::vector<Stopwatch::duration> stretches = TimeStretches();
    ASSERT_EQ(stretches.size(), dealsAtCheckpoint.size());
    ASSERT_EQ(BelongingsAfterRelaunch(), wholeStates.back());

    const char* wanted = std::getenv("UPDRAFT_KILLS");
    std::random_device chance;
    for (int left = wanted ? std::stoi(wanted) : UsualKills; left > 0; --left) {
        const std::size_t passed = chance() % stretches.size();
        DriveProcess game = Launch();
        for (std::size_t i = 0; i < passed; ++i) game.ReadLine();
        std::this_thread::sleep_for(stretches[passed] * std::uniform_real_distribution<>()(chance));
        game.Signal(SIGKILL);

        // What the program had shown as done may not be lost either.
        const std::size_t shown = passed + std::ranges::count(game.Finish().Output, '\n');
        const std::vector allowed(wholeStates.begin() + (shown ? dealsAtCheckpoint[shown - 1] : 0), wholeStates.end());
        EXPECT_THAT(BelongingsAfterRelaunch(), testing::AnyOfArray(allowed)) << "killed after checkpoint " << shown;
    }
}

}  // namespace
}  // namespace game
