/*
 * Keeps quest completion and the arrow setting in the profile, each under its enumerator's name,
 * and falls back on an empty map and a shown arrow.
 */
#include "quests/QwestProfile.h"

#include "core/profile/BaseProfile.h"
#include "quests/GameEventManager.h"

namespace game {

QwestProfile::Status QwestProfile::QwestStatus() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestStatus), Status());
}

void QwestProfile::SetQwestStatus(const Status& status) {
    // Replaces the whole map, so to add one quest a caller reads the map, changes it and stores it
    // again.
    BaseProfile::StoreValue(status, EnumName(QwestProfileList::QwestStatus));
}

bool QwestProfile::QwestArrow() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestArrow), true);
}

void QwestProfile::SetQwestArrow(bool shown) {
    BaseProfile::StoreValue(shown, EnumName(QwestProfileList::QwestArrow));
}

void QwestArrowToggle::Toggle(bool isChecked) {
    QwestProfile::SetQwestArrow(isChecked);
    // The choice is already stored by now, so it holds even while there is no quest engine to
    // refresh.
    if (const auto manager = GameEventManager::Instance()) manager->RefreshQwestArrow();
}

}  // namespace game
