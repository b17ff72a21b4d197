/*
 * Plays the shop through simulated keys, clicks and touches, then reads the outcome back from the
 * game's singletons: the purse, the stored counts, the weapon slots, the figures that wear the
 * clothes and the abilities' switches. A test usually makes the hero rich, selects an item by its
 * id, buys it and looks for the effect in the running game. Many then restart on the same data
 * folder to tell what was stored from what was merely in memory. The restart can move the
 * simulated clock on, which is how cool-downs and daily sales are tested. Pointers and references
 * into the game belong to one run, so the helpers look them up again on each call.
 */
#include "content/catalogue/ItemIds.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/TimeManager.h"
#include "engine/gui/Gui.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rgba.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/strikes/SuperKick.h"
#include "shop/ShopManager.h"
#include "shop/abilities/GameItemPowerUp.h"
#include "shop/abilities/PlayerAbilityManager.h"
#include "shop/equipment/StuffHelper.h"
#include "shop/equipment/StuffManager.h"
#include "shop/items/GameItemSkin.h"
#include "shop/items/ItemsManager.h"
#include "shop/preview/PreviewManager.h"
#include "shop/preview/PreviewParts.h"
#include "shop/sales/SalesManager.h"
#include "support/HeroTest.h"
#include "ui/hud/UIHighlightsManager.h"
#include "vehicles/garage/GarageManager.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

namespace ItemId = content::ItemId;
using Purse = PlayerInfoManager;

constexpr int Bat = ItemId::Of(WeaponNameList::Bat);
constexpr int Pistol = ItemId::Of(WeaponNameList::Glock);

ShopManager& Shop() {
    return *ShopManager::Instance();
}

// As gives an empty reference when the item is of another type, which BuyAndUse relies on to tell
// the kinds apart. Callers that name a type here dereference the result at once, so the id must
// belong to that type.
template <class T = GameItem>
Ref<T> Item(int id) {
    return ItemsManager::Instance()->GetItem(id).As<T>();
}

// The live slots of the default weapon controller. A slot's index here is also the number in its
// button's name, so index 2 is clicked as "Slot2".
const std::vector<WeaponSlot>& Slots() {
    return PlayerManager::Instance()->DefaultWeaponController->WeaponSet.Slots;
}

// Tells whether a figure wears a skin by looking at the first slot the skin occupies, and no
// other. An accessory counts when the model hanging at that slot's placeholder was made from its
// prefab.
bool Shows(const StuffHelper& figure, const GameItemSkin& skin) {
    const SkinSlot slot = skin.OccupiedSlots.front();
    if (const auto* accessory = dynamic_cast<const GameItemAccessory*>(&skin)) {
        const Ref<Renderer> model = figure.GetPlaceholder(slot)->FindBelow<Renderer>();
        return model && model->Object().Source() == accessory->ModelPrefab;
    }
    // The cast is to a reference, so a skin that is neither an accessory nor clothes throws
    // std::bad_cast instead of passing for one that is not worn.
    const auto& clothes = dynamic_cast<const GameItemClothes&>(skin);
    // Clothes that bring accessories are judged by the first of these instead of by a mesh of
    // their own.
    if (!clothes.RelatedAccesories.empty()) return Shows(figure, *clothes.RelatedAccesories.front());
    const Ref<SkinnedRenderer> renderer = figure.SlotRenderers.GetRenderer(slot);
    // Both halves are needed: a renderer that is switched off may still hold the mesh.
    return renderer->Object().IsOn() && renderer->Mesh == clothes.SkinMesh;
}

bool HeroWears(int id) {
    return Shows(*PlayerManager::Instance()->DefaultStuffHelper, *Item<GameItemSkin>(id));
}

// Maps item id to its sale, leaving out items with none, so an empty map means a day without
// sales. Being ordered by id, two results can be compared directly.
std::map<int, float> Sales() {
    std::map<int, float> sales;
    for (const auto& [id, item] : ItemsManager::Instance()->Items) {
        if (SalesManager::GetSale(id) > 0) sales[id] = SalesManager::GetSale(id);
    }
    return sales;
}

class ShopTest : public testing::HeroTest {
protected:
    // Overwrites the purse instead of adding to it, so it must come after a restart that would
    // load the stored one, and before any sum is noted for comparison.
    static void GetRich() {
        Purse::SetMoney(900'000);
        Purse::SetGems(90'000);
        Purse::SetLevel(30);
    }

    void ToggleShop() { driver->TapKey(Key::B); }

    // Opens the shop if needed and leaves it open with the item selected, which BuyAndUse and the
    // later clicks on "Buy" or "Equip" count on. The item must have a place in the shop, as its
    // category is used unchecked.
    void Select(int id) {
        if (!ShopManager::IsOpen()) ToggleShop();
        const ShopPlace place = Shop().GetShopItem(id);
        if (Shop().ActiveCategory() != place.Category) driver->Click(place.Category->Object().Name);
        // The click goes to where the item is on the screen, so it is scrolled into view first and
        // given two frames to get there.
        place.Item->ScrollIntoView();
        driver->Frames(2);
        driver->Click(place.Item->Object().Name);
    }

    void Buy(int id) {
        Select(id);
        driver->Click("Buy");
    }

    // Restarts on the stored profile and goes on into play. The clock resumes from the present
    // simulated time plus the given delay, so delays of successive calls add up.
    void ResumeAfterRestart(std::chrono::minutes later = {}) {
        EngineOptions options = DefaultOptions();
        options.SimulatedClock = Clock::Now() + later;
        // The seed differs from the default one, so a random draw that comes out the same after
        // the restart was read from the profile and not simply rolled again alike.
        options.Seed += 1;
        Restart(options);
        driver->Start();
    }

    /// Buys the selected item, equips it if it can be, and looks for its effect.
    void BuyAndUse(Ref<GameItem> item) {
        const ShopVariables& terms = item->ShopVariables;
        // The checks below compare with these figures, so they must be taken before the click on
        // "Buy". The item must already be selected in the open shop.
        const int money = Purse::Money(), gems = Purse::Gems(), experience = Purse::Experience(),
                  level = Purse::Level();
        const int price = ShopManager::SalePrice(*item), stock = Shop().AmountOwned(*item);
        // An item priced at 0 is not bought at all; it goes straight on to being used.
        if (price > 0) driver->Click("Buy");
        // A purchase may earn an achievement, whose window has to be collected before anything
        // else is clicked. The gems are then no longer compared, while the money must still match
        // exactly.
        const bool earnedAchievement = driver->CanClick("Collect");
        if (earnedAchievement) {
            driver->Click("Collect");
            driver->Frames(1);
        }
        const auto bonus = item.As<GameItemBonus>();
        const int payout = bonus && bonus->BonusType == BonusTypes::Money ? bonus->BonusValue : 0;
        // The price leaves one purse alone. At 500 in money, money falls by 500 and gems stay;
        // with gemPrice set, gems fall by 500 and money stays. A money bonus also adds its own
        // value.
        EXPECT_EQ(Purse::Money(), money + payout - (terms.gemPrice ? 0 : price));
        EXPECT_TRUE(earnedAchievement || Purse::Gems() == gems - (terms.gemPrice ? price : 0));

        if (const auto weapon = item.As<GameItemWeapon>()) {
            // Finds the first slot of the type the weapon belongs in. The result is used without a
            // check for the end, so the controller must have such a slot.
            const auto slot = std::ranges::find(Slots(), WeaponController::GetTargetSlot(*weapon->Weapon),
                                                &WeaponSlot::WeaponSlotType);
            driver->Click(fmt::format("Slot{}", slot - Slots().begin()));
            EXPECT_EQ(slot->WeaponInstance->Name, terms.Name);
        } else if (const auto ammo = item.As<GameItemAmmo>()) {
            // The ammo carried must equal what was owned before plus one stack, which ties the
            // shop's count to the weapon's supply.
            EXPECT_EQ(AmmoManager::Instance()->GetContainer(ammo->AmmoType)->AmmoCount(), stock + terms.PerStackAmount);
        } else if (const auto skin = item.As<GameItemSkin>()) {
            // The clothes must be on the ragdoll as well as on the standing hero, since each
            // figure has its own StuffHelper.
            EXPECT_TRUE(HeroWears(item->ID));
            EXPECT_TRUE(Shows(*PlayerManager::Instance()->DefaultRagdollStuffHelper, *skin));
        } else if (const auto ability = item.As<GameItemAbility>()) {
            UseAbility(*ability);
        } else if (const auto changer = item.As<GameItemPlayerChanger>()) {
            driver->Click("Equip");
            EXPECT_EQ(Hero().Object().Source(), changer->NewPlayerPrefab);
            driver->Click("Unequip");
            EXPECT_TRUE(PlayerManager::Instance()->PlayerIsDefault());
        } else if (bonus && bonus->BonusType == BonusTypes::EXP) {
            // Compares level first and experience second, because experience may start again when
            // a level is gained: going from level 4 with 950 to level 5 with 50 is still a gain.
            EXPECT_GT(std::pair(Purse::Level(), Purse::Experience()), std::pair(level, experience));
        } else if (bonus && bonus->BonusType == BonusTypes::VIP) {
            EXPECT_EQ(Purse::VipLevel(), bonus->BonusValue);
        } else if (const auto vehicle = item.As<GameItemVehicle>()) {
            EXPECT_TRUE(GarageManager::Instance()->Holds(*vehicle));
        }
    }

    void UseAbility(const GameItemAbility& ability) {
        // Maps an ability to the flag it turns on. These are pointers into the present hero, so
        // works() reads the flag afresh each time. An ability that is neither listed here nor a
        // kick makes at() throw, so a new one needs an entry.
        const std::map<int, const bool*> switches{
            {ItemId::Rope, &Motor().useRope},
            {ItemId::WallClimb, &Motor().EnableClimbWalls},
            {ItemId::SuperLanding, &Motor().useSuperheroLandings},
            {ItemId::Flight, &Motor().UseSuperFly},
            {ItemId::Shockwave, &Hero().UseSuperLandingExplosion},
            {ItemId::SkyHook, &Motor().UseRopeWhileFlying},
            {ItemId::CrashGuard, &Motor().RDCollInvulOnFly},
            {ItemId::BlastGuard, &Motor().RDExpInvulOnFly},
        };
        const auto* kick = dynamic_cast<const GameItemSuperKick*>(&ability);
        const auto works = [&] { return kick ? SuperKick::Of(Hero())->IsEnabled() : *switches.at(ability.ID); };
        driver->Click("Equip");
        driver->Click(ability.IsActive ? "Active1" : "Passive4");
        EXPECT_TRUE(works());
        driver->Click("Unequip");
        // Rope and wall climbing stay on after being unequipped, because the hero has them without
        // a slot. The others must go off, which shows that the slot was what gave them.
        const bool hisFromTheStart = ability.ID == ItemId::Rope || ability.ID == ItemId::WallClimb;
        EXPECT_EQ(works(), hisFromTheStart);
    }
};

TEST_F(ShopTest, EveryListedItemCanBeBoughtUsedAndKept) {
    GetRich();
    std::vector<int> listed;
    for (const auto& [id, item] : ItemsManager::Instance()->Items) {
        // Items without a place in the shop cannot be selected, and the VIP rank the hero already
        // holds is not there to be bought, so both are left out.
        if (Shop().GetShopItem(id).Item && id != ItemId::Vip(Purse::VipLevel())) listed.push_back(id);
    }
    // Keeps the loops below from passing merely because few or no items were listed.
    ASSERT_GT(listed.size(), 90u);
    // The ranks come first, since they unlock other items.
    std::ranges::stable_partition(listed, [](int id) { return Item(id)->Type == ItemsTypes::Bonus; });
    for (const int id : listed) {
        SCOPED_TRACE(Item(id)->ShopVariables.Name);
        Select(id);
        BuyAndUse(Item(id));
    }
    ToggleShop();
    driver->Wait(1);

    const Loadout loadout = PlayerStoreProfile::CurrentLoadout;
    ResumeAfterRestart();
    for (const int id : listed) EXPECT_TRUE(Shop().BoughtAlredy(id)) << id;
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout->AllValues(), loadout.AllValues());
    // Items bought later push earlier ones out of the same slot, so these two are what the hero
    // ends up with. Adding a skin or a melee weapon to the catalogue can change which ones they
    // are.
    EXPECT_TRUE(HeroWears(ItemId::Gilded));
    EXPECT_EQ(Slots()[WeaponSet::MeleeSlot].WeaponInstance->WeaponNameInList, WeaponNameList::PlasmaBlades);
}

TEST_F(ShopTest, AStackStoredAsTheMostThereCanBeStaysFullWhenOneMoreIsBought) {
    constexpr int Rounds = ItemId::Of(AmmoTypes::mm9), Most = std::numeric_limits<int>::max();
    Shop().SetBIValue(Rounds, Most);  // as a damaged profile may hold it
    ResumeAfterRestart();
    GetRich();
    Buy(Rounds);
    // Most is 2147483647, so adding even one round would overflow an int. The sum has to stop at
    // the maximum, both in the stored count and in the ammo carried.
    EXPECT_EQ(Shop().GetBIValue(Rounds), Most);
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount(), Most);
}

TEST_F(ShopTest, ADamagedBoughtItemOrLoadoutCostsOnlyItselfAndAPurchaseStaysWhole) {
    constexpr int Rounds = ItemId::Of(AmmoTypes::mm9);
    GetRich();
    for (const int weapon : {Bat, Pistol}) {
        Buy(weapon);
        const auto slot =
            std::ranges::find(Slots(), WeaponController::GetTargetSlot(*Item<GameItemWeapon>(weapon)->Weapon),
                              &WeaponSlot::WeaponSlotType);
        // Weapons must be put into a slot after buying, while the beanie below is worn as soon as
        // it is bought. All three are needed for the loadout checks later on.
        driver->Click(fmt::format("Slot{}", slot - Slots().begin()));
    }
    Buy(ItemId::Beanie);
    ToggleShop();
    driver->Wait(1);
    // Ends the game before its profile is copied, so the copy is of a file that is no longer being
    // written.
    driver.reset();
    const std::filesystem::path played = dataDir / "played";
    std::filesystem::create_directory(played);
    std::filesystem::copy(dataDir / "profile.db", played);
    int batIndex = 0;
    for (engine::Store file(played);; ++batIndex) {
        // The bought ids are stored one to a key, numbered from 0. Running past the last one finds
        // no text and fails the assertion, which is what ends the search if the bat is not there.
        const auto* text = std::get_if<std::string>(file.Find(fmt::format("v1_3_BoughtItemsKeys{}", batIndex)));
        ASSERT_TRUE(text);
        // The doubled braces print as single ones, so an id of 7 is sought as
        // {"$content":7,"$type":"System.Int32"}. The break comes before the increment, leaving
        // batIndex at the bat's own entry.
        if (*text == fmt::format(R"({{"$content":{},"$type":"System.Int32"}})", Bat)) break;
    }

    const std::string string = R"({"$content":"abc","$type":"System.String"})";
    const std::string list = R"({"$content":[1],"$type":"System.Int32[]"})";
    // Both damaged texts are well formed but of the wrong type. A lost key costs the bat itself; a
    // lost value leaves it bought; a lost loadout leaves the purchases but nothing in hand or
    // worn.
    const struct {
        std::string Key, Text;
        bool KeepsBat, KeepsLoadout;
    } damages[] = {
        {fmt::format("BoughtItemsKeys{}", batIndex), string, false, true},
        {fmt::format("BoughtItemsKeys{}", batIndex), list, false, true},
        {fmt::format("BoughtItemsValues{}", batIndex), string, true, true},
        {fmt::format("BoughtItemsValues{}", batIndex), list, true, true},
        {"Loadout", string, true, false},
        {"Loadout", list, true, false},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.Key + " " + damage.Text);
        EngineOptions options = DefaultOptions();
        options.DataDir = dataDir / "damaged";
        // Each case starts from a new copy of the played profile, so damage does not pile up from
        // one case to the next.
        std::filesystem::remove_all(options.DataDir);
        std::filesystem::create_directory(options.DataDir);
        std::filesystem::copy(played / "profile.db", options.DataDir);
        {
            // The inner block closes the store after the commit, before the restarted game opens
            // the same folder.
            engine::Store file(options.DataDir);
            file.Set("v1_3_" + damage.Key, damage.Text);
            file.Commit();
        }
        // Counted beforehand because the earlier cases for the same key have already logged this
        // message; only a rise shows that this run noticed the damage.
        const int logged = Logged("Error loading value with key = v1_3_" + damage.Key);
        Restart(options);
        driver->Start();
        EXPECT_GT(Logged("Error loading value with key = v1_3_" + damage.Key), logged);
        EXPECT_EQ(Shop().BoughtAlredy(Bat), damage.KeepsBat);
        EXPECT_TRUE(Shop().BoughtAlredy(Pistol));
        EXPECT_TRUE(Shop().BoughtAlredy(ItemId::Beanie));
        EXPECT_EQ(HeroWears(ItemId::Beanie), damage.KeepsLoadout);
        // Empty slots hold no weapon, so the instance is tested before its name is read.
        const bool pistolInHand = std::ranges::any_of(Slots(), [](const WeaponSlot& slot) {
            return slot.WeaponInstance && slot.WeaponInstance->WeaponNameInList == WeaponNameList::Glock;
        });
        EXPECT_EQ(pistolInHand, damage.KeepsLoadout);

        const int money = Purse::Money(), stock = Shop().GetBIValue(Rounds);
        Buy(Rounds);
        // Measured as differences, because the profile already holds money and possibly rounds.
        // The price and the stack must change together by exactly one purchase.
        const int paid = money - Purse::Money(), got = Shop().GetBIValue(Rounds) - stock;
        EXPECT_EQ(paid, ShopManager::SalePrice(*Item(Rounds)));
        EXPECT_EQ(got, Item(Rounds)->ShopVariables.PerStackAmount);
        EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount(), stock + got);
        ToggleShop();
        // Restarts on the same folder without copying it again, so this run reads what the game
        // saved after meeting the damage.
        Restart(options);
        driver->Start();
        EXPECT_EQ(Purse::Money(), money - paid);
        EXPECT_EQ(Shop().GetBIValue(Rounds), stock + got);
        EXPECT_TRUE(Shop().BoughtAlredy(Pistol));
    }
}

TEST_F(ShopTest, WhatIsTooDearOrLockedHasNoBuyButton) {
    // One short of the price, then exactly the price further down: at 500, 499 shows no "Buy" and
    // 500 does. The item stays selected while the purse changes, so the button has to follow the
    // purse.
    Purse::SetMoney(ShopManager::SalePrice(*Item(Bat)) - 1);
    Select(Bat);
    EXPECT_FALSE(driver->CanClick("Buy"));
    driver->Click("Get more money");
    EXPECT_EQ(Shop().CurrentItem()->GameItem->Type, ItemsTypes::Money);

    Select(Bat);
    Purse::SetMoney(Purse::Money() + 1);
    driver->Frames(2);
    EXPECT_TRUE(driver->CanClick("Buy"));

    // Gems enough that the missing rank is what holds the item back; "GetVip" must then lead to
    // the very rank the item asks for.
    Purse::SetGems(1000);
    Select(ItemId::Crown);
    EXPECT_FALSE(driver->CanClick("Buy"));
    driver->Click("GetVip");
    EXPECT_EQ(Shop().CurrentItem()->GameItem->ID, ItemId::Vip(Item(ItemId::Crown)->ShopVariables.VipLvl));
}

// The rank beside the offers' buttons is a readout, as the purse is: its medal alone, round and raised, looked like one
// more button, and pressing it did nothing. It names the rank, and follows it.
TEST_F(ShopTest, TheVipRankIsWrittenBesideItsMedal) {
    ToggleShop();
    driver->Frames(2);
    EXPECT_TRUE(driver->Sees("VIP 1"));
    Purse::SetVipLevel(2);
    driver->Frames(2);
    EXPECT_TRUE(driver->Sees("VIP 2"));
    const Ref<Image> medal = driver->Find("VipRank").front()->FindChild("Icon")->Find<Image>();
    EXPECT_EQ(medal->Sprite, Item(ItemId::Vip(2))->ShopVariables.ItemIcon);
}

TEST_F(ShopTest, AKillAtAnyFrameLeavesPriceAndItemTogether) {
    constexpr int Money = 1000, FramesWatched = 4;
    Purse::SetMoney(Money);
    Select(Bat);
    const int price = ShopManager::SalePrice(*Item(Bat));
    const auto folder = [&](int frame) { return dataDir / std::to_string(frame); };
    Gui::Tap(Shop().Links.BuyButton->Position());
    for (int frame = 0; frame < FramesWatched; ++frame) {
        // Copy 0 is taken before any further frame has run, and copy n after n frames. Without the
        // recursive option just the files directly in dataDir are copied, so the folders of
        // earlier frames, which lie in it too, are not nested into later ones.
        std::filesystem::copy(dataDir, folder(frame));
        driver->Frames(1);
    }

    std::set<bool> outcomes;
    for (int frame = 0; frame < FramesWatched; ++frame) {
        EngineOptions options = DefaultOptions();
        options.DataDir = folder(frame);
        Restart(options);
        driver->ToMenu();
        outcomes.insert(Shop().BoughtAlredy(Bat));
        // With a price of 300, a copy may hold 1000 and no bat, or 700 and the bat. Any other pair
        // means that the payment and the item were stored apart.
        EXPECT_EQ(Purse::Money(), Shop().BoughtAlredy(Bat) ? Money - price : Money) << frame;
    }
    // Both outcomes must turn up among the copies; otherwise the frames watched missed the moment
    // of purchase and the check above proved nothing.
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(ShopTest, TheMenuAppliesBonusesAndPacksButEquipsNothing) {
    const int rounds = Shop().GetBIValue(ItemId::Of(AmmoTypes::mm9));
    Restart();
    driver->ToMenu();
    Purse::SetGems(1000);
    driver->Click("Shop");
    for (const int id : std::vector<int>{ItemId::Wallet, ItemId::SmallExperience, ItemId::Vip(2), ItemId::StarterPack})
        Buy(id);
    // Just the gems were set by hand, so the money, experience and rank come from bonuses applied
    // in the menu itself, with no hero in play.
    EXPECT_EQ(Purse::Money(), 1000);
    EXPECT_EQ(Purse::Experience(), 1000);
    EXPECT_EQ(Purse::VipLevel(), 2);
    EXPECT_TRUE(Shop().BoughtAlredy(Pistol));
    // The pistol came with the pack, yet all the loadout's values are still 0: buying in the menu
    // puts nothing into a slot.
    EXPECT_THAT(PlayerStoreProfile::CurrentLoadout->AllValues(), testing::Each(0));

    driver->TapKey(Key::Escape);
    EXPECT_EQ(Camera::Main()->Object().Name, "MenuCamera");
    driver->Start();
    // The 90 rounds bought in the menu reach the ammo carried once play starts, on top of those
    // owned before.
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount(), rounds + 90);
}

TEST_F(ShopTest, ALockedSlotIsBoughtFirstAndKeepsItsWeapon) {
    GetRich();
    Buy(Pistol);
    EXPECT_FALSE(driver->CanClick("Slot1"));
    driver->Click("Slot2");
    driver->Click("Unequip");
    EXPECT_FALSE(Slots()[2].WeaponInstance);

    driver->Click("Equip");
    // Gives the colours of a slot's face and of its icon, so that a locked slot can be told from a
    // free one by either.
    const auto face = [this](const char* slot) {
        const SceneObject& tile = *driver->Find(slot).front();
        return std::pair(tile.Find<Image>()->Color, tile.FindChild("Icon")->Find<Image>()->Color);
    };
    EXPECT_NE(face("Slot5").first, face("Slot2").first) << "a slot that must be bought first does not look free";
    EXPECT_NE(face("Slot5").second, face("Slot2").second) << "nor does its lock";
    driver->Click("Slot5");
    EXPECT_FALSE(Slots()[5].WeaponInstance);
    driver->TapKey(Key::Escape);  // it answers the question, and only that
    EXPECT_FALSE(driver->Sees("Buy slot?"));
    driver->Click("Slot5");
    // Answering "Yes" buys the slot without filling it. It then looks like a free one, and a
    // further click is needed to put the pistol in.
    driver->Click("Yes");
    EXPECT_EQ(face("Slot5"), face("Slot2"));
    driver->Click("Slot5");
    ResumeAfterRestart();
    EXPECT_EQ(Slots()[5].WeaponInstance->WeaponNameInList, WeaponNameList::Glock);
}

/// How many pixels of a chooser's slot, where its picture goes, differ from its face.
int MarkedPixels(const Texture& shot, const SceneObject& tile) {
    const Rect face = tile.Find<RectTransform>()->ScreenRect();
    // Leaves a margin of 14 canvas units on three sides and 48 on the Min.y side. Multiplied by
    // the canvas scale the margins follow the screen size: at a scale of 0.5 they are 7 and 24
    // pixels.
    const Rect picture{face.Min + Vec2(14, 48) * Canvas::Scale(), face.Max - Vec2(14) * Canvas::Scale()};
    // One corner of the area stands for the bare face, so a picture must not reach into that
    // corner.
    const Color plain = Unpack(shot.At(int(picture.Min.x), int(picture.Max.y)));
    int marked = 0;
    for (int x = int(picture.Min.x); x < int(picture.Max.x); ++x) {
        for (int y = int(picture.Min.y); y < int(picture.Max.y); ++y) {
            const Color seen = Unpack(shot.At(x, y));
            // The differences of the three channels are summed: 0.04 in each makes 0.12 and is
            // ignored, 0.06 in each makes 0.18 and counts. This lets slight shading pass.
            if (std::abs(seen.r - plain.r) + std::abs(seen.g - plain.g) + std::abs(seen.b - plain.b) > 0.15f) ++marked;
        }
    }
    return marked;
}

TEST_F(ShopTest, ASlotThatCannotTakeTheItemShowsNoPlaceForItAtEverySize) {
    // A baton goes only into the melee slot or an "any" one (to be bought first), and flight only into an active slot.
    // Every other slot is dimmed and must not offer itself: where its picture goes, an empty one shows nothing.
    struct Tile {
        std::string Name;
        bool TakesIt, Holds;
    };
    // Must be called with the chooser open, since it finds the slots by name. It leaves the screen
    // at 960 by 540, so what follows is played at that size until the next call.
    const auto check = [&](const std::vector<Tile>& tiles) {
        for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
            SCOPED_TRACE(fmt::format("{}x{}", width, height));
            App::SetScreenSize(width, height);
            driver->Frames(2);
            const Texture shot = Graphics::Capture();
            for (const Tile& row : tiles) {
                SCOPED_TRACE(row.Name);
                const SceneObject& tile = *driver->Find(row.Name).front();
                EXPECT_EQ(tile.Find<engine::Button>()->Interactable, row.TakesIt);
                // A slot that already holds something shows its picture even when it cannot take
                // the new item, so only an empty, unsuitable slot has to be blank.
                if (row.TakesIt || row.Holds) {
                    EXPECT_GT(MarkedPixels(shot, tile), 0) << "a slot that a press fills shows its plus or its lock";
                } else {
                    EXPECT_EQ(MarkedPixels(shot, tile), 0) << "a slot that a press does not fill shows no plus";
                }
            }
        }
    };
    GetRich();
    Buy(Bat);  // which opens the chooser
    std::vector<Tile> weaponSlots;
    for (int index = WeaponSet::MeleeSlot; index < std::ssize(Slots()); ++index) {
        const WeaponSlot& slot = Slots()[index];
        weaponSlots.push_back({fmt::format("Slot{}", index),
                               index == WeaponSet::MeleeSlot || slot.WeaponSlotType == WeaponSlotTypes::Universal,
                               bool(slot.WeaponInstance)});
    }
    check(weaponSlots);
    driver->Click("Close");

    Buy(ItemId::Flight);
    driver->Click("Equip");
    std::vector<Tile> powerSlots;
    for (const bool active : {true, false}) {
        for (int index = 0; index < std::ssize(PlayerAbilityManager::Slots(active)); ++index) {
            powerSlots.push_back({fmt::format("{}{}", active ? "Active" : "Passive", index), active,
                                  bool(PlayerAbilityManager::Slots(active)[index])});
        }
    }
    check(powerSlots);
}

TEST_F(ShopTest, ClothesAreTriedOnByTheDummyAndCountOnceOnTheHero) {
    GetRich();
    const float health = Hero().Health.Max;
    Buy(ItemId::Mechanic);
    EXPECT_EQ(Hero().Health.Max, health + 20);

    Select(ItemId::Glacier);
    EXPECT_TRUE(
        Shows(*PreviewManager::Instance()->PreviewDummy->Find<StuffHelper>(), *Item<GameItemSkin>(ItemId::Glacier)));
    EXPECT_TRUE(HeroWears(ItemId::Mechanic));
    // The hero's own sleeves must be gone while the bought clothes cover his arms.
    EXPECT_FALSE(HeroWears(ItemId::OwnClothes(static_cast<int>(SkinSlot::Arms))));

    driver->Click("Buy");
    // Counted from the health before any purchase: the new clothes give 50 in place of the earlier
    // 20. A total of 70 would mean that the old bonus had not been taken off.
    EXPECT_EQ(Hero().Health.Max, health + 50);
    driver->Click("Unequip");
    EXPECT_EQ(Hero().Health.Max, health);
    for (const auto& piece : PlayerManager::Instance()->DefaultStuffHelper->DefaultClotheses)
        EXPECT_TRUE(HeroWears(piece->ID));

    Select(ItemId::WingedHeels);  // seen only through the wings that come with them
    EXPECT_TRUE(Shows(*PreviewManager::Instance()->PreviewDummy->Find<StuffHelper>(),
                      *Item<GameItemSkin>(ItemId::WingedHeels)));
}

TEST_F(ShopTest, WithoutTheHerosOwnOutfitTheDummyTakesTheOneHeWears) {
    PlayerManager& players = *PlayerManager::Instance();
    const Ref<StuffHelper> worn = players.CurrentStuffHelper;
    // With the default figure cleared, loading the room again makes its setup run without one. It
    // must fall back on the figure now in use, and log that once.
    players.DefaultStuffHelper = {};
    Scenes::Unload("ShopRoom");
    driver->Frames(2);
    Scenes::Add("ShopRoom");
    driver->Frames(2);
    EXPECT_EQ(Logged("Default null Assigning null"), 1);
    EXPECT_EQ(players.DefaultStuffHelper, worn);
    const auto& dummy = *PreviewManager::Instance()->PreviewDummy->Find<PreviewStuffHelper>();
    EXPECT_EQ(dummy.DefaultClotheses, worn->DefaultClotheses);
}

TEST_F(ShopTest, AbilitySlotsSurviveARestartAndNotANewGame) {
    GetRich();
    Select(ItemId::Rope);
    driver->Click("Equip");
    driver->Click("Active0");
    EXPECT_TRUE(HeroWears(ItemId::RopeLauncher));
    Buy(ItemId::Flight);
    driver->Click("Equip");
    EXPECT_FALSE(driver->CanClick("Passive0"));
    // Flight takes the slot that the rope was in, so the rope is now unequipped.
    driver->Click("Active0");
    EXPECT_TRUE(Motor().useRope) << "his from the start, out of its slot too";
    EXPECT_TRUE(Motor().ShootRopeButtons.front()->IsOn());

    ResumeAfterRestart();
    EXPECT_TRUE(Motor().UseSuperFly);
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    ResumeAfterRestart();
    EXPECT_FALSE(Motor().UseSuperFly);
    EXPECT_FALSE(PlayerAbilityManager::ActiveAbilities[0]);
    EXPECT_FALSE(Shop().BoughtAlredy(ItemId::Flight));
}

TEST_F(ShopTest, APowerUpRunsItsTimeHoldsInTheShopAndCoolsDownAcrossARestart) {
    GetRich();
    GoToArena();
    Buy(ItemId::Zephyr);
    driver->Click("Equip");
    driver->Wait(10);
    ToggleShop();
    driver->Wait(7);
    // Closing the shop starts the clock of a 60 second power-up, and 7 seconds later 54 are left.
    // Had the 10 seconds in the shop counted too, it would be well under 50.
    EXPECT_EQ(Item<GameItemPowerUp>(ItemId::Zephyr)->RemainingDuration, 54);
    EXPECT_EQ(driver->Find("PowerUpStatus(Clone)").size(), 1u);

    // That makes 59 seconds of play, just inside the 60; the 4 seconds after it go past the end.
    driver->Wait(52);
    EXPECT_FALSE(PlayerManager::Instance()->PlayerIsDefault());
    driver->Wait(4);
    EXPECT_TRUE(PlayerManager::Instance()->PlayerIsDefault());
    EXPECT_TRUE(driver->Find("PowerUpStatus(Clone)").empty());

    // The cool-down lasts 5 minutes. The first restart comes 3 minutes on, too early; the second
    // brings it to 6, and the power-up can be equipped again.
    for (const bool cooled : {false, true}) {
        ResumeAfterRestart(std::chrono::minutes(3));
        Select(ItemId::Zephyr);
        EXPECT_EQ(driver->CanClick("Equip"), cooled);
    }
    EXPECT_EQ(Item<GameItemPowerUp>(ItemId::Zephyr)->RemainingDuration, 60);
}

TEST_F(ShopTest, AnotherHeroNeedsRoomFromWallsAndCarsButNotFromAKerb) {
    GetRich();
    GoToArena();
    Buy(ItemId::Zephyr);
    ToggleShop();
    const auto changer = Item<GameItemPlayerChanger>(ItemId::Zephyr);
    ASSERT_TRUE(changer->CanBeEquiped());
    struct Case {
        int layer;
        float height;
        bool fits;
    };
    for (const auto [layer, height, fits] : {Case{Layer::Terrain, 0.15f, true}, Case{Layer::BigDynamic, 1.5f, false},
                                             Case{Layer::SimpleStaticObject, 3, false}}) {
        // On his left, where the sideways ray looks.
        SceneObject& beside = SceneObject::Create("Beside", Arena + Vec3(-0.9f, 0, 0)).SetLayer(layer);
        // The box's centre is raised by half its height, so it stands on the ground: one 1.5 high
        // reaches from 0 to 1.5.
        beside.Add<BoxCollider>(Vec3(0.2f, height, 3), Vec3(0, height / 2, 0));
        driver->Wait(0.1f);
        EXPECT_EQ(changer->CanBeEquiped(), fits) << layer;
        beside.Destroy();
        driver->Frames(1);
    }
}

TEST_F(ShopTest, TheRoomGlidesAndTurnsWhileTheGameIsPausedAndADragSpinsItForAWhile) {
    ToggleShop();
    driver->Click("Vehicles");
    ASSERT_EQ(Time::Scale(), 0);
    SceneObject& stand = *SceneObject::FindInScene<PreviewRotator>()->RotatableTransforms.front();
    const Quat start = stand.LocalRotation();
    // Measures the angle between the rotations before and after, whichever way the stand turned,
    // so it suits turns well under half a circle.
    const auto turnIn = [&](int frames) {
        const Quat before = stand.LocalRotation();
        driver->Frames(frames);
        return Angle(before, stand.LocalRotation());
    };
    EXPECT_NEAR(turnIn(30), 3, 0.2f);  // a tenth of a degree a frame

    const SceneObject& camera = PreviewManager::Instance()->PreviewCamera->Object();
    const SceneObject& viewpoint =
        *PreviewManager::Instance()->CamPositionsToTransforms.At(PreviewCameraPositions::Garage);
    EXPECT_TRUE(driver->WaitUntil([&] { return Angle(camera.Rotation(), viewpoint.Rotation()) < 1; }, 2));

    const Vec2 middle(640, 300);
    driver->Finger(1, TouchPhase::Began, middle);
    for (int frame = 1; frame <= 5; ++frame) driver->Finger(1, TouchPhase::Held, middle + Vec2(20.f * frame, 0));
    // An idle stand turns 0.1 degrees in a frame, so more than 2 can only come from the drag. A
    // hundred frames after the finger lifts, the idle rate must be back.
    EXPECT_GT(turnIn(1), 2);
    driver->Finger(1, TouchPhase::Ended, middle + Vec2(120, 0));
    driver->Frames(100);
    EXPECT_NEAR(turnIn(1), 0.1f, 0.01f);

    ToggleShop();
    ToggleShop();
    // Opening the shop again puts the stand back where it started; the tolerance allows for the
    // idle turning of a frame or two.
    EXPECT_LT(Angle(stand.LocalRotation(), start), 0.2f);
}

TEST_F(ShopTest, SalesHoldForTheDay) {
    const auto today = Sales();
    EXPECT_EQ(std::ssize(today), SalesManager::Instance()->SalesCount);
    ResumeAfterRestart();
    EXPECT_EQ(Sales(), today);
    ResumeAfterRestart(std::chrono::hours(13));  // past midnight, well short of a day
    EXPECT_NE(Sales(), today);
}

TEST_F(ShopTest, ADrawDatedFarAheadOfTheClockHoldsOnlyForToday) {
    constexpr int64_t Day = TimeManager::TicksPerDay;
    struct Case {
        int64_t daysAhead;
        bool isMended;  // else the sales hold until that day has come
    };
    for (const auto [daysAhead, isMended] : {Case{1, false}, Case{2, true}, Case{10'000'000, true}}) {
        const int mends = Logged("v1_3_SalesUpdateTime lies");
        BaseProfile::StoreValue(OrderedMap<int, int>(), "CurrentSales");  // a day with no sales
        BaseProfile::StoreValue(TimeManager::Today() + daysAhead * Day, "SalesUpdateTime");
        ResumeAfterRestart();
        EXPECT_TRUE(Sales().empty()) << daysAhead;
        EXPECT_EQ(Logged("v1_3_SalesUpdateTime lies"), mends + (isMended ? 1 : 0)) << daysAhead;
        // A day later, a date stored 1 day ahead has become today, so its empty draw still holds.
        // A mended date was set to the day before, so it has run out and a full set of sales is
        // drawn.
        ResumeAfterRestart(std::chrono::hours(24));
        EXPECT_EQ(std::ssize(Sales()), isMended ? SalesManager::Instance()->SalesCount : 0) << daysAhead;
    }
}

TEST_F(ShopTest, ACoolDownStartedFarAheadOfTheClockIsOneCoolDownFromNow) {
    constexpr int64_t Second = TimeManager::TicksPerSecond;
    GetRich();
    Buy(ItemId::Zephyr);  // which cools down for 5 minutes
    const auto zephyr = Item<GameItemPowerUp>(ItemId::Zephyr);
    struct Case {
        int64_t start;
        int remaining;
    };
    const int64_t now = TimeManager::Now();
    // A start 200 seconds ahead is believed: 200 plus the 300 of the cool-down leaves 500. One 301
    // ahead is more than a whole cool-down away and is taken as now, leaving 300. INT64_MAX also
    // shows that the sum does not overflow.
    for (const auto [start, remaining] :
         {Case{now + 200 * Second, 500}, Case{now + 301 * Second, 300}, Case{INT64_MAX, 300}}) {
        BaseProfile::StoreValue(start, fmt::format("cdStart{}", ItemId::Zephyr));
        BaseProfile::StoreValue(0, fmt::format("duration{}", ItemId::Zephyr));
        zephyr->UpdateItem();  // as selecting it in the shop does
        EXPECT_NEAR(zephyr->RemainingCooldawn, remaining, 2) << start;
        EXPECT_FALSE(zephyr->CanBeEquiped()) << start;
    }
    // One message for each of the two starts that were not believed.
    EXPECT_EQ(Logged("v1_3_cdStart"), 2);
}

TEST_F(ShopTest, ADrawEndsWhenTooFewItemsAreLeftAndPricesAreTruncated) {
    for (const auto& [id, item] : ItemsManager::Instance()->Items) item->ShopVariables.price = 0;
    Item(Bat)->ShopVariables.price = Item(Pistol)->ShopVariables.price = 15;
    // With the other prices at 0 and the pistol already owned, the bat is the one item left to
    // draw. Clearing the update time makes a new draw due when Init runs.
    Shop().Give(Item(Pistol));
    BaseProfile::ClearValue("SalesUpdateTime");
    SalesManager& sales = SceneObject::Create("Sales").Add<SalesManager>();
    sales.SalesValues = {10};
    sales.Init();
    EXPECT_THAT(Sales(), testing::ElementsAre(testing::Pair(Bat, 10)));
    // 10 per cent off 15 is 13.5, which is cut to 13 and not rounded up.
    EXPECT_EQ(ShopManager::SalePrice(*Item(Bat)), 13);
}

TEST_F(ShopTest, HighlightsLeadToTheWantedItem) {
    GetRich();
    UIHighlightsManager& highlights = *UIHighlightsManager::Instance;
    highlights.SetTargetItem(Item(ItemId::Of(WeaponNameList::Minigun)));
    ToggleShop();
    EXPECT_FALSE(driver->CanClick("Melee"));
    driver->Click("Bank");
    for (int press = 0; press < 2; ++press) {
        driver->Frames(3);
        // The position is read again for each press because the highlight moves on as it is
        // followed. From "Bank" it takes two presses until the one on the buy button appears.
        Gui::Tap(highlights.m_DinamicHighLights->Position());
    }
    driver->Frames(3);
    EXPECT_TRUE(highlights.m_BuyShopButton->IsOnInHierarchy());
}

TEST_F(ShopTest, UpgradePointsAreSpentFromTheHud) {
    const float health = Hero().Health.Max;
    Purse::SetUpgradePoints(2);
    driver->TapKey(Key::U);
    driver->Click("Raise Health");
    EXPECT_FALSE(driver->CanClick("Raise Health")) << "the second step needs a higher level, and looks it";
    EXPECT_EQ(Hero().Health.Max, health + 40);
    EXPECT_EQ(Purse::UpgradePoints(), 1);
    // One point is left and Stamina can still be raised, so it is not for want of a point that
    // Health cannot.
    EXPECT_TRUE(driver->CanClick("Raise Stamina"));
    Purse::SetUpgradePoints(0);
    driver->Frames(2);
    EXPECT_FALSE(driver->CanClick("Raise Stamina")) << "without a point";
    driver->TapKey(Key::Escape);
    EXPECT_GT(Time::Scale(), 0);
}

// U closes the upgrades as M closes the map and Tab the weapons; over the shop, it goes back to the shop, as Escape
// does.
TEST_F(ShopTest, TheUpgradesCloseWithTheirOwnKeyAsWithEscape) {
    Purse::SetUpgradePoints(1);
    for (const Key key : {Key::U, Key::Escape}) {
        SCOPED_TRACE(key == Key::U ? "U" : "Escape");
        driver->TapKey(Key::U);
        ASSERT_TRUE(driver->Sees("UPGRADES"));
        driver->TapKey(key);
        EXPECT_FALSE(driver->Sees("UPGRADES"));
        EXPECT_GT(Time::Scale(), 0);

        driver->TapKey(Key::B);
        driver->Click("Upgrades");
        ASSERT_TRUE(driver->Sees("UPGRADES"));
        // Here the upgrades lie over the shop, so the key must close just the upper of the two.
        // Time runs again only after B has closed the shop as well.
        driver->TapKey(key);
        EXPECT_FALSE(driver->Sees("UPGRADES"));
        EXPECT_TRUE(ShopManager::IsOpen());
        driver->TapKey(Key::B);
        EXPECT_GT(Time::Scale(), 0);
    }
}

}  // namespace
}  // namespace game
