#pragma once

#include "app/driver/Driver.h"

namespace game::app::bench {

/// A drive through every district in the densest traffic, seen from where the camera rides behind a car. It takes the
/// camera over.
class CityDrive {
public:
    explicit CityDrive(Driver& game);
    ~CityDrive();

    /// Plays so many frames further; false once the route has ended.
    bool Advance(int frames);

private:
    /// In the right-hand lane, so many metres from the start.
    Vec3 PointAt(float metres) const;

    Driver& driver;
    std::vector<Vec3> route;
    float length = 0;
    float travelled = 0;
};

}  // namespace game::app::bench
