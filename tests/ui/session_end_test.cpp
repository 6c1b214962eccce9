// The end of a session: a signal to the running program, or the session
// manager's end, closes it as closing the start window does, so the init file
// keeps the inputs of the last computation. Each case runs the program as a
// child process (headless) and waits for it with a generous deadline.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A ceiling for a child to start or end, far above what either takes; only a
// hung child ever reaches it.
constexpr auto Deadline = std::chrono::seconds(120);

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "vantorra_end_XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The muzzle-velocity line of a results header.
std::string VelocityLine(const std::string& header) {
    std::istringstream in(header);
    for (std::string line; std::getline(in, line);)
        if (line.find("Muzzle Velocity") != std::string::npos) return line;
    return "";
}

class Child {
  public:
    // Starts `program` headless, its standard output into a pipe read here.
    explicit Child(const std::vector<std::string>& arguments) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        out_ = out[0];
    }
    ~Child() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    bool Started() const { return pid_ > 0; }
    void Signal(int number) const { kill(pid_, number); }

    // The next line the child writes, "" when it ends or the deadline passes first.
    std::string ReadLine() {
        const auto end = Clock::now() + Deadline;
        std::string line;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            pollfd wait{out_, POLLIN, 0};
            if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) return "";
            char c;
            if (read(out_, &c, 1) != 1) return "";
            if (c == '\n') return line;
            line += c;
        }
    }

    // Waits for the child's end; nothing when the deadline passes first.
    std::optional<int> Wait() {
        const auto end = Clock::now() + Deadline;
        while (Clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) return status_ = status;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    // True once the child catches `number`, as the kernel reports it.
    bool Catches(int number) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigCgt:", 0) == 0)
                return (std::stoull(line.substr(7), nullptr, 16) >> (number - 1)) & 1;
        return false;
    }
    bool WaitUntilCatching(int number) const {
        const auto end = Clock::now() + Deadline;
        while (Clock::now() < end) {
            if (Catches(number)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::optional<int> status_;
};

std::string KilledBy(int number) {
    return std::string("killed by ") + strsignal(number);
}

std::string Describe(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return KilledBy(WTERMSIG(status));
    return "status " + std::to_string(status);
}

const std::string KeptVelocity = "850.0";

struct EndCase {
    const char* name;
    const char* mode;        // what the child does before it waits; see its source
    int signal;              // 0: the child ends its session itself
    const char* initBefore;  // nullptr: no init file at start
    bool computed;           // the init file then holds the computation's inputs
};

// Inside the calculator window's modal loop, with and without a message box
// over it, and before the message loop runs. Without a computation the init
// file stays as it was.
const EndCase EndCases[] = {
    {"SigtermAfterCompute", "compute", SIGTERM, nullptr, true},
    {"SighupAfterCompute", "compute", SIGHUP, nullptr, true},
    {"SigintAfterCompute", "compute", SIGINT, nullptr, true},
    {"SigtermWithoutComputation", "none", SIGTERM, nullptr, false},
    {"SighupWithoutComputation", "none", SIGHUP, nullptr, false},
    {"SigtermUnderMessageBox", "message", SIGTERM, nullptr, true},
    {"SessionManagerEndUnderMessageBox", "session", 0, nullptr, true},
    {"SessionManagerEndAtStart", "start", 0, "not a results header\n", false},
};

TEST(SessionEnd, EndsAsANormalCloseDoes) {
    for (const EndCase& c : EndCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_FALSE(folder.Path().empty());
        const fs::path init = folder.Path() / "init";
        if (c.initBefore) std::ofstream(init) << c.initBefore;
        Child child({SESSION_END_CHILD, c.mode, folder.Path().string()});
        ASSERT_TRUE(child.Started());
        ASSERT_EQ(child.ReadLine(), "ready");
        if (c.signal) child.Signal(c.signal);
        const std::optional<int> status = child.Wait();
        ASSERT_TRUE(status) << "still running";
        EXPECT_EQ(Describe(*status), "exit 0");
        const std::optional<std::string> after = ReadWhole(init);
        if (!c.computed) {
            EXPECT_EQ(after,
                      c.initBefore ? std::optional<std::string>(c.initBefore) : std::nullopt);
            continue;
        }
        ASSERT_TRUE(after);
        // The computation's velocity, not the one typed after it.
        EXPECT_NE(VelocityLine(*after).find(KeptVelocity), std::string::npos) << *after;
    }
}

// A second signal while the end runs ends the program at once: here the end
// waits before the forms are destroyed, as one hung there would.
TEST(SessionEnd, SecondSignalEndsAtOnce) {
    TempFolder folder;
    Child child({SESSION_END_CHILD, "stall", folder.Path().string()});
    ASSERT_TRUE(child.Started());
    ASSERT_EQ(child.ReadLine(), "ready");
    child.Signal(SIGTERM);
    ASSERT_EQ(child.ReadLine(), "ending");
    child.Signal(SIGHUP);
    const std::optional<int> status = child.Wait();
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(Describe(*status), KilledBy(SIGHUP));
}

struct ProgramCase {
    const char* name;
    int signal;
    const char* initBefore;  // nullptr: no init file
};

// The shipped program, copied into a folder of its own, since its init file
// lives beside it. It catches the signals from its start on; a signal while
// the start's message box about an unreadable init file is open (before the
// message loop runs) ends it too. Without a computation the init file stays
// as it was.
const ProgramCase ProgramCases[] = {
    {"Sigterm", SIGTERM, nullptr},
    {"Sighup", SIGHUP, nullptr},
    {"SigtermUnderStartMessage", SIGTERM, "not a results header\n"},
};

TEST(SessionEnd, ProgramEndsOnSignalWithoutComputation) {
    for (const ProgramCase& c : ProgramCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_FALSE(folder.Path().empty());
        const fs::path program = folder.Path() / "vantorra";
        fs::copy_file(VANTORRA_PROGRAM, program);
        const fs::path init = folder.Path() / "init";
        if (c.initBefore) std::ofstream(init) << c.initBefore;
        Child child({program.string()});
        ASSERT_TRUE(child.Started());
        ASSERT_TRUE(child.WaitUntilCatching(c.signal));
        child.Signal(c.signal);
        const std::optional<int> status = child.Wait();
        ASSERT_TRUE(status) << "still running";
        EXPECT_EQ(Describe(*status), "exit 0");
        const std::optional<std::string> after = ReadWhole(init);
        if (c.initBefore)
            EXPECT_EQ(after, std::optional<std::string>(c.initBefore));
        else
            EXPECT_FALSE(after);
    }
}

}  // namespace
