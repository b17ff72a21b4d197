#pragma once

#include "core/Game.h"
#include "core/util/OrderedMap.h"

namespace game {

/// The members' names are keys of the profile.
enum class QwestProfileList { QwestStatus, QwestArrow };

namespace QwestProfile {

/// A quest whose name is in it is completed, whatever the value.
using Status = OrderedMap<std::string, bool>;

Status QwestStatus();
void SetQwestStatus(const Status& status);
bool QwestArrow();
void SetQwestArrow(bool shown);

}  // namespace QwestProfile

/// The setting that shows or hides the marked quest's screen mark.
class QwestArrowToggle : public Component {
public:
    void Toggle(bool isChecked);
};

}  // namespace game
