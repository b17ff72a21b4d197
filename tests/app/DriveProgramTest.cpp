/*
 * Runs the real program as child processes, hands each its commands up front, and judges it by its
 * printed lines and exit status. The tests cover like play from like seeds, commands that can't be
 * carried out, and a termination signal.
 */
#include "app/DriveProcess.h"
#include "support/EngineTest.h"

namespace {

using testing::DriveProcess;
using testing::HasSubstr;

using DriveProgram = testing::RunTest;

TEST_F(DriveProgram, TwoProcessesPlayTheSameMinuteInTheCityAlike) {
    std::string commands = "start\nwait 5\nfind TrafficDriver(Clone)\n";
    for (int i = 0; i < 12; ++i) commands += "monkey 5\nlook\nfind (Clone)\n";
    DriveProcess first(dataDir / "first", commands, "3");
    DriveProcess second(dataDir / "second", commands, "3");
    DriveProcess otherSeed(dataDir / "other", "start\nwait 5\nfind TrafficDriver(Clone)\n", "4");

    // This takes the first line off each pipe, so the outcomes below hold only what was printed
    // after it.
    const std::string traffic = first.ReadLine();
    EXPECT_THAT(traffic, HasSubstr("position"));
    EXPECT_EQ(second.ReadLine(), traffic);
    EXPECT_NE(otherSeed.Finish().Output, traffic);
    const DriveProcess::Outcome one = first.Finish(), two = second.Finish();
    EXPECT_EQ(one.Status, 0);
    EXPECT_EQ(two.Status, 0);
    EXPECT_TRUE(one.Output == two.Output);
}

TEST_F(DriveProgram, ABadCommandFailsTheRunDoesNothingAndTheRestGoOn) {
    const std::pair<const char*, int> cases[] = {
        {"key Left Shift tap", 0}, {"key PageUp tap", 0}, {"key Nonesuch tap", 1}, {"dance", 1},    {"wait -1", 1},
        {"wait 1e30", 1},          {"start now", 1},      {"click Nonesuch", 1},   {"go 0 0 0", 1},
    };
    for (const auto& [command, status] : cases) {
        const auto outcome = DriveProcess(dataDir, std::string(command) + "\nlook\n").Finish();
        EXPECT_EQ(outcome.Status, status) << command;
        EXPECT_THAT(outcome.Output, HasSubstr(R"({"scene": "Privacy")")) << command;
    }
}

TEST_F(DriveProgram, SigtermQuitsCleanlyEvenWhileTheMonkeyPlays) {
    DriveProcess game(dataDir, "look\nmonkey 600\nlook\n");
    // Waiting for the first look's line means the signal comes after the commands have begun, with
    // 600 of monkey still ahead.
    game.ReadLine();
    usleep(200'000);
    game.Signal(SIGTERM);
    const auto outcome = game.Finish();
    EXPECT_EQ(outcome.Status, 0);
    // The second look would have printed a line here.
    EXPECT_EQ(outcome.Output, "");
}

}  // namespace
