#include "terminal/terminal_backend.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/text.h"
#include "terminal/key_decoder.h"

// Last: it defines a macro for every terminal capability.
#include <term.h>

namespace merido::ui {
namespace {

// The terminal's mode as the program found it, and whether it is changed now. These are
// globals because the signal handler that gives the terminal back has no other way to reach
// them.
termios gSavedTermios;
bool gHaveSavedTermios = false;
volatile std::sig_atomic_t gTerminalActive = 0;
// The window-size signal writes a byte here, so that the wait for input wakes up for it.
int gResizePipe[2] = {-1, -1};

// Mouse reporting off, colours and cursor back, leave the alternate screen, normal cursor keys
// and keypad.
constexpr char kResetSequence[] = "\033[?1000l\033[?1002l\033[?1003l\033[?1006l\033[0m\033[?25h\033[?1049l\033[?1l\033>";
// Clicks and the wheel, reported in the SGR form (terminals that lack it use the old form).
constexpr char kMouseOnSequence[] = "\033[?1000h\033[?1006h";
constexpr char kMouseOffSequence[] = "\033[?1000l\033[?1006l";

// What the program switches on beyond curses: the application keypad (the terminal's own strings,
// without padding) and the mouse reports. They are off while the program is stopped (Ctrl+Z), so
// that the shell gets neither, and on again when it goes on.
std::string gKeypadOn;
std::string gKeypadOff;
bool gMouseReports = false;
// Curses' own handler of the stop signal, which gives the terminal back and takes it again.
struct sigaction gCursesStop {};

void WriteRaw(const char* text) {
    ssize_t ignored = write(STDOUT_FILENO, text, std::strlen(text));
    (void)ignored;
}

void ProgramModesOn() {
    WriteRaw(gKeypadOn.c_str());
    if (gMouseReports) WriteRaw(kMouseOnSequence);
}

void ProgramModesOff() {
    if (gMouseReports) WriteRaw(kMouseOffSequence);
    WriteRaw(gKeypadOff.c_str());
}

void RestoreTerminalFromSignal(int sig) {
    if (gTerminalActive) {
        gTerminalActive = 0;
        ssize_t ignored = write(STDOUT_FILENO, kResetSequence, sizeof kResetSequence - 1);
        (void)ignored;
        if (gHaveSavedTermios) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedTermios);
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void NoteResize(int) {
    const int saved = errno;
    const char byte = 1;
    ssize_t ignored = write(gResizePipe[1], &byte, 1);
    (void)ignored;
    errno = saved;
}

void StopAndGoOn(int sig) {
    const int saved = errno;
    ProgramModesOff();
    if ((gCursesStop.sa_flags & SA_SIGINFO) != 0 && gCursesStop.sa_sigaction != nullptr) {
        gCursesStop.sa_sigaction(sig, nullptr, nullptr);
    } else if (gCursesStop.sa_handler != SIG_DFL && gCursesStop.sa_handler != SIG_IGN && gCursesStop.sa_handler != nullptr) {
        gCursesStop.sa_handler(sig);
    } else {
        std::signal(SIGTSTP, SIG_DFL);
        std::raise(SIGTSTP);  // stops here until the program goes on
        std::signal(SIGTSTP, StopAndGoOn);
    }
    ProgramModesOn();
    NoteResize(0);  // the screen is drawn again whole
    errno = saved;
}

void InstallSignalHandlers() {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction action {};
        action.sa_handler = RestoreTerminalFromSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = static_cast<int>(SA_RESETHAND);  // the C library's unsigned constant for an int field
        sigaction(sig, &action, nullptr);
    }
    if (gResizePipe[0] < 0 && pipe2(gResizePipe, O_NONBLOCK | O_CLOEXEC) != 0) gResizePipe[0] = gResizePipe[1] = -1;
    if (gResizePipe[1] >= 0) {
        struct sigaction action {};
        action.sa_handler = NoteResize;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGWINCH, &action, nullptr);
    }
    struct sigaction stop {};
    stop.sa_handler = StopAndGoOn;
    sigemptyset(&stop.sa_mask);
    stop.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &stop, &gCursesStop);
}

// A terminal string without its padding ("$<5>"), which only curses' own output understands.
std::string WithoutPadding(const char* text) {
    std::string out;
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

// A string capability of the terminal, or nullptr.
const char* Capability(const char* name) {
    char* value = tigetstr(name);
    return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// The key strings of the terminal's description, for the decoder to try first.
std::vector<KeySequence> TerminalKeyStrings() {
    struct Named {
        const char* capability;
        int key;
    };
    static const Named kKeys[] = {
        {"kcuu1", keys::kUp},      {"kcud1", keys::kDown},   {"kcub1", keys::kLeft},    {"kcuf1", keys::kRight},
        {"kpp", keys::kPageUp},    {"knp", keys::kPageDown}, {"khome", keys::kHome},    {"kend", keys::kEnd},
        {"kdch1", keys::kDelete},  {"kich1", keys::kInsert}, {"kbs", keys::kBackspace}, {"kent", keys::kEnter},
        {"kcbt", keys::kShiftTab}, {"kf1", keys::kF1},
    };
    std::vector<KeySequence> found;
    for (const Named& k : kKeys)
        if (const char* s = Capability(k.capability)) found.push_back({s, k.key});
    return found;
}

// Why the terminal named by TERM cannot show the program, or "" when it can. Only reads the
// terminal description; nothing is sent to the terminal.
std::string TerminalRefusal() {
    const char* term = std::getenv("TERM");
    const std::string hint = " Bitte TERM auf einen Bildschirm-Terminaltyp setzen, z. B. TERM=xterm-256color.";
    if (term == nullptr || *term == '\0') return "Der Terminaltyp ist nicht bekannt (TERM ist nicht gesetzt)." + hint;
    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK) {
        if (status == -1) return "Die Terminalbeschreibungen (terminfo) fehlen." + hint;
        return std::string("Der Terminaltyp „") + term + "“ ist unbekannt." + hint;
    }
    const bool addressable = Capability("cup") != nullptr && tigetflag("hc") <= 0 && tigetflag("gn") <= 0;
    del_curterm(cur_term);
    if (!addressable) return std::string("Das Terminal „") + term + "“ kann keinen ganzen Bildschirm darstellen." + hint;
    return {};
}

// The PC colour order (blue = 1, red = 4) against the terminal's (red = 1, blue = 4).
constexpr short kTerminalColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                      COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

class TerminalBackend : public Backend {
public:
    TerminalBackend() {
        gHaveSavedTermios = tcgetattr(STDIN_FILENO, &gSavedTermios) == 0;
        initscr();
        gTerminalActive = 1;
        gKeypadOn = WithoutPadding(Capability("smkx"));
        gKeypadOff = WithoutPadding(Capability("rmkx"));
        gMouseReports = Capability("kmous") != nullptr;
        InstallSignalHandlers();
        cbreak();
        noecho();
        nonl();
        intrflush(stdscr, FALSE);
        // Input is read here, not by curses: a drawing must never stop half-way for it.
        typeahead(-1);
        curs_set(0);
        // The keys are decoded here, from the bytes, with the keypad in application mode.
        decoder_.terminalKeys = TerminalKeyStrings();
        ProgramModesOn();
        if (has_colors() && !NoColourAsked()) {
            start_color();
            if (COLORS >= 16 && COLOR_PAIRS >= 257) colourMode_ = kSixteen;
            else if (COLORS >= 8 && COLOR_PAIRS >= 65) colourMode_ = kEight;
        }
        forceFull_ = true;
    }

    ~TerminalBackend() override { Shutdown(); }

    void Shutdown() override {
        if (!active_) return;
        active_ = false;
        ProgramModesOff();
        endwin();
        gTerminalActive = 0;
        if (gHaveSavedTermios) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedTermios);
    }

    void Present(const Screen& screen) override {
        if (LINES < screen.Rows() || COLS < kScreenColumns) {
            ShowTooSmallNotice(screen.Rows());
            ShowCursor(nullptr);
            return;
        }
        if (tooSmall_ || forceFull_) {
            // Curses' idea of what the terminal shows is no longer to be trusted (a terminal
            // keeps the bottom or the top of its old screen as it shrinks, another program may
            // have written to it): the next refresh clears the terminal and writes every cell.
            erase();
            clearok(curscr, TRUE);
            tooSmall_ = false;
            forceFull_ = true;
        }
        // The changed cells of a row go to curses as runs, one call a run.
        cchar_t run[kScreenColumns];
        for (int r = 1; r <= screen.Rows(); ++r) {
            int runStart = 0;
            int length = 0;
            for (int c = 1; c <= kScreenColumns + 1; ++c) {
                const bool changed = c <= kScreenColumns && (forceFull_ || r > shown_.Rows() || !(shown_.At(r, c) == screen.At(r, c)));
                if (changed) {
                    if (length == 0) runStart = c;
                    run[length++] = CursesCell(screen.At(r, c));
                } else if (length > 0) {
                    mvadd_wchnstr(r - 1, runStart - 1, run, length);
                    length = 0;
                }
            }
        }
        if (screen.Rows() < shown_.Rows() && !forceFull_) {
            for (int r = screen.Rows() + 1; r <= shown_.Rows() && r <= LINES; ++r) {
                move(r - 1, 0);
                clrtoeol();
            }
        }
        ShowCursor(&screen);
        shown_ = screen;
        forceFull_ = false;
        refresh();
    }

    InputEvent WaitEvent(int timeoutMs) override {
        const std::int64_t deadline = timeoutMs < 0 ? -1 : NowMs() + timeoutMs;
        for (;;) {
            InputEvent event;
            if (NextInput(decoder_, NowMs(), event)) {
                // Ctrl+L, wherever the program waits: the screen shown anew as a whole.
                if (event.kind == InputEvent::kKey && event.key == keys::kCtrlL) {
                    forceFull_ = true;
                    const Screen shown = shown_;
                    Present(shown);
                    continue;
                }
                return event;
            }
            if (resized_) {
                resized_ = false;
                TakeNewSize();
                event.kind = InputEvent::kResize;
                return event;
            }
            if (inputEnded_) {
                // The terminal is gone: every loop ends as with Esc.
                event.kind = InputEvent::kKey;
                event.key = keys::kEsc;
                return event;
            }
            const std::int64_t now = NowMs();
            if (deadline >= 0 && now >= deadline) return event;
            int wait = deadline < 0 ? -1 : static_cast<int>(deadline - now);
            const int escape = MsUntilTimeout(decoder_, now);
            if (escape >= 0 && (wait < 0 || escape < wait)) wait = escape;
            ReadInput(wait);
        }
    }

    std::int64_t NowMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    std::optional<int> TerminalRows() override { return LINES; }

    void DiscardPendingKeys() override {
        while (!inputEnded_ && ReadInput(0)) {
        }
        DiscardTypedAhead(decoder_, NowMs());
    }

private:
    enum ColourMode { kMonochrome, kEight, kSixteen };

    // Waits at most waitMs (negative: for ever) for bytes or a resize; true when bytes came.
    bool ReadInput(int waitMs) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {gResizePipe[0], POLLIN, 0}};
        const int count = poll(fds, gResizePipe[0] >= 0 ? 2 : 1, waitMs);
        if (count <= 0) return false;
        if (gResizePipe[0] >= 0 && (fds[1].revents & POLLIN) != 0) {
            char drain[64];
            while (read(gResizePipe[0], drain, sizeof drain) > 0) {
            }
            resized_ = true;
        }
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) return false;
        char buffer[4096];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            if (n == 0 || (errno != EINTR && errno != EAGAIN)) inputEnded_ = true;
            return false;
        }
        FeedBytes(decoder_, std::string_view(buffer, static_cast<std::size_t>(n)), NowMs());
        return true;
    }

    // The terminal's cursor in the cell the screen names (the focused text field of a dialog),
    // hidden elsewhere and over the notice of a window too small (no screen).
    void ShowCursor(const Screen* screen) {
        const bool shown = screen != nullptr && screen->Inside(screen->cursorRow, screen->cursorColumn);
        if (shown) move(screen->cursorRow - 1, screen->cursorColumn - 1);
        if (shown != cursorShown_) curs_set(shown ? 1 : 0);
        cursorShown_ = shown;
    }

    void TakeNewSize() {
        winsize size{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
            resize_term(size.ws_row, size.ws_col);
        forceFull_ = true;
    }

    cchar_t CursesCell(const Cell& cell) {
        wchar_t text[2] = {static_cast<wchar_t>(cell.ch < 0x20 ? U' ' : cell.ch), 0};
        const int fg = cell.attr & 15;
        const int bg = (cell.attr >> 4) & 15;
        attr_t attrs = A_NORMAL;
        short pair = 0;
        if (colourMode_ == kSixteen) {
            pair = static_cast<short>(1 + fg + 16 * bg);
            if (!pairReady_[pair]) {
                init_pair(pair, static_cast<short>(kTerminalColour[fg & 7] + (fg & 8)),
                          static_cast<short>(kTerminalColour[bg & 7] + (bg & 8)));
                pairReady_[pair] = true;
            }
        } else if (colourMode_ == kEight) {
            pair = static_cast<short>(1 + (fg & 7) + 8 * (bg & 7));
            if (!pairReady_[pair]) {
                init_pair(pair, kTerminalColour[fg & 7], kTerminalColour[bg & 7]);
                pairReady_[pair] = true;
            }
            if (fg & 8) attrs |= A_BOLD;
        } else {
            const MonochromeStyle style = MonochromeStyleOf(cell.attr);
            if (style.bold) attrs |= A_BOLD;
            if (style.underline) attrs |= A_UNDERLINE;
            if (style.reverse) attrs |= A_REVERSE;
        }
        cchar_t cc;
        setcchar(&cc, text, attrs, pair, nullptr);
        return cc;
    }

    void ShowTooSmallNotice(int rows) {
        tooSmall_ = true;
        erase();
        std::string line1 = "Das Fenster ist zu klein.";
        std::string line2 = "Bitte auf mindestens 80 x " + std::to_string(rows) + " Zeichen vergrößern.";
        int y = LINES / 2 - 1;
        for (const std::string& line : {line1, line2}) {
            std::u32string wide = base::DecodeUtf8(line);
            int x = std::max(0, (COLS - static_cast<int>(wide.size())) / 2);
            for (std::size_t i = 0; i < wide.size() && x + static_cast<int>(i) < COLS && y >= 0 && y < LINES; ++i) {
                wchar_t text[2] = {static_cast<wchar_t>(wide[i]), 0};
                cchar_t cc;
                setcchar(&cc, text, A_NORMAL, 0, nullptr);
                mvadd_wch(y, x + static_cast<int>(i), &cc);
            }
            ++y;
        }
        refresh();
    }

    KeyDecoder decoder_;
    bool active_ = true;
    bool resized_ = false;
    bool inputEnded_ = false;
    ColourMode colourMode_ = kMonochrome;
    bool tooSmall_ = false;
    bool forceFull_ = true;
    bool cursorShown_ = false;
    bool pairReady_[300] = {};
    Screen shown_;
};

}  // namespace

MonochromeStyle MonochromeStyleOf(std::uint8_t colour) {
    const int fg = colour & 15;
    const int bg = colour >> 4;
    MonochromeStyle style;
    style.bold = (fg & 8) != 0;
    style.underline = (fg & 7) == 4;
    style.reverse = bg != 0;
    return style;
}

bool NoColourAsked() {
    const char* noColour = std::getenv("NO_COLOR");
    return noColour != nullptr && noColour[0] != '\0';
}

std::unique_ptr<Backend> StartTerminalBackend(std::string& refusal) {
    refusal.clear();
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        refusal = "Standardeingabe und -ausgabe müssen ein Terminal sein.";
        return nullptr;
    }
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_ALL, "C.UTF-8");
    refusal = TerminalRefusal();
    if (!refusal.empty()) return nullptr;
    return std::make_unique<TerminalBackend>();
}

}  // namespace merido::ui
