#pragma once

// What the files of this folder share.

#include "content/catalogue/ItemIds.h"
#include "content/screens/Ui.h"
#include "engine/render/Mesh.h"
#include "player/stats/StatView.h"
#include "shop/items/GameItem.h"

namespace game {
class GameItemClothes;
class PreviewManager;
class ShopManager;
}  // namespace game

namespace game::content {

struct Price {
    int Amount = 0;
    bool InGems = false;
    int Level = 1;  ///< the hero's, for the first purchase
    int Vip = 0;
};
constexpr Price Coins(int amount, int level = 1, int vip = 0) {
    return {amount, false, level, vip};
}
constexpr Price Gems(int amount, int level = 1, int vip = 0) {
    return {amount, true, level, vip};
}

struct Listing {
    int Id;
    std::string Name;
    Price Cost;
    std::string Description;
};

void Describe(GameItem& item, ItemsTypes kind, const Listing& listing, TexturePtr icon);

template <class T>
T& AddItem(SceneObject& category, ItemsTypes kind, const Listing& listing, TexturePtr icon) {
    T& item = category.AddChild(listing.Name).Add<T>();
    Describe(item, kind, listing, std::move(icon));
    return item;
}

SceneObject& AddCategory(SceneObject& catalogue, int id, ItemsTypes kind, std::string name, std::string_view icon);
/// One that was added earlier; throws if there is none.
Ref<GameItem> FindItem(const SceneObject& catalogue, int id);
/// The model stands on the room's pedestal, scaled to fit.
PreviewVariables OnCounter(const std::string& name, MeshPtr mesh, float yaw = 0);
/// Seen from the front, a little from above and from one side.
TexturePtr PaintFrontView(const Mesh& mesh, float yaw = 25);

// In the order of the shop's list; later ones name items of earlier ones.
void AddArms(SceneObject& catalogue);
void AddWardrobe(SceneObject& catalogue);
void AddPowers(SceneObject& catalogue);
void AddVehicles(SceneObject& catalogue);
void AddBonuses(SceneObject& catalogue);

void AddAccessories(SceneObject& category);
void AddPowerUps(SceneObject& category);
std::vector<Ref<GameItemClothes>> OwnClothes(const SceneObject& catalogue);

/// The full-screen panel "Shop" with an entry for every listed item of the catalogue.
Ui::Sheet BuildShopScreen(ShopManager& shop, const SceneObject& catalogue);
/// The card that describes the selected item.
void AddInfoPanels(ShopManager& shop, SceneObject& card);
void AddChoosers(ShopManager& shop, SceneObject& screen);
/// The dialog "Upgrades".
Ui::Sheet BuildUpgrades(bool inMenu);
StatIconList StatIcons();

PreviewManager& BuildShopRoom();

}  // namespace game::content
