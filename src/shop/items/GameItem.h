#pragma once

#include <variant>

#include "core/Game.h"
#include "shop/preview/PreviewVariables.h"
#include "weapons/WeaponKinds.h"

namespace engine {
class Texture;
}

namespace game {

class GameItem;

enum class ItemsTypes {
    None = -1,
    Weapon,
    PatronContainer,
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money
};
enum class BonusTypes { VIP, Money, WeaponSlot, EXP };

struct ShopVariables {
    bool isDivision = false;  ///< a category, whose children are its items
    bool HideInShop = false;
    int price = 0;
    bool gemPrice = false;      ///< also selects the store that records the item
    bool InstantEquip = false;  ///< applied the moment it is given; it never has an equip button
    std::string Name;
    std::shared_ptr<const Texture> ItemIcon;
    int MaxAmount = 1;       ///< 1: owned once; 0: no limit; else the amount owned must stay below it
    int PerStackAmount = 1;  ///< added by each purchase or gift
    std::string Description;
    int playerLvl = 1;  ///< needed for the first purchase, as is the next
    int VipLvl = 0;
};

/// What an item is looked up by: `{AmmoTypes::mm9}`, `{BonusTypes::VIP, 2}`, `{someTemplate}`.
using ItemKey = std::vector<std::variant<Template, AmmoTypes, BonusTypes, int, const std::vector<Ref<GameItem>>*>>;

/// Anything that the player can own. Each is on its own object below the `ItemsManager`.
class GameItem : public Component {
public:
    int ID = 0;  ///< stored in profiles; 0 means "no item"
    ItemsTypes Type = ItemsTypes::None;
    game::ShopVariables ShopVariables;
    game::PreviewVariables PreviewVariables;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    /// Once, as the catalogue is assembled.
    virtual void Init() {}
    /// The shop has selected it.
    virtual void UpdateItem() {}
    /// After every purchase or gift.
    virtual void OnBuy() {}
    virtual bool SameParametrWithOther(const ItemKey&) const { return false; }

protected:
    template <class T>
    static bool KeyHas(const ItemKey& key, size_t index, const T& value) {
        const T* argument = index < key.size() ? std::get_if<T>(&key[index]) : nullptr;
        return argument && *argument == value;
    }
};

}  // namespace game
