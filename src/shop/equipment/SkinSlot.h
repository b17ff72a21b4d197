#pragma once

namespace game {

/// The places of an outfit. Those below `Hat` are parts of the body's skin; the rest are placeholders on its bones.
// clang-format off
enum class SkinSlot {
    Head, Face, Body, Arms, Forearms, Hands, Thighs, Shins, Foots, ExternalBody, ExternalFoots, ExternalForearms,
    Hat = 100, Glass, Mask, LeftBracelet, RightBracelet, LeftHuckle, RightHuckle, LeftPalm, RightPalm, LeftToe, RightToe,
};
// clang-format on

}  // namespace game
