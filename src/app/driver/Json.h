#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

/// Just enough JSON for what the driver prints. Lists and objects are made of values that are JSON text already.
namespace game::app::Json {

using Fields = std::vector<std::pair<std::string, std::string>>;

std::string Text(std::string_view text);
std::string Number(double value);
std::string Position(engine::Vec3 position);
std::string List(const std::vector<std::string>& values);
std::string Object(const Fields& fields);

}  // namespace game::app::Json
