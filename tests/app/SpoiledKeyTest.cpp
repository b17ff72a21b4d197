// Spoils each key of a played profile in turn, in each way that a file can hold a wrong value, and plays a minute on
// it. The usual run spoils a few keys; UPDRAFT_EVERY_KEY=1 spoils them all, and UPDRAFT_EVERY_KEY=2/3 the second of
// three shares of them, so that the whole can be run as three programs at once.

#include "content/catalogue/ItemIds.h"
#include "core/profile/BaseProfile.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Callbacks.h"
#include "engine/storage/Store.h"
#include "shop/pickups/CollectionPickUpsManager.h"
#include "support/QuestTest.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace ItemId = content::ItemId;
using Value = engine::Store::Value;
using Values = engine::Store::Values;

// The rehearsal buys this item, and each played minute buys it again to compare money and stock
// around the purchase.
constexpr int Rounds = ItemId::Of(AmmoTypes::mm9);
// The largest signed 64-bit integer, kept as text because it is spliced into JSON.
constexpr const char* Huge = "9223372036854775807";
/// What the usual run spoils: the records of what is owned, worn, collected and paid, and a few others.
constexpr const char* Sample[] = {"Money", "v1_3_BoughtItemsKeys0", "v1_3_BoughtItemsValues1", "v1_3_Loadout",
                                  "v1_3_Collections0"};

/// Keys worked out from others, which follow them when those are spoiled: the collection achievements count the set.
const std::pair<std::string_view, std::vector<std::string>> Follows[] = {
    {"v1_3_Collections", {"v1_3_Quendral Stones", "v1_3_Skyvault Rings", "v1_3_Ovellin Eggs"}},
    {"v1_3_SalesUpdateTime", {"v1_3_CurrentSales"}},  // a day whose date is lost gets new sales
};

// The spoiled key is matched by its beginning, the dependent one by its whole name: spoiling
// v1_3_Collections0 excuses a change in "v1_3_Ovellin Eggs", while spoiling Money excuses nothing.
bool FollowsFrom(const std::string& key, std::string_view spoiled) {
    return std::ranges::any_of(Follows, [&](const auto& follows) {
        return spoiled.starts_with(follows.first) && std::ranges::count(follows.second, key) > 0;
    });
}

Values ReadProfile(const fs::path& folder) {
    const engine::Store file(folder);
    return file.All();
}

// Null stands for a key that the profile lacks. Long values are cut to 80 characters to keep a
// failure message readable.
std::string Show(const Value* value) {
    if (!value) return "nothing";
    std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
    return text.size() > 80 ? text.substr(0, 80) + "..." : text;
}

/// Every number in the text, outside its strings, as the largest 64-bit integer.
std::string WithHugeNumbers(const std::string& text) {
    std::string result;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (inString) {
            result += letter;
            // An escaped character is copied together with its backslash, so that \" doesn't pass
            // for the end of the string.
            if (letter == '\\' && i + 1 < text.size()) result += text[++i];
            if (letter == '"') inString = false;
        } else if (letter == '"') {
            inString = true;
            result += letter;
        } else if (letter == '-' || std::isdigit(static_cast<unsigned char>(letter))) {
            while (i + 1 < text.size() && std::strchr("0123456789.eE+-", text[i + 1])) ++i;
            // The loop above has passed over the sign, digits, point and exponent as one number,
            // so [1,-2.5] gets two huge numbers, both positive.
            result += Huge;
        } else {
            result += letter;
        }
    }
    // A text in which nothing changed, such as one without numbers, is replaced by a whole huge
    // integer, so that the spoiling still changes something.
    return result == text ? fmt::format(R"({{"$content":{},"$type":"System.Int64"}})", Huge) : result;
}

// Make takes the good value and returns the one to store in its place; Name tells the failures
// apart.
struct Spoil {
    const char* Name;
    Value (*Make)(const Value& good);
};

std::string TextOf(const Value& value) {
    return std::visit(
        [](const auto& held) {
            // The choice must be made at compile time: returning a held number as it is would not
            // compile beside the formatted string.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return held;
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

const Spoil Spoils[] = {
    {"rubbish", [](const Value&) -> Value { return std::string("\x01}{rubbish"); }},
    {"a cut-off text",
     [](const Value& good) -> Value {
         // The result is a text even where a number was stored: the integer 12345 becomes "12".
         const std::string text = TextOf(good);
         return text.substr(0, text.size() / 2);
     }},
    {"a huge number",
     [](const Value& good) -> Value {
         // A text keeps its structure and only its numbers grow; a stored number becomes the
         // largest integer itself.
         if (std::holds_alternative<std::string>(good)) return WithHugeNumbers(std::get<std::string>(good));
         return std::numeric_limits<int64_t>::max();
     }},
    {"a 10,000-deep nesting",
     [](const Value&) -> Value { return std::string(10'000, '[') + std::string(10'000, ']'); }},
    {"another SQLite type",
     [](const Value& good) -> Value {
         // Each kind of value moves to a different one: text to an integer, an integer to a
         // fraction, and what remains to text.
         if (std::holds_alternative<std::string>(good)) return int64_t{1};
         if (std::holds_alternative<int64_t>(good)) return 0.5;
         return std::string("0.5");
     }},
    {"another JSON type",
     [](const Value& good) -> Value {
         // Only a value marked as a string becomes an integer; the others become a string, so the
         // declared type doesn't stay as it was.
         const std::string text = TextOf(good);
         if (text.find(R"("$type":"System.String")") != std::string::npos)
             return std::string(R"({"$content":5,"$type":"System.Int32"})");
         return std::string(R"({"$content":"abc","$type":"System.String"})");
     }},
};

/// The bought items of one currency, as their arrays hold them: as many as the length says, which leaves out
/// elements of a longer past.
std::map<int, std::string> BoughtItems(const Values& profile, const std::string& prefix) {
    std::map<int, std::string> items;
    // With no readable length this limit stays, and the loop ends at the first missing identity. A
    // length of 2 reads elements 0 and 1, even if a third is still stored.
    int length = std::numeric_limits<int>::max();
    if (const auto stored = profile.find(fmt::format("v1_3_{}KeysLength", prefix)); stored != profile.end()) {
        try {
            length = CorvoSerializier::JSONDeserialize(TextOf(stored->second)).To<int>();
        } catch (const std::exception&) {
            // Then the elements tell.
        }
    }
    for (int i = 0; i < length; ++i) {
        const auto id = profile.find(fmt::format("v1_3_{}Keys{}", prefix, i));
        if (id == profile.end()) return items;
        const auto amount = profile.find(fmt::format("v1_3_{}Values{}", prefix, i));
        try {
            // A missing amount is kept as an empty text, so the item still counts as present and
            // differs from one with an amount.
            items[CorvoSerializier::JSONDeserialize(TextOf(id->second)).To<int>()] =
                amount == profile.end() ? "" : TextOf(amount->second);
        } catch (const std::exception&) {
            // Not an identity: it stands for no item.
        }
    }
    return items;
}

/// The prefix of the bought-items arrays that the key belongs to, if it does.
std::optional<std::string> BoughtItemsOf(std::string_view key) {
    for (const char* prefix : {"v1_3_GemsBoughtItems", "v1_3_BoughtItems"}) {
        // Dropping the five characters of "v1_3_" leaves the form that BoughtItems puts into its
        // key names.
        if (key.starts_with(prefix)) return std::string(prefix).substr(5);
    }
    return std::nullopt;
}

// Recognises the error by its message, since only the log line is at hand. Play counts such errors
// apart and doesn't take them for failures.
bool IsConversionError(std::string_view line) {
    return line.find("Cannot convert") != line.npos || line.find("bad_cast") != line.npos ||
           line.find("bad cast") != line.npos;
}

// Rehearse makes a full profile, Play runs one minute on a copy of it, and Differences compares
// the profiles from before and after. The log listener collects exceptions meanwhile, and Play
// sorts them once the game is down.
class SpoiledKeys : public QuestTest {
protected:
    SpoiledKeys() {
        engine::Log::SetListener([this](engine::Log::Level, std::string_view line) {
            if (line.starts_with("exception in ")) thrown.emplace_back(line);
        });
    }
    // The listener holds a pointer to this fixture, so it must go before the fixture does.
    ~SpoiledKeys() override { engine::Log::SetListener({}); }

    /// Quests, purchases, a loadout, a collectible, an achievement's progress and settings, as a player makes them.
    void Rehearse() {
        PlayerInfoManager::SetMoney(20'000);
        PlayerInfoManager::SetGems(200);
        Finish(Named("A clean bill of health"));
        driver->TapKey(Key::B);
        const std::pair<const char*, int> purchases[] = {{"Melee", ItemId::Of(WeaponNameList::Bat)},
                                                         {"Ammo", Rounds},
                                                         {"Accessories", ItemId::Beanie},
                                                         {"Bonuses", ItemId::StarterPack}};
        for (const auto& [category, id] : purchases) {
            driver->Click(category);
            driver->Wait(0.3f);
            driver->Click(ItemsManager::Instance()->GetItem(id)->ShopVariables.Name);
            driver->Wait(0.2f);
            driver->Click("Buy");
            driver->Wait(0.3f);
            // The slot choice and the closing button aren't there after each purchase, so they are
            // clicked only when they can be.
            if (driver->CanClick("Slot0")) driver->Click("Slot0");
            if (driver->CanClick("Close")) driver->Click("Close");
        }
        driver->Click("Back");
        // Goes to the first respawner whose prefab is a collectible, those switched off included,
        // and stops there: one collected thing is enough for the records.
        for (const Ref<ObjectRespawner>& respawner : SceneObject::FindAllInScene<ObjectRespawner>(Search::IncludeOff)) {
            if (!respawner->ObjectPrefab || !respawner->ObjectPrefab.Object().Find<CollectionPickup>()) continue;
            driver->Go(respawner->Object().Position());
            driver->Wait(2);
            break;
        }
        SoundManager::Instance().SetSoundValue(0.6f);
        SoundManager::Instance().SetMusicValue(0.3f);
        driver->Wait(1);
        // The game is shut down before the test copies its profile file.
        driver.reset();
        ExpectExceptions(0);
    }

    /// A minute that starts the game, walks, buys a box of rounds in the shop and walks on; then quits.
    Values Play(const fs::path& folder, std::string& failure) {
        EngineOptions options = DefaultOptions();
        options.DataDir = folder;
        // The collected lines belong to one run, whereas conversionErrors goes on adding up over
        // all of them.
        thrown.clear();
        engine::Callbacks::ResetExceptionCount();
        try {
            driver.emplace(options);
            driver->Start();
            driver->KeyDown(Key::W);
            driver->Wait(5);
            driver->KeyUp(Key::W);
            // Both are read just before the purchase, so it is judged by what it changes, even if
            // the spoiled key has altered the starting amounts.
            const int money = PlayerInfoManager::Money(), stock = ShopManager::Instance()->GetBIValue(Rounds);
            driver->TapKey(Key::B);
            driver->Click("Ammo");
            driver->Wait(0.3f);
            driver->Click("9 mm rounds");
            driver->Wait(0.2f);
            driver->Click("Buy");
            driver->Wait(0.3f);
            const int paid = money - PlayerInfoManager::Money(),
                      got = ShopManager::Instance()->GetBIValue(Rounds) - stock;
            // Two outcomes pass: the full price for 90 rounds, or nothing paid and nothing
            // received. At a price of 50, paying 50 for no rounds fails.
            const int price = ShopManager::SalePrice(*ItemsManager::Instance()->GetItem(Rounds));
            if (!(paid == price && got == 90) && !(paid == 0 && got == 0))
                failure += fmt::format("the purchase was paid {} for {} rounds; ", paid, got);
            driver->TapKey(Key::B);
            driver->KeyDown(Key::D);
            driver->Wait(50);
            driver->KeyUp(Key::D);
        } catch (const std::exception& error) {
            // The error is noted instead of passed on, so the remaining keys and spoilings still
            // get their turn.
            failure += fmt::format("play stopped: {}; ", error.what());
        }
        // Ending the game first lets its shutdown write to the profile, and lets exceptions logged
        // on the way out be sorted below.
        driver.reset();
        for (const std::string& line : thrown) {
            if (IsConversionError(line)) {
                ++conversionErrors;
            } else {
                failure += line + "; ";
            }
        }
        engine::Callbacks::ResetExceptionCount();
        return ReadProfile(folder);
    }

    /// What differs in `after` from both the unspoiled profile and the unspoiled minute, but for the spoiled key.
    static std::string Differences(const Values& before, const Values& control, const Values& after,
                                   const std::string& spoiled) {
        // The union of all three profiles, so that a key which vanished and one which newly
        // appeared are both looked at.
        std::set<std::string> keys;
        for (const Values* profile : {&before, &control, &after}) {
            for (const auto& [key, value] : *profile) keys.insert(key);
        }
        const auto find = [](const Values& profile, const std::string& key) -> const Value* {
            const auto found = profile.find(key);
            return found == profile.end() ? nullptr : &found->second;
        };
        std::string differences;
        const std::optional<std::string> spoiledItems = BoughtItemsOf(spoiled);
        for (const std::string& key : keys) {
            // Arrays of the same currency as the spoiled key are left out here, since losing one
            // entry may shift the others. They are compared as items further down.
            if (key == spoiled || FollowsFrom(key, spoiled) || (spoiledItems && BoughtItemsOf(key) == spoiledItems))
                continue;
            const Value *was = find(before, key), *now = find(after, key), *usual = find(control, key);
            // Two missing values are equal; a missing one and a present one are not.
            const auto same = [](const Value* a, const Value* b) { return a ? b && *a == *b : !b; };
            // A value may stay as it was or change as in the unspoiled minute. If it was 100 and
            // is usually 60 afterwards, both pass, and 0 is reported.
            if (!same(now, was) && !same(now, usual))
                differences += fmt::format("{} was {}, and {} after the minute, but is {}; ", key, Show(was),
                                           Show(usual), Show(now));
        }
        if (spoiledItems) {
            // The spoiled entry may be lost, or keep its item with another amount; every other one is as usual.
            std::map<int, std::string> items = BoughtItems(after, *spoiledItems),
                                       usual = BoughtItems(control, *spoiledItems);
            // The digits at the end give the entry: v1_3_BoughtItemsValues1 gives "1". A key that
            // ends in KeysLength gives an empty text, so no item is excused and all must be as
            // usual.
            const std::string index = spoiled.substr(spoiled.find_last_not_of("0123456789") + 1);
            if (!index.empty()) {
                const std::string idKey = fmt::format("v1_3_{}Keys{}", *spoiledItems, index);
                // The identity comes from the profile before the spoiling, so it is readable even
                // when the spoiled key is that identity.
                if (const Value* id = find(before, idKey)) {
                    const int lost = CorvoSerializier::JSONDeserialize(TextOf(*id)).To<int>();
                    // Taking the item out of both sides excuses its loss as well as a changed
                    // amount.
                    items.erase(lost);
                    usual.erase(lost);
                }
            }
            if (items != usual) differences += fmt::format("the {} are not as usual; ", *spoiledItems);
        }
        return differences;
    }

    std::vector<std::string> thrown;
    int conversionErrors = 0;

private:
    void Finish(Qwest& qwest) {
        GoTo(qwest.StartPosition);
        // The limit of 20 walks keeps a quest that doesn't advance from holding the test forever.
        // A current task of another kind makes the cast throw.
        for (int walks = 0; walks < 20 && IsActive(qwest); ++walks)
            GoTo(dynamic_cast<const ReachPointTask&>(*qwest.GetCurrentTask()).PointPosition);
    }

    void GoTo(Vec3 place) {
        driver->Go(place + Axis::Up * 0.1f);
        driver->Wait(0.6f);
        // A dialog is advanced with Space; stopped time without a dialog is taken for the reward's
        // panel. The 30 rounds bound the wait.
        for (int i = 0; i < 30 && (DialogManager::Instance().IsPlaying() || Time::Scale() == 0); ++i) {
            DialogManager::Instance().IsPlaying() ? driver->TapKey(Key::Space) : driver->Click("Collect");
            driver->Wait(0.1f);
        }
    }
};

TEST_F(SpoiledKeys, EachKeyOfAPlayedProfileCostsAtMostItselfAndAPurchaseStaysWhole) {
    Rehearse();
    const fs::path played = dataDir / "played", run = dataDir / "run";
    fs::create_directory(played);
    fs::copy(dataDir / "profile.db", played);
    const Values before = ReadProfile(played);
    // These checks stop the test if the rehearsal left too little to spoil, when a pass would mean
    // nothing.
    ASSERT_GT(before.size(), 100u);
    ASSERT_TRUE(before.contains("v1_3_Collections0") && before.contains("v1_3_Loadout"));

    // Each run starts from the same played profile, so the effects of one spoiling don't reach the
    // next.
    const auto fresh = [&] {
        fs::remove_all(run);
        fs::create_directory(run);
        fs::copy(played / "profile.db", run);
    };
    fresh();
    std::string failure;
    // The unspoiled minute shows which keys change in ordinary play. It must itself be free of
    // failures and conversion errors, or the comparisons would have no firm ground.
    const Values control = Play(run, failure);
    ASSERT_EQ(failure, "") << "the unspoiled profile";
    ASSERT_EQ(conversionErrors, 0);

    std::vector<std::string> keys;
    const std::string every = std::getenv("UPDRAFT_EVERY_KEY") ? std::getenv("UPDRAFT_EVERY_KEY") : "";
    int share = 1, shares = 1;
    // What can't be read keeps its default: "2/3" sets both numbers, while "1" leaves one share,
    // which is the whole profile.
    std::sscanf(every.c_str(), "%d/%d", &share, &shares);
    int number = 0;
    for (const auto& [key, value] : before) {
        // Counting from 0, share 2 of 3 takes keys 1, 4, 7 and so on, so the three shares together
        // cover each key once.
        const bool chosen = every.empty() ? std::ranges::count(Sample, key) > 0 : number++ % shares == share - 1;
        if (chosen) keys.push_back(key);
    }
    if (every.empty()) {
        // A sample name that the profile lacks would otherwise go unspoiled without notice.
        ASSERT_EQ(keys.size(), std::size(Sample));
    }

    std::vector<std::string> failures;
    for (const std::string& key : keys) {
        for (const Spoil& spoil : Spoils) {
            fresh();
            {
                // The inner block closes this store before Play opens the same folder.
                engine::Store file(run);
                file.Set(key, spoil.Make(before.at(key)));
                file.Commit();
            }
            failure.clear();
            const Values after = Play(run, failure);
            failure += Differences(before, control, after, key);
            // Failures are gathered and checked once at the end, so a single run names each key
            // and spoiling that went wrong.
            if (!failure.empty()) failures.push_back(fmt::format("{} as {}: {}", key, spoil.Name, failure));
        }
    }
    std::printf("%zu keys of %zu, %zu ways each: %zu failures; %d conversion errors reached a callback\n", keys.size(),
                before.size(), std::size(Spoils), failures.size(), conversionErrors);
    EXPECT_THAT(failures, testing::IsEmpty());
}

}  // namespace
}  // namespace game
