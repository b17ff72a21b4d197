/*
 * Checks how fast the network answers, runs the scripted "connection lost" panel, and loads a
 * scene after a delay. All three spread their work over time, with routines or a delayed call, so
 * the game keeps running meanwhile.
 */
#include "services/connectivity/Connectivity.h"

#include "engine/Engine.h"
#include "engine/gui/Graphic.h"
#include "engine/scene/Scenes.h"
#include "services/outside/Outside.h"

namespace game {

void CheckInternetPing_Pendrax::CheckInternetConnection(Listener<bool> callback) {
    // Tests and sets the flag in one step; a refused request's callback is dropped.
    if (std::exchange(busy, true)) return;
    CheckPing(Outside::Setting("ping.target"), std::move(callback));
}

void CheckInternetPing_Pendrax::CheckPing(std::string address, Listener<bool> callback) {
    StartRoutine(Ping(std::move(address), std::move(callback)));
}

// The parameters are taken by value, because the routine outlives the call that started it.
Routine CheckInternetPing_Pendrax::Ping(std::string address, Listener<bool> callback) {
    constexpr int SlowestGoodPing = 119;  // milliseconds
    const INetwork::Ping ping = Outside::Get().Network->SendPing(address);
    float waited = 0;
    while (!ping->has_value() && waited < timeOut) {
        waited += Time::Delta();
        co_await EndOfFrame();
    }
    // Cleared before the callback, so that the callback can ask for another check.
    busy = false;
    // The time is tested first: below the limit, the loop can only have ended with an answer, so
    // reading it is valid. 119 ms passes and 120 does not.
    callback(waited < timeOut && **ping <= SlowestGoodPing);
}

void FakeNetChecking::Retry() {
    // Stops a countdown still running, so that two do not write to the same text.
    StopRoutines();
    StartRoutine(CountDown());
}

void FakeNetChecking::QuitGame() {
    App::Quit();
}

Routine FakeNetChecking::CountDown() {
    RetryBtn->SetOn(false);
    QuitBtn->SetOn(false);
    txt->SetText("...Internet Connection Lost...");
    co_await Seconds(2);
    for (int left = 5; left >= 1; --left) {
        txt->SetText(fmt::format("Retrying in {}s", left));
        // The last number stays for two seconds, so RetryBtn appears after 2 + 4 + 2 = 8 seconds
        // and QuitBtn after 10.
        co_await Seconds(left > 1 ? 1 : 2);
    }
    const std::string failed = "Internet Connection Failed. \nPlease Check your Internet Connection and Try again!";
    txt->SetText(failed);
    RetryBtn->SetOn(true);
    co_await Seconds(2);
    txt->SetText(failed + "\n or \nQuit Game!");
    QuitBtn->SetOn(true);
}

void SceneSwitch_Pendrax::OnStart() {
    CallLater("LoadScene", static_cast<float>(TimeDelay), [this] { Scenes::Load(SceneName); });
}

}  // namespace game
