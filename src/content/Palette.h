/*
 * Gives the world's colours names as compile-time constants, each written as 0xRRGGBB. They are
 * grouped by use, from muted walls and ground to the strong colours that have to stand out against
 * them. Being inline, each has one definition however many files include it, so a change here
 * reaches everything built from that name.
 */
#pragma once

#include "engine/math/Color.h"

/// Every colour of the world. The city is warm and muted; saturated colour is kept for what matters.
namespace game::content::Palette {

using engine::Color;

// Neutrals. Pure white burns out in the sun and pure black shows no shape.
inline constexpr Color White = Color::Hex(0xf2efe8);
// From here to Black blue is the strongest channel, so the greys lean cool while White leans warm.
inline constexpr Color LightGrey = Color::Hex(0xc4c6c8);
inline constexpr Color Grey = Color::Hex(0x8b8f96);
inline constexpr Color DarkGrey = Color::Hex(0x4d515a);
inline constexpr Color Black = Color::Hex(0x24262d);

// Walls and roofs.
inline constexpr Color Limestone = Color::Hex(0xe3d3b4);
inline constexpr Color Sandstone = Color::Hex(0xd2ad7f);
inline constexpr Color Brick = Color::Hex(0xb0604a);
inline constexpr Color DarkBrick = Color::Hex(0x80493e);
inline constexpr Color Terracotta = Color::Hex(0xc97650);
inline constexpr Color Concrete = Color::Hex(0xb5b0a6);
inline constexpr Color Cream = Color::Hex(0xf0e3c4);
inline constexpr Color Ochre = Color::Hex(0xdfb666);
inline constexpr Color Rose = Color::Hex(0xd9a08f);
inline constexpr Color Sage = Color::Hex(0xa4b79a);
inline constexpr Color PowderBlue = Color::Hex(0xa3bccb);
inline constexpr Color Slate = Color::Hex(0x5c6878);
inline constexpr Color RoofFelt = Color::Hex(0x77736f);
inline constexpr Color RoofTile = Color::Hex(0xa9513c);
inline constexpr Color Verdigris = Color::Hex(0x66a394);
inline constexpr Color Glass = Color::Hex(0x5586a8);
inline constexpr Color TealGlass = Color::Hex(0x4b8f98);
// About half of Glass in each channel, which keeps the same blue cast.
inline constexpr Color DarkGlass = Color::Hex(0x2b4258);

// Ground, plants and water.
inline constexpr Color Asphalt = Color::Hex(0x595b64);
inline constexpr Color Pavement = Color::Hex(0xbfb5a4);
// Lighter than both Asphalt and Pavement in every channel, so the edge between them shows.
inline constexpr Color Kerb = Color::Hex(0xd3cec2);
inline constexpr Color RoadWhite = Color::Hex(0xe6e3d8);
inline constexpr Color RoadYellow = Color::Hex(0xe5b840);
inline constexpr Color Grass = Color::Hex(0x76a84c);
inline constexpr Color Leaf = Color::Hex(0x55963f);
// Darker than Leaf in red and green but with more blue, 0x4a against 0x3f, so the shade turns
// cooler as well as deeper.
inline constexpr Color DarkLeaf = Color::Hex(0x37744a);
inline constexpr Color LightLeaf = Color::Hex(0x95bf4e);
inline constexpr Color Blossom = Color::Hex(0xeeaabb);
inline constexpr Color Bark = Color::Hex(0x6e5039);
inline constexpr Color Earth = Color::Hex(0x94744f);
inline constexpr Color Sand = Color::Hex(0xe2cc98);
inline constexpr Color Rock = Color::Hex(0x8c867e);
inline constexpr Color Sea = Color::Hex(0x1c6f9c);
// Brighter than Sea in every channel, with green almost level with blue, which makes it turquoise.
inline constexpr Color Shallows = Color::Hex(0x3cb4b8);

// Made things.
inline constexpr Color Wood = Color::Hex(0xa97b4b);
inline constexpr Color Steel = Color::Hex(0x9aa5b1);
inline constexpr Color Iron = Color::Hex(0x3c4450);
inline constexpr Color Chrome = Color::Hex(0xd5dce3);
inline constexpr Color Rust = Color::Hex(0x9a5634);
inline constexpr Color Rubber = Color::Hex(0x2a2a2f);
inline constexpr Color Leather = Color::Hex(0x5e3d2a);
inline constexpr Color Denim = Color::Hex(0x46618c);
inline constexpr Color Navy = Color::Hex(0x25355e);
inline constexpr Color Olive = Color::Hex(0x66703f);
inline constexpr Color Khaki = Color::Hex(0xb3a374);

// People.
inline constexpr Color Skins[] = {Color::Hex(0xf2cba8), Color::Hex(0xdfab80), Color::Hex(0xbf8758),
                                  Color::Hex(0x93613d), Color::Hex(0x66422b)};
// Runs from dark to blond with grey last, where Skins runs from light to dark. The size comes from
// the list, so code that picks by index should use std::size; inserting a colour shifts the later
// ones.
inline constexpr Color Hairs[] = {Color::Hex(0x2a2321), Color::Hex(0x55382a), Color::Hex(0x9c4f26),
                                  Color::Hex(0xd9b665), Color::Hex(0xb9b6b2)};

// What matters: the hero, vehicles, markers, pick-ups.
inline constexpr Color Red = Color::Hex(0xe0362f);
// Strength shows in the gap between the channels: here 0xf7 - 0x2a = 205, against 0xc9 - 0x50 =
// 121 for Terracotta.
inline constexpr Color Orange = Color::Hex(0xf7822a);
inline constexpr Color Yellow = Color::Hex(0xf9cb2d);
inline constexpr Color Gold = Color::Hex(0xeab038);
inline constexpr Color Green = Color::Hex(0x39bd5b);
inline constexpr Color Teal = Color::Hex(0x12aca6);
inline constexpr Color Cyan = Color::Hex(0x46d6f5);
inline constexpr Color Blue = Color::Hex(0x2b6fe0);
inline constexpr Color Violet = Color::Hex(0x8a4be0);
inline constexpr Color Pink = Color::Hex(0xf2559b);

// Lights and effects.
inline constexpr Color WindowLight = Color::Hex(0xffcf80);
// Blue leads here, where red leads in WindowLight, so the two kinds of window can be told apart.
inline constexpr Color CoolWindowLight = Color::Hex(0xb8dcf5);
inline constexpr Color LampLight = Color::Hex(0xffdfa3);
inline constexpr Color Headlight = Color::Hex(0xfff6dc);
inline constexpr Color Taillight = Color::Hex(0xff2a1e);
inline constexpr Color Flash = Color::Hex(0xfff2c0);
inline constexpr Color Flame = Color::Hex(0xffa226);
// Flash, Flame and Ember fall in green from 0xf2 through 0xa2 to 0x45, as a fire reddens while it
// cools.
inline constexpr Color Ember = Color::Hex(0xe8451a);
inline constexpr Color Smoke = Color::Hex(0xb4b4b8);
inline constexpr Color Soot = Color::Hex(0x35333a);
inline constexpr Color Dust = Color::Hex(0xcdbfa6);
inline constexpr Color Blood = Color::Hex(0xa8151c);
inline constexpr Color Spray = Color::Hex(0xe6f5fb);

}  // namespace game::content::Palette
