#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;

/// One process of the real `updraft-drive`, on a new profile.
class DriveProcess {
public:
    DriveProcess(const std::filesystem::path& folder, const std::string& commands, const char* seed = "1") {
        std::filesystem::create_directories(folder);
        const std::string input = folder / "input", profile = folder / "profile";
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("updraft-drive");
        std::ofstream(input) << commands;
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        id = fork();
        if (id == 0) {
            if (dup2(ends[1], STDOUT_FILENO) >= 0 && std::freopen(input.c_str(), "r", stdin)) {
                execl(program.c_str(), program.c_str(), "--data-dir", profile.c_str(), "--seed", seed, "--date",
                      "2030-06-10", nullptr);
            }
            _exit(127);
        }
        close(ends[1]);
        output = ends[0];
    }

    /// Empty once the process has ended.
    std::string ReadLine() {
        std::string line;
        for (char letter; !line.ends_with('\n') && read(output, &letter, 1) == 1;) line += letter;
        return line;
    }

    void Signal(int signal) { kill(id, signal); }

    struct Outcome {
        int Status;  ///< -1 if a signal ended it
        std::string Output;
    };
    Outcome Finish() {
        std::string text;
        for (std::string line; !(line = ReadLine()).empty();) text += line;
        close(output);
        int status = 0;
        waitpid(id, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
    }

private:
    pid_t id = 0;
    int output = -1;
};

using DriveProgram = testing::RunTest;

TEST_F(DriveProgram, TwoProcessesPlayTheSameMinuteInTheCityAlike) {
    std::string commands = "start\nwait 5\nfind TrafficDriver(Clone)\n";
    for (int i = 0; i < 12; ++i) commands += "monkey 5\nlook\nfind (Clone)\n";
    DriveProcess first(dataDir / "first", commands, "3");
    DriveProcess second(dataDir / "second", commands, "3");
    DriveProcess otherSeed(dataDir / "other", "start\nwait 5\nfind TrafficDriver(Clone)\n", "4");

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
    game.ReadLine();
    usleep(200'000);
    game.Signal(SIGTERM);
    const auto outcome = game.Finish();
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Output, "");
}

}  // namespace
