#include "services/ads/Data_Pendrax.h"

#include "player/progress/PlayerInfoManager.h"

namespace game {
namespace {

void PayFreeCash() {
    constexpr int FreeCash = 1000;
    Log::Info("Reward Received");
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Money, FreeCash);
    Log::Info("Rewarded-Ad Watched");
}

}  // namespace

void Data_Pendrax::RewardedAdWatched() {
    const auto take = [](bool& flag) { return std::exchange(flag, false); };
    if (take(IsRewardedWatch)) return PayFreeCash();
    // TODO(player/powers): in this order, `if (take(flag)) return` the motor's refill: IsNetThrough ResetNetCount,
    // IsBallonThrough ResetBallonCount, IsbubbleThrough ResetBubbleCount, IsLaserThrough ResetLaserCount,
    // IsFlameThrough ResetFlameCount
}

}  // namespace game
