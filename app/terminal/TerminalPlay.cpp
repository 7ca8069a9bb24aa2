#include "app/terminal/TerminalPlay.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

#include <unistd.h>

#include "app/terminal/RedrawPacer.h"
#include "app/terminal/StopSignals.h"
#include "app/terminal/TerminalInput.h"
#include "app/terminal/TerminalKeys.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/log/Log.h"
#include "engine/scene/Host.h"

// The library's function-like macros (move, erase, refresh ...) would take
// over names of the standard library; the functions behind them are used.
#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace app {

namespace {

constexpr const char* kTag = "[terminal] ";
// Input records read before one frame at most, so that a flood of input
// (a pasted text, a stuck key) cannot hold the frames back.
constexpr int kMaxInputsPerFrame = 256;
// Error lines kept to print once the terminal is given back.
constexpr size_t kMaxHeldErrors = 20;
// Button-event mouse tracking: the terminal reports motion while a button is
// down, which is the drag; the library's own modes report presses only.
constexpr const char* kDragTrackingOn = "\033[?1002h";
constexpr const char* kDragTrackingOff = "\033[?1002l";

// How long a lone Esc waits for the rest of a key's sequence, in milliseconds:
// short, so that Esc ends typing at once.
constexpr int kEscapeDelayMs = 50;

// The help line's place while Home keeps the application in the background.
constexpr const char* kAwayLine = "in the background; back in a moment  q: quit";

// Keeps the engine log off standard error while the screen is up, holding its
// last error lines to print after.
class LogHold {
public:
    LogHold() : echoed_(engine::EngineLog::EchoToStderr()) {
        listener_ = engine::EngineLog::AddMainThreadListener([this](const engine::LogEntry& entry) {
            if (entry.type != engine::LogType::Error && entry.type != engine::LogType::Exception &&
                entry.type != engine::LogType::Assert) {
                return;
            }
            held_.push_back(std::string(engine::LogTypeName(entry.type)) + ": " + entry.message);
            if (held_.size() > kMaxHeldErrors) held_.pop_front();
        });
        engine::EngineLog::SetEchoToStderr(false);
    }
    ~LogHold() {
        engine::EngineLog::RemoveListener(listener_);
        engine::EngineLog::SetEchoToStderr(echoed_);
        if (echoed_) {
            for (const auto& line : held_) std::fprintf(stderr, "%s\n", line.c_str());
        }
    }
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

private:
    bool echoed_;
    int listener_ = 0;
    std::deque<std::string> held_;
};

// The characters of the terminal's locale, from construction to destruction,
// so that typed characters are read whole; UTF-8 when the environment names
// no locale of its own.
class TypedCharacters {
public:
    TypedCharacters() {
        if (const char* current = std::setlocale(LC_CTYPE, nullptr)) previous_ = current;
        const char* chosen = std::setlocale(LC_CTYPE, "");
        const std::string name = chosen ? chosen : "";
        if (name.empty() || name == "C" || name == "POSIX") std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    ~TypedCharacters() {
        if (!previous_.empty()) std::setlocale(LC_CTYPE, previous_.c_str());
    }
    TypedCharacters(const TypedCharacters&) = delete;
    TypedCharacters& operator=(const TypedCharacters&) = delete;

private:
    std::string previous_;
};

// The terminal in curses mode from construction to destruction.
class CursesScreen {
public:
    CursesScreen() {
        // A pipe can carry a terminal's name in TERM; it is still no screen.
        if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
        // newterm, unlike initscr, reports a missing terminal instead of
        // ending the program.
        screen_ = newterm(nullptr, stdout, stdin);
        if (!screen_) return;
        set_term(screen_);
        cbreak();
        noecho();
        keypad(stdscr, TRUE);
        nodelay(stdscr, TRUE);
        set_escdelay(kEscapeDelayMs);
        // Press and release come as they happen, never merged into a click
        // after a wait, so a long press is seen as one.
        mouseinterval(0);
        mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
        std::fputs(kDragTrackingOn, stdout);
        std::fflush(stdout);
        curs_set(0);
    }
    ~CursesScreen() {
        if (!screen_) return;
        std::fputs(kDragTrackingOff, stdout);
        std::fflush(stdout);
        endwin();
        delscreen(screen_);
    }
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    bool ok() const { return screen_ != nullptr; }

private:
    SCREEN* screen_ = nullptr;
};

std::optional<MouseReport> ReportOf(const MEVENT& event) {
    const engine::TextCell cell{event.x, event.y};
    if (event.bstate & BUTTON1_RELEASED) return MouseReport{MouseChange::Released, cell};
    if (event.bstate & BUTTON1_PRESSED) return MouseReport{MouseChange::Pressed, cell};
    if (event.bstate & (BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED)) {
        return MouseReport{MouseChange::Clicked, cell};
    }
    if (event.bstate & REPORT_MOUSE_POSITION) return MouseReport{MouseChange::Moved, cell};
    return std::nullopt;
}

struct GridSize {
    int cols = 0;
    int rows = 0;  // the terminal's rows, the help line's included
    friend bool operator==(const GridSize&, const GridSize&) = default;
};

GridSize TerminalSize() { return {std::max(0, getmaxx(stdscr)), std::max(0, getmaxy(stdscr))}; }

int PictureRows(const GridSize& size) { return std::max(0, size.rows - 1); }

bool TooSmall(const GridSize& size) {
    return size.cols < TerminalPlay::kMinCols || size.rows < TerminalPlay::kMinRows;
}

void DrawTooSmall(const GridSize& size) {
    werase(stdscr);
    const std::string message = engine::TextScreen::TooSmallText(TerminalPlay::kMinCols, TerminalPlay::kMinRows);
    const int width = std::min(static_cast<int>(message.size()), std::max(0, size.cols - 1));
    if (size.rows > 0 && width > 0)
        mvwaddnstr(stdscr, size.rows / 2, (size.cols - 1 - width) / 2, message.c_str(), width);
    wrefresh(stdscr);
}

void Draw(const std::vector<std::string>& picture, engine::TextCell cursor, const GridSize& size,
          const std::string& helpLine) {
    if (TooSmall(size)) {
        DrawTooSmall(size);
        return;
    }
    werase(stdscr);
    const int pictureRows = PictureRows(size);
    for (int row = 0; row < pictureRows && row < static_cast<int>(picture.size()); ++row) {
        mvwaddnstr(stdscr, row, 0, picture[static_cast<size_t>(row)].c_str(), size.cols);
    }
    if (cursor.row < pictureRows && cursor.col < size.cols) {
        mvwchgat(stdscr, cursor.row, cursor.col, 1, A_REVERSE, 0, nullptr);
    }
    if (size.rows > 0 && size.cols > 1) {
        // The bottom right cell is left free: writing it would scroll the screen.
        wattron(stdscr, A_DIM);
        mvwaddnstr(stdscr, size.rows - 1, 0, helpLine.c_str(), size.cols - 1);
        wattroff(stdscr, A_DIM);
    }
    wrefresh(stdscr);
}

// Runs the loop until the host has quit, counting its frames in `frames`.
void Play(engine::Host& host, const TerminalPlayOptions& options, int& frames) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    const auto secondsNow = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };

    GridSize size = TerminalSize();
    TerminalInput input(size.cols, PictureRows(size));
    TerminalDriver driver(host, options.cellToTouch, options.homeAwaySeconds);
    driver.SetGrid(size.cols, PictureRows(size));
    RedrawPacer pacer(options.redrawsPerSecond);

    std::vector<std::string> shown;
    std::optional<engine::TextCell> shownCursor;
    bool shownAway = false;
    bool shownTyping = false;
    bool sizeChanged = true;

    auto lastFrame = started;
    for (;;) {
        const int fps = host.app().targetFrameRate > 0 ? host.app().targetFrameRate : 60;
        const auto frameLength = std::chrono::duration<double>(1.0 / fps);
        const auto frameStart = Clock::now();

        for (const auto& action : input.NextFrame()) driver.Apply(action, secondsNow());
        bool typed = false;
        for (int read = 0; read < kMaxInputsPerFrame; ++read) {
            wint_t code = 0;
            const int status = wget_wch(stdscr, &code);
            if (status == ERR) break;
            const bool functionKey = status == KEY_CODE_YES;
            std::vector<TerminalAction> actions;
            if (functionKey && code == KEY_RESIZE) {
                sizeChanged = true;
            } else if (functionKey && code == KEY_MOUSE) {
                MEVENT event{};
                if (getmouse(&event) == OK) {
                    if (const auto report = ReportOf(event)) actions = input.OnMouse(*report);
                }
            } else if (const auto key = TerminalKeys::FromRead(functionKey, static_cast<std::uint32_t>(code))) {
                input.SetTyping(driver.typingInto() != nullptr);
                typed = typed || input.typing();
                // The keys lead where the picture is now, which may have changed since it was drawn.
                if (options.keyStops) {
                    engine::KeyStops stops;
                    if (!TooSmall(size)) {
                        engine::Host::Guard("terminal key places",
                                            [&] { stops = options.keyStops(size.cols, PictureRows(size)); });
                    }
                    input.SetStops(std::move(stops));
                }
                actions = input.OnKey(*key);
            }
            for (const auto& action : actions) driver.Apply(action, secondsNow());
        }
        if (StopSignals::Signalled()) driver.Apply({TerminalActionKind::Quit, {}}, secondsNow());
        driver.Tick(secondsNow());

        // In the background the application runs no frames unless it asked to.
        if (!driver.away() || host.app().runInBackground || host.quitRequested()) {
            const float dt = frames == 0 ? static_cast<float>(frameLength.count())
                                         : std::chrono::duration<float>(frameStart - lastFrame).count();
            lastFrame = frameStart;
            host.Step(dt);
            ++frames;
            if (host.quitRequested()) break;
        }

        if (sizeChanged) {
            size = TerminalSize();
            input.SetGrid(size.cols, PictureRows(size));
            driver.SetGrid(size.cols, PictureRows(size));
        }
        const double now = secondsNow();
        bool changed = sizeChanged;
        const bool typing = driver.typingInto() != nullptr;
        // What is typed, and the start and end of typing, show at once, not at the next paced redraw.
        if (sizeChanged || typed || typing != shownTyping || pacer.Due(now)) {
            pacer.Drawn(now);
            std::vector<std::string> picture;
            const engine::GuiObject* typingInto = driver.typingInto();
            // A picture that fails keeps the last one on the screen.
            if (!TooSmall(size) && engine::Host::Guard("terminal picture", [&] {
                    picture = options.picture(size.cols, PictureRows(size), typingInto);
                }) &&
                picture != shown) {
                shown = std::move(picture);
                changed = true;
            }
        }
        if (shownCursor != input.cursor() || shownAway != driver.away() || shownTyping != typing) changed = true;
        if (changed) {
            shownCursor = input.cursor();
            shownAway = driver.away();
            shownTyping = typing;
            Draw(shown, input.cursor(), size,
                 driver.away() ? std::string(kAwayLine) : typing ? options.typingHelpLine : options.helpLine);
        }
        sizeChanged = false;

        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(frameLength));
    }
}

}  // namespace

namespace TerminalPlay {

int Run(engine::Host& host, const TerminalPlayOptions& options) {
    if (!options.picture) {
        engine::EngineLog::Error(std::string(kTag) + "no picture to draw; terminal play not started");
        return 0;
    }
    int frames = 0;
    // Caught here so that the terminal is given back (the guards below are
    // unwound) before the failure is logged where it can be read.
    try {
        LogHold logHold;
        StopSignals signals;
        TypedCharacters characters;
        CursesScreen screen;
        if (!screen.ok()) {
            engine::EngineLog::Error(std::string(kTag) + "standard input and output are not a terminal");
            return 0;
        }
        Play(host, options, frames);
    } catch (const std::exception& error) {
        engine::EngineLog::Exception(std::string(kTag) + "terminal play stopped: " + error.what());
    } catch (...) {
        engine::EngineLog::Exception(std::string(kTag) + "terminal play stopped by an unknown exception");
    }
    return frames;
}

}  // namespace TerminalPlay
}  // namespace app
