#include "app/driver/Signals.h"

#include <atomic>
#include <csignal>

#include "engine/Engine.h"

namespace game::app {
namespace {

std::atomic<bool> signalled;

}  // namespace

void QuitOnSignals() {
    struct sigaction action {};  // without SA_RESTART
    action.sa_handler = [](int) {
        signalled = true;
        engine::App::Quit();
    };
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

void CancelOwnQuit() {
    engine::App::CancelQuit();
    if (signalled) engine::App::Quit();  // asked afterwards, since one may come at any moment
}

}  // namespace game::app
