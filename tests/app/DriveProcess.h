#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testing {

/// One process of the real `updraft-drive`, whose data folder is `folder`/profile. Its log goes to `folder`/log if
/// that is asked for, else where the test's goes.
class DriveProcess {
public:
    enum class Log { Shared, InFolder };

    DriveProcess(const std::filesystem::path& folder, const std::string& commands, const char* seed = "1",
                 Log log = Log::Shared) {
        std::filesystem::create_directories(folder);
        const std::string input = folder / "input", profile = folder / "profile", logFile = folder / "log";
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("updraft-drive");
        std::ofstream(input) << commands;
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        id = fork();
        if (id == 0) {
            const bool logs = log == Log::Shared || std::freopen(logFile.c_str(), "w", stderr);
            if (logs && dup2(ends[1], STDOUT_FILENO) >= 0 && std::freopen(input.c_str(), "r", stdin)) {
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

}  // namespace testing
