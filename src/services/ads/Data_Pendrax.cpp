/*
 * Pays for one watched rewarded advertisement, by adding money or refilling a special power,
 * according to the first flag found set.
 */
#include "services/ads/Data_Pendrax.h"

#include "player/progress/PlayerInfoManager.h"
#include "player/strikes/SpecialPowers.h"

namespace game {
namespace {

void PayFreeCash() {
    constexpr int FreeCash = 1000;
    Log::Info("Reward Received");
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Money, FreeCash);
    Log::Info("Rewarded-Ad Watched");
}

void Refill(Power power) {
    if (const Ref<SpecialPowers> powers = SpecialPowers::Current()) powers->ResetCount(power);
}

}  // namespace

void Data_Pendrax::RewardedAdWatched() {
    // The flag is cleared before paying. With IsNetThrough and IsLaserThrough both set, this call
    // refills the net, and the laser waits for the next one.
    const auto take = [](bool& flag) { return std::exchange(flag, false); };
    if (take(IsRewardedWatch)) return PayFreeCash();
    if (take(IsNetThrough)) return Refill(Power::Net);
    if (take(IsBallonThrough)) return Refill(Power::Ballon);
    if (take(IsbubbleThrough)) return Refill(Power::Bubble);
    if (take(IsLaserThrough)) return Refill(Power::Laser);
    if (take(IsFlameThrough)) return Refill(Power::Flame);
}

}  // namespace game
