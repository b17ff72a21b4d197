#pragma once

#include "world/roads/RoadPoint.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

class ObjectArena;

/// Linked road points and their text form. Copies share the points, which live as long as any copy does.
class RoadGraph {
public:
    RoadGraph();

    /// Throws StoredValueError when the text is not an array of linked road points.
    static RoadGraph FromText(std::string_view text);
    std::string ToText() const;

    RoadPoint* Add(const RoadPoint& point);
    const std::vector<RoadPoint*>& Points() const { return points; }

private:
    std::shared_ptr<ObjectArena> owner;
    std::vector<RoadPoint*> points;
};

}  // namespace game
