// The real `updraft-drive`, played by its monkey. Under the sanitizers this is the program that ./test checks.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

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
    // Three games side by side, each from its own dice: how long one monkey spends in menus swings with his dice by
    // more than any change to the game does, so his time in play is judged over the three.
    constexpr const char* Seeds[] = {"5", "6", "7"};
    std::vector<DriveProcess> games;
    games.reserve(std::size(Seeds));
    for (const char* seed : Seeds) games.emplace_back(dataDir / seed, commands, seed, DriveProcess::Log::InFolder);
    float allSeconds = 0, allInPlay = 0;
    for (size_t game = 0; game < games.size(); ++game) {
        SCOPED_TRACE(fmt::format("seed {}", Seeds[game]));
        const DriveProcess::Outcome outcome = games[game].Finish();
        const std::string log = (std::stringstream() << std::ifstream(dataDir / Seeds[game] / "log").rdbuf()).str();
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
        fmt::print("seed {}: {:.0f} s, {:.1f}% in play\n", Seeds[game], seconds, 100 * inPlay / seconds);
        allSeconds += seconds;
        allInPlay += inPlay;
    }
    EXPECT_GE(allInPlay / allSeconds, 0.8f);
}

}  // namespace
