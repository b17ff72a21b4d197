#pragma once

#include "content/city/model/CityDraft.h"

// Small things that many places share. Each stands on `foot`.

namespace game::content {

void AddTree(CityDraft& city, Vec3 foot, float height, Dice& dice);
void AddPine(CityDraft& city, Vec3 foot, float height, Dice& dice);
void AddPalm(CityDraft& city, Vec3 foot, Dice& dice);
void AddFlowerBed(Site& site, Vec3 foot, Vec2 size, Dice& dice);
/// On the site's origin.
void AddParasol(Site& site, Color color);
void AddCafeTable(CityDraft& city, Vec3 foot, Dice& dice, bool hasParasol);
void AddCrates(Site& site, Vec3 foot, Color color);
/// A shipping container that lies along the site's z.
void AddContainer(Site& site, Vec3 foot, Color color, Dice& dice);
inline constexpr Vec3 ContainerSize{2.6f, 2.7f, 9};
void AddFloodlight(Site& site, Vec3 foot);
/// A painted pad with its letter and its lights.
void AddLandingPad(CityDraft& city, const Spot& spot, float radius);

/// A fixture that can be knocked over: its mesh and its box stand on the origin and face +z.
struct PropModel {
    std::string Name;
    MeshPtr Mesh;
    Vec3 Size;
    int Mass = 0;  ///< kg
};
PropModel ModelProp(FixtureKind kind);

}  // namespace game::content
