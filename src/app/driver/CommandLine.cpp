/*
 * Turns the command line into engine options, or into an exit status when there is nothing to run.
 * Defaults are written into the options first and the parser then overwrites them through
 * references, so whatever the user gives wins. The two programs share most options and differ in
 * their defaults and in a few flags.
 */
#include "app/driver/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/base/Log.h"

namespace game::app {
namespace {

using engine::EngineOptions;

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "updraft";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/updraft";
}

void ReadSize(const std::string& text, EngineOptions& options) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    char extra = 0;
    // The extra character catches trailing text: 800x600 fills two fields, 800x600p fills three
    // and is refused. Five digits at most keep the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.Width, &options.Height, &extra) != 2 ||
        std::min(options.Width, options.Height) < Smallest || std::max(options.Width, options.Height) > Largest) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Smallest, Largest));
    }
}

engine::Clock::Moment NoonOf(const std::string& text) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0;
    char extra = 0;
    const bool parsed = std::sscanf(text.c_str(), "%4u-%2u-%2u%c", &y, &m, &d, &extra) == 3;
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    // ok() refuses days that no calendar has, such as 2026-02-30. Single digits pass, as in
    // 2026-2-3.
    if (!parsed || !date.ok()) throw CLI::ValidationError("--date", "expected YYYY-MM-DD");
    return local_days(date) + hours(12);
}

}  // namespace

std::variant<EngineOptions, int> ReadCommandLine(Program program, int argc, char** argv) {
    EngineOptions options;
    CLI::App line(program == Program::Game ? "Updraft: one hero, one island."
                                           : "Plays Updraft with no window, steered by commands on standard input.");
    CLI::Option* dataDir = line.add_option("--data-dir", options.DataDir, "Where the saves go")->type_name("DIR");
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); }, "In pixels")
        ->type_name("WxH");
    line.add_option("--seed", options.Seed, "Of the random numbers")->type_name("N");
    line.add_flag("--developer", options.Developer, "The developer's panels and keys");
    if (program == Program::Game) {
        options.Windowed = true;
        options.Title = "Updraft";
        options.DataDir = DefaultDataDir();
        // A different game each time, unless --seed replaces this while parsing.
        options.Seed = std::random_device()();
        line.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
        line.add_flag("--touch", options.MouseIsFinger, "The mouse acts as a finger");
    } else {
        // A steered run has no default folder, so it cannot touch the player's own saves by
        // omission.
        dataDir->required();
        line.add_option_function<std::string>(
                "--date", [&](const std::string& text) { options.SimulatedClock = NoonOf(text); },
                "The clock starts at noon of this day")
            ->type_name("YYYY-MM-DD");
    }

    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return line.exit(help);
    } catch (const CLI::ParseError& error) {
        engine::Log::Error("{} (see --help)", error.what());
        return 2;
    }
    return options;
}

}  // namespace game::app
