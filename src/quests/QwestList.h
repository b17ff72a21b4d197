#pragma once

#include "core/stored/Boxed.h"

namespace game {

class Qwest;

/// The text that holds all quests, with their tasks and the links between them.
namespace QwestList {

std::string Write(const std::vector<Qwest*>& qwests);
/// The quests and tasks are made in `owner`. A quest that could not be played is logged and left out. Throws
/// `StoredValueError` for a text that does not parse.
std::vector<Qwest*> Read(std::string_view text, ObjectArena& owner);

}  // namespace QwestList
}  // namespace game
