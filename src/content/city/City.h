#pragma once

#include "content/city/plan/CityPlan.h"
#include "engine/render/Texture.h"

namespace game::content {

/// Adds the island to the scene, under one object named "City": its meshes and colliders, the sea and its trigger, the
/// navigation mesh, the loose props and an empty object for each landmark. What is slow to make is made once per run.
SceneObject& BuildCity();

/// The stored texts of the two graphs; `RoadGraph::FromText` reads them.
const std::string& RoadGraphText();
const std::string& SidewalkGraphText();

/// The island from above, north up. It shows the whole `CityPlan::WorldSize` square round the origin.
TexturePtr CityMapPicture();

}  // namespace game::content
