/*
 * Translates outfit and weapon slots to the string keys of the loadout's maps and back, and moves
 * the current loadout to and from the profile. SlotKeys serves both directions for skins, while
 * weapon keys are a prefix and an index. LoadLoadout fills CurrentLoadout, which the other code
 * changes in place and then writes back with SaveLoadout.
 */
#include "shop/equipment/Loadout.h"

#include <charconv>

#include "core/profile/BaseProfile.h"

namespace game {
namespace {

constexpr const char* LoadoutKey = "Loadout";
constexpr std::string_view WeaponSlotPrefix = "WeaponSlot";

struct SlotKey {
    SkinSlot Slot;
    // These names end up in the stored loadout. If one is changed, SkinIn no longer finds the id
    // saved under the old name and reads the slot as empty.
    std::string_view Key;
};

using enum SkinSlot;
// clang-format off
constexpr SlotKey SlotKeys[] = {
    {Head, "HeadID"}, {Face, "FaceID"}, {Body, "BodyID"}, {Arms, "ArmsID"}, {Forearms, "ForearmsID"}, {Hands, "HandsID"},
    {Thighs, "UpperLegsID"}, {Shins, "LowerLegsID"}, {Foots, "FootsID"},
    {Hat, "HatID"}, {Glass, "GlassID"}, {Mask, "MaskID"},
    {LeftBracelet, "LeftBraceletID"}, {RightBracelet, "RightBraceletID"}, {LeftHuckle, "LeftHuckleID"}, {RightHuckle, "RightHuckleID"},
    {LeftPalm, "LeftPalmID"}, {RightPalm, "RightPalmID"}, {LeftToe, "LeftToeID"}, {RightToe, "RightToeID"},
    {ExternalBody, "ExternalBodyID"}, {ExternalForearms, "ExternalForearmsID"}, {ExternalFoots, "ExternalFootsID"},
};
// clang-format on

}  // namespace

Loadout::Loadout() {
    for (const SlotKey& slot : SlotKeys) Skin.Append(std::string(slot.Key));
}

std::string Loadout::KeyFromWeaponSlot(int slotIndex) {
    return fmt::format("{}{}", WeaponSlotPrefix, slotIndex);
}

int Loadout::WeaponSlotFromKey(std::string_view key) {
    // Stays -1 if the prefix is missing or no number follows it, as from_chars leaves its output
    // alone on failure. "WeaponSlot3" gives 3, "HeadID" and "WeaponSlot" give -1.
    int index = -1;
    if (key.starts_with(WeaponSlotPrefix))
        std::from_chars(key.data() + WeaponSlotPrefix.size(), key.data() + key.size(), index);
    return index;
}

std::string Loadout::KeyFromSkinSlot(SkinSlot slot) {
    // The result is used without a check for the end, so every SkinSlot must have its row in
    // SlotKeys, a newly added one too.
    return std::string(std::ranges::find(SlotKeys, slot, &SlotKey::Slot)->Key);
}

std::optional<SkinSlot> Loadout::SkinSlotFromKey(std::string_view key) {
    const auto found = std::ranges::find(SlotKeys, key, &SlotKey::Key);
    return found == std::end(SlotKeys) ? std::nullopt : std::optional(found->Slot);
}

int Loadout::SkinIn(SkinSlot slot) const {
    const int* id = Skin.Find(KeyFromSkinSlot(slot));
    return id ? *id : 0;
}

void Loadout::PutSkin(const std::vector<SkinSlot>& slots, int id) {
    // An item over several slots is written under each of them: id 7 on Body and Arms appears
    // twice in the map, which is why GetEquipedSkinIDs drops repeats.
    for (const SkinSlot slot : slots) Skin[KeyFromSkinSlot(slot)] = id;
}

std::vector<int> Loadout::AllValues() const {
    std::vector<int> ids;
    for (const auto& [key, id] : Skin) ids.push_back(id);
    for (const auto& [key, id] : Weapons) ids.push_back(id);
    return ids;
}

std::vector<int> Loadout::GetEquipedSkinIDs() const {
    std::vector<int> ids;
    for (const auto& [key, id] : Skin) {
        if (id != 0 && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

void PlayerStoreProfile::SaveLoadout() {
    BaseProfile::StoreValue(*CurrentLoadout, LoadoutKey);
}

void PlayerStoreProfile::LoadLoadout() {
    std::optional<Loadout> stored;
    try {
        stored = BaseProfile::ResolveValueWitoutDefault<std::optional<Loadout>>(LoadoutKey);
    } catch (const std::exception& error) {
        // Other errors go on to the caller, so that they don't pass for an empty loadout that the
        // next save would write over the real one.
        if (!BaseProfile::IsConversionError(error)) throw;
        BaseProfile::LogUnreadable(LoadoutKey);  // another kind of value is as good as a damaged one
    }
    if (!stored) Log::Warning("Cant find saved loadout. Creating new one.");
    CurrentLoadout = stored.value_or(Loadout());
    // A stored list may have another length: two entries are padded with a 0 to three, and a
    // longer list is cut.
    CurrentLoadout->ActiveSuperpowers.resize(Loadout::ActiveSlotCount);
    CurrentLoadout->PasiveSuperpowers.resize(Loadout::PasiveSlotCount);
}

void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(LoadoutKey);
}

bool PlayerStoreProfile::GetOldWeapon(const std::string& weaponName) {
    return BaseProfile::ResolveValue(weaponName, false);
}

}  // namespace game
