#pragma once

#include "engine/math/Color.h"

/// The look of every screen: night-blue glass, white lettering, and amber for the one thing to press.
/// Sizes are units of the 1920x1080 layout.
namespace game::content::Theme {

using engine::Color;

inline constexpr Color Ink = Color::Hex(0x0b1226);  ///< outlines, and lettering on amber
inline constexpr Color Backdrop = Ink.WithAlpha(0.72f);
inline constexpr Color Glass = Ink.WithAlpha(0.58f);  ///< under what stands on the 3D picture
/// Under words and figures that stand on the 3D picture: solid enough that a lit sign or a bright sky behind them
/// does not come through.
inline constexpr Color Plate = Ink.WithAlpha(0.88f);
inline constexpr Color Panel = Color::Hex(0x1b2a4d);
inline constexpr Color Raised = Color::Hex(0x2e4475);  ///< a tile or a plain button on a panel
inline constexpr Color Well = Color::Hex(0x101a33);    ///< a track or a list sunk into a panel
inline constexpr Color Rim = Color::White.WithAlpha(0.16f);
inline constexpr Color Locked = Color::Hex(0x383060);  ///< a tile that is pressed to buy it with gems, under a gem lock

/// Whatever cannot be pressed, button, tile or switch: grey all through, so that no colour of its own still asks to be
/// pressed, and dimmed.
inline constexpr float DisabledGrey = 1, DisabledAlpha = 0.5f;

inline constexpr Color Lettering = Color::Hex(0xf6f8ff);
inline constexpr Color Muted = Color::Hex(0xa3b4d9);

inline constexpr Color Accent = Color::Hex(0xffbe2e);
inline constexpr Color Sky = Color::Hex(0x35b4f5);
inline constexpr Color Good = Color::Hex(0x35c46c);
inline constexpr Color Danger = Color::Hex(0xf04a4a);
inline constexpr Color Gem = Color::Hex(0xc77dff);

inline constexpr float Margin = 32;  ///< from the edge of the screen or of a panel
inline constexpr float Gap = 18;
inline constexpr float PanelRadius = 30;
inline constexpr float ButtonRadius = 20;
inline constexpr float ButtonHeight = 92;

}  // namespace game::content::Theme
