#include "core/session/GameplayUtils.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"

namespace game::GameplayUtils {
namespace {

PerRun<float> currentTimeScale{1.f};

}  // namespace

bool OnPause() {
    return Time::Scale() == 0;
}

void PauseGame() {
    if (Time::Scale() > 0) currentTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager::Instance().SetGameSoundMuted(true);
    // TODO(player): Prefs::SetInt("Money", PlayerInfoManager::Money())
}

void ResumeGame() {
    SoundManager::Instance().SetGameSoundMuted(false);
    Time::SetScale(currentTimeScale);
}

}  // namespace game::GameplayUtils
