/*
 * Starts the game, runs it until it quits and turns an escaping exception into a logged error and
 * exit status 1.
 */
#include "app/driver/CommandLine.h"
#include "app/driver/Signals.h"
#include "content/scenes/GameScenes.h"
#include "engine/base/Log.h"
#include "engine/platform/Machine.h"

int main(int argc, char** argv) try {
    engine::Machine::AskForLargePages(argv);
    const auto options = game::app::ReadCommandLine(game::app::Program::Game, argc, argv);
    // A number instead of options means there is nothing to run, and is the exit status.
    if (const int* status = std::get_if<int>(&options)) return *status;

    engine::Engine run(std::get<engine::EngineOptions>(options));
    game::app::QuitOnSignals();
    game::content::Launch();
    run.RunUntilQuit();
    return 0;
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return 1;
}
