/*
 * Reads commands from standard input, one to a line, and has the Driver carry them out until the
 * input ends or the game quits. A failed command is logged and the next one still runs, but the
 * exit status remembers it.
 */
#include <iostream>

#include "app/driver/CommandLine.h"
#include "app/driver/Driver.h"
#include "app/driver/Signals.h"
#include "engine/platform/Machine.h"
#include "engine/scene/Callbacks.h"

namespace {

/// Whether every command worked.
bool RunCommands(game::app::Driver& driver) {
    bool allWorked = true;
    for (std::string line; !engine::App::IsQuitting() && std::getline(std::cin, line);) {
        try {
            const std::string output = driver.Run(line);
            // endl flushes, so a program at the other end of a pipe gets its answer before it
            // sends the next line.
            if (!output.empty()) std::cout << output << std::endl;
        } catch (const std::exception& error) {
            engine::Log::Error("{}: {}", line, error.what());
            allWorked = false;
        }
    }
    return allWorked;
}

}  // namespace

int main(int argc, char** argv) try {
    engine::Machine::AskForLargePages(argv);
    const auto options = game::app::ReadCommandLine(game::app::Program::Drive, argc, argv);
    if (const int* status = std::get_if<int>(&options)) return *status;

    bool allWorked = false;
    {
        game::app::Driver driver(std::get<engine::EngineOptions>(options));
        game::app::QuitOnSignals();
        allWorked = RunCommands(driver);
    }
    // Read after the block has destroyed the driver, so that exceptions counted during shutdown
    // matter too.
    return allWorked && engine::Callbacks::ExceptionCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return 1;
}
