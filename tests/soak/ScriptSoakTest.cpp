// The real `updraft-drive`, played by its monkey. Under the sanitizers this is the program that ./test checks.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/DriveProcess.h"
#include "support/EngineTest.h"

namespace {

using testing::DriveProcess;

using ScriptSoak = testing::RunTest;

/// What the monkey says of his time in play, summed over the log.
std::pair<float, float> SecondsPlayedAndInPlay(const std::string& log) {
    std::pair<float, float> sum;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        float seconds = 0, inPlay = 0;
        if (std::sscanf(line.c_str(), "The monkey played %f s, %f s of them in play", &seconds, &inPlay) == 2) {
            sum.first += seconds;
            sum.second += inPlay;
        }
    }
    return sum;
}

TEST_F(ScriptSoak, TheMonkeyPlaysTheProgramForMinutesWithNothingThrownAndNothingLostInSpace) {
    constexpr int Minutes = 3;
    constexpr int StretchSeconds = 10;
    std::string commands = "start\n";
    for (int stretch = 0; stretch < Minutes * 60 / StretchSeconds; ++stretch) {
        commands += fmt::format("monkey {}\nlook\n", StretchSeconds);
    }
    const DriveProcess::Outcome outcome = DriveProcess(dataDir, commands, "5", DriveProcess::Log::InFolder).Finish();
    const std::string log = (std::stringstream() << std::ifstream(dataDir / "log").rdbuf()).str();
    EXPECT_EQ(outcome.Status, 0) << log.substr(log.size() - std::min<std::size_t>(log.size(), 20'000));

    int looks = 0;
    std::istringstream lines(outcome.Output);
    for (std::string line; std::getline(lines, line); ++looks) {
        EXPECT_THAT(line, testing::HasSubstr(R"("exceptions": 0})"));
        EXPECT_FALSE(std::regex_search(line, std::regex(R"("position": \[[^\]]*null)"))) << line;  // not a number
    }
    EXPECT_EQ(looks, Minutes * 60 / StretchSeconds);
    const auto [seconds, inPlay] = SecondsPlayedAndInPlay(log);
    EXPECT_FLOAT_EQ(std::round(seconds), Minutes * 60);
    EXPECT_GE(inPlay / seconds, 0.8f);
    fmt::print("{:.0f} s, {:.1f}% in play\n", seconds, 100 * inPlay / seconds);
}

}  // namespace
