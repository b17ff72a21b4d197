#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

namespace game {

/// Converts the progress of an older version of the game, once: the profile starts afresh, with the old money and
/// experience exchanged and the old weapons refunded.
class SyncStoredData : public Component {
public:
    bool work = false;
    std::string VersionKey;  ///< marks a profile as being of this version
    float MoneyExchangeRate = 1;
    float ExpExchangeRate = 1;
    Ref<Text> debug;         ///< gets the report
    Ref<SceneObject> Panel;  ///< shows it for a few seconds

private:
    void OnStart() override;
    void ConvertProgress();
    void Report(std::string text);
};

}  // namespace game
