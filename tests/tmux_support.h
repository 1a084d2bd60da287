// Runs the real binary in a tmux session of its own, so that the terminal backend is used as a
// user meets it: keys and mouse reports go in, the screen comes back through capture-pane.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace merido::testing {

inline std::string RunCommand(const std::string& command) {
    std::string output;
    std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    ::pclose(pipe);
    return output;
}

inline bool HaveTmux() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

inline std::string ShellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// What a shell command gave: its exit status (128 + the signal when one ended it), its standard
// output and its standard error.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a shell command line; its standard error is caught in a file of its own outside of the
// folder it runs in.
inline RunResult RunShell(const std::string& command) {
    static int counter = 0;
    const std::filesystem::path errFile = std::filesystem::temp_directory_path() /
                                          ("merido-stderr-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    RunResult run;
    std::FILE* pipe = ::popen(("(" + command + ") 2>" + ShellQuote(errFile.string())).c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int rc = ::pclose(pipe);
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
    std::FILE* err = std::fopen(errFile.c_str(), "rb");
    if (err != nullptr) {
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, err)) > 0;) run.err.append(buffer, n);
        std::fclose(err);
    }
    std::filesystem::remove(errFile);
    return run;
}

class TmuxSession {
public:
    // Starts the program in `dir`; after it ends the pane records the terminal's mode.
    TmuxSession(const std::filesystem::path& dir, const std::string& program, int rows = 25,
                const std::string& term = "xterm-256color", int columns = 80)
        : dir_(dir) {
        static int counter = 0;
        socket_ = "merido-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        std::string inner = "cd " + ShellQuote(dir.string()) + " && TERM=" + term + " LANG=C.UTF-8 " + program +
                            "; echo $? > exit-status.txt; stty -a > stty.txt; sleep 60";
        Tmux("new-session -d -s t -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
             ShellQuote("sh -c " + ShellQuote(inner)));
    }
    ~TmuxSession() { Tmux("kill-server"); }

    std::string Tmux(const std::string& arguments) const { return RunCommand("tmux -L " + socket_ + " " + arguments); }
    std::string Capture() const { return Tmux("capture-pane -p -t t"); }
    // The screen row (from 1) of the last capture.
    static std::string Line(const std::string& capture, int row) {
        std::size_t start = 0;
        for (int r = 1; r < row; ++r) {
            start = capture.find('\n', start);
            if (start == std::string::npos) return {};
            ++start;
        }
        return capture.substr(start, capture.find('\n', start) - start);
    }
    void Keys(const std::string& keys) const { Tmux("send-keys -t t " + keys); }
    void Literal(const std::string& text) const { Tmux("send-keys -t t -l -- " + ShellQuote(text)); }
    // A mouse button (0 left, 2 right) pressed and released at a cell, as an xterm reports it.
    void Click(int row, int column, int button = 0) const {
        std::string cell = std::to_string(column) + ";" + std::to_string(row);
        Literal("\033[<" + std::to_string(button) + ";" + cell + "M");
        Literal("\033[<" + std::to_string(button) + ";" + cell + "m");
    }
    bool Ended() const { return std::filesystem::exists(dir_ / "exit-status.txt") && std::filesystem::exists(dir_ / "stty.txt"); }
    bool AlternateScreenOn() const { return Tmux("display -p -t t '#{alternate_on}'").rfind("1", 0) == 0; }

    // Waits until the condition holds for the screen (at most `ms`).
    bool WaitFor(const std::function<bool(const std::string&)>& condition, int ms = 10000) const {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            if (condition(Capture())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return condition(Capture());
    }
    // Whether the program in the pane (a process named "merido" below the pane's shell) waits
    // for input, blocked in poll. True where it cannot be told: no such process, or its
    // system call not readable.
    bool ProgramWaitsForInput() const {
        std::string pid = Tmux("display -p -t t '#{pane_pid}'");
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        for (int depth = 0; depth < 4 && !pid.empty(); ++depth) {
            if (ReadProc(pid, "comm") == "merido\n") {
                const std::string call = ReadProc(pid, "syscall");
                return call.empty() || call.rfind("7 ", 0) == 0 || call.rfind("271 ", 0) == 0;
            }
            const std::string children = ReadProc(pid, "task/" + pid + "/children");
            pid = children.substr(0, children.find(' '));
        }
        return true;
    }
    // Waits until the screen (but for the clock on the last row) stays the same for a moment and
    // the program waits for input: a key sent then is no longer thrown away as typed ahead (a
    // screen can stay the same while the program is still busy, on a loaded machine).
    void Settle(int ms = 10000) const {
        auto withoutStatus = [this] {
            // With the colours: a cursor step changes only them.
            std::string s = Tmux("capture-pane -e -p -t t");
            std::size_t end = s.rfind('\n', s.size() >= 2 ? s.size() - 2 : 0);
            return end == std::string::npos ? s : s.substr(0, end);
        };
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        std::string before = withoutStatus();
        while (std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            std::string now = withoutStatus();
            if (now == before && ProgramWaitsForInput()) return;
            before = now;
        }
    }
    bool WaitForText(const std::string& text, int ms = 10000) const {
        return WaitFor([&text](const std::string& screen) { return screen.find(text) != std::string::npos; }, ms);
    }
    bool WaitForEnd(int ms = 10000) const {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until && !Ended()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Ended();
    }

private:
    static std::string ReadProc(const std::string& pid, const std::string& name) {
        std::string text;
        if (std::FILE* f = std::fopen(("/proc/" + pid + "/" + name).c_str(), "r")) {
            char buffer[256];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
            std::fclose(f);
        }
        return text;
    }

    std::filesystem::path dir_;
    std::string socket_;
};

}  // namespace merido::testing
