#pragma once

#include "content/screens/Theme.h"
#include "ui/map/MarkForMiniMap.h"

namespace game::content {

struct MapMarkLook {
    std::string_view Icon;  ///< of the common set, shown on a badge; without one the mark is a dot
    engine::Color Color;
    float Size = 30;       ///< metres on the corner view, which is 240 across
    int SortLayer = 1;     ///< 0 to 10
    float ArrowRange = 0;  ///< beyond the corner view and within this, it shows as an arrow on the rim
    bool Pulses = false;
};

// Where his mission sends him lies over the other marks, his own too, so that it is never hidden under him. His mark
// lies over the rest and is as large as the largest, so that he is found at a glance; a mission's flag lies over the
// waypoint and the places, and those that it may cover pulse round their edges. His mark shows on the full map alone,
// and its picture is its own. A full-map icon grows with the view, so zooming in brings two marks apart only as far as
// their sizes here leave room: his and the objective's, 40 m apart, stand clear of each other at the closest zoom.
namespace MapMarks {
inline constexpr MapMarkLook Hero{{}, engine::Color::White, 30, 9, 0, true};
inline constexpr MapMarkLook QuestStart{"flag", Theme::Accent, 30, 8, 260};
inline constexpr MapMarkLook QuestTarget{"star", Theme::Accent, 30, 10, Infinity, true};
inline constexpr MapMarkLook Waypoint{"pin", Theme::Gem, 30, 6, Infinity, true};
}  // namespace MapMarks

/// Shows the object on the map while it is on. Works in templates too.
MarkForMiniMap& AddMapMark(SceneObject& object, const MapMarkLook& look);
void Dress(MarkForMiniMap& mark, const MapMarkLook& look);

/// An icon of the common set, dark on a white disc that a colour can tint.
TexturePtr Badge(std::string_view icon);

}  // namespace game::content
