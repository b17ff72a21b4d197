#pragma once

#include "app/driver/Driver.h"

namespace game {
class BaseNPC;
class DrivableVehicle;
}  // namespace game

namespace game::app::bench {

/// A five-star fight at a crossing, in a freshly loaded city. The hero cannot die and fires without pause, grenades
/// burst round him, and whoever or whatever is lost is replaced.
class Brawl : public Tracked {
public:
    Brawl(Driver& game, int characters);
    ~Brawl();

    void PlayFrame();

private:
    void CallFighter(Ref<BaseNPC>& place, size_t index);
    void CallVehicle();
    void Blast();
    /// On one of the four streets, between these distances from the middle.
    Vec3 PlaceInStreet(float nearest, float farthest);

    Driver& driver;
    std::vector<Ref<BaseNPC>> fighters;
    std::vector<Ref<DrivableVehicle>> vehicles;
    RandomSource dice{1};
    int frame = 0;
};

}  // namespace game::app::bench
