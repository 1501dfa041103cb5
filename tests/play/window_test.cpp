// The shipped program in a real window on a virtual X display, played with real mouse events.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "support/temp_folder.h"

// Xlib's macros (None, Bool, Status...) would clash with the names of everything included above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "Second Helping";
/// A laptop's screen, which the window has to fit.
constexpr int kScreenWidth = 1366, kScreenHeight = 768;
/// Generous, for a software renderer on a busy machine, under the sanitizers too.
constexpr auto kPatience = 60s;

std::filesystem::path BesideTheTests(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// The environment of the tests, with the display replaced.
std::vector<std::string> EnvironmentFor(const std::string& display) {
    std::vector<std::string> variables;
    std::string sanitizer = "ASAN_OPTIONS=";
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (text.starts_with(sanitizer)) {
            sanitizer = text;
        } else if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=")) {
            variables.emplace_back(text);
        }
    }
    // The graphics driver and the desktop bus keep memory past the end. The game's own leaks are looked for by the
    // tests that play it in this process.
    variables.push_back(sanitizer + ":detect_leaks=0");
    if (!display.empty()) variables.push_back("DISPLAY=" + display);
    return variables;
}

class Process {
public:
    /// Its output and errors go to `log`; with `keepOpen` the child also inherits that descriptor.
    Process(std::vector<std::string> arguments, const std::vector<std::string>& environment,
            const std::filesystem::path& log, int keepOpen = -1) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (keepOpen >= 0) posix_spawn_file_actions_adddup2(&actions, keepOpen, keepOpen);
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> list;
            for (std::string& text : texts) list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        std::vector<std::string> variables = environment;
        const int failed = posix_spawnp(&id, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(),
                                        pointers(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) Fail("can't run {}: {}", arguments[0], std::strerror(failed));
    }
    Process(const Process&) = delete;
    ~Process() {
        if (!exitStatus) {
            kill(id, SIGKILL);
            waitpid(id, nullptr, 0);
        }
    }

    /// The exit status, or none if it is still running after that long.
    std::optional<int> WaitForExit(Clock::duration most) {
        for (const auto end = Clock::now() + most; !exitStatus && Clock::now() < end;
             std::this_thread::sleep_for(20ms)) {
            int status = 0;
            if (waitpid(id, &status, WNOHANG) == id) exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        }
        return exitStatus;
    }

    void Signal(int number) const { kill(id, number); }

    /// Of its processor time, user and system, so far.
    std::chrono::duration<double> ProcessorTime() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", id));
        std::string field;
        for (int i = 0; i < 13; ++i) stat >> field;
        double user = 0, system = 0;
        stat >> user >> system;
        return std::chrono::duration<double>((user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
    }

    std::chrono::duration<double> ProcessorTimeOver(Clock::duration span) const {
        const auto before = ProcessorTime();
        std::this_thread::sleep_for(span);
        return ProcessorTime() - before;
    }

private:
    pid_t id = 0;
    std::optional<int> exitStatus;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<glm::u8vec3> pixels;

    /// Of the pixels in the rectangle given in fractions of the picture, the share that passes the test.
    template <class Test>
    double Share(glm::vec2 from, glm::vec2 to, Test test) const {
        const glm::ivec2 first(from * glm::vec2(width, height)), last(to * glm::vec2(width, height));
        int passed = 0, all = 0;
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x, ++all) passed += test(pixels[y * width + x], x, y);
        }
        return all ? static_cast<double>(passed) / all : 0;
    }

    /// How much of the rectangle looks different in the other picture.
    double Changed(const Picture& other, glm::vec2 from, glm::vec2 to) const {
        if (other.width != width || other.height != height) return 1;
        return Share(from, to, [&](glm::u8vec3 pixel, int x, int y) {
            const glm::ivec3 difference = glm::abs(glm::ivec3(pixel) - glm::ivec3(other.pixels[y * width + x]));
            return std::max({difference.r, difference.g, difference.b}) > 40;
        });
    }
};

bool IsSheet(glm::u8vec3 pixel) {
    const auto near = [&](glm::ivec3 colour) {
        return glm::all(glm::lessThan(glm::abs(glm::ivec3(pixel) - colour), glm::ivec3(8)));
    };
    return near({0xff, 0xf7, 0xe8}) || near({0xff, 0xff, 0xff});
}

/// An X server of its own, with no window manager: unmapping a window is what one does to minimise it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& log) {
        int ready[2];
        if (pipe(ready) != 0) Fail("can't make a pipe");
        try {
            server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                                    fmt::format("{}x{}x24", kScreenWidth, kScreenHeight), "-nolisten",
                                                    "tcp", "-noreset"},
                           EnvironmentFor(""), log, ready[1]);
        } catch (const Error& error) {
            close(ready[0]);
            close(ready[1]);
            Fail("{} (./check installs the virtual display)", error.what());
        }
        close(ready[1]);
        std::string number;
        for (char c; read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ready[0]);
        if (number.empty()) Fail("the virtual display didn't start");
        name = ":" + number;
        display = XOpenDisplay(name.c_str());
        if (!display) Fail("can't reach the virtual display {}", name);
        // Xlib would end the process over a window that went while it was being looked at.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (display) XCloseDisplay(display);
        server->Signal(SIGTERM);
        server->WaitForExit(5s);
    }

    /// The game's window once it has drawn its first frame.
    ::Window AwaitWindow() {
        for (const auto end = Clock::now() + kPatience; Clock::now() < end; std::this_thread::sleep_for(100ms)) {
            if (const ::Window window = Find(DefaultRootWindow(display)); window && !IsBlank(Capture(window))) {
                return window;
            }
        }
        Fail("no window called {} showed anything", kTitle);
    }

    glm::ivec4 Geometry(::Window window) const {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        ::Window child;
        int x = 0, y = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }

    Picture Capture(::Window window) const {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return {};
        XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image) return {};
        Picture picture{attributes.width, attributes.height};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                picture.pixels.emplace_back(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff);
            }
        }
        XDestroyImage(image);
        return picture;
    }

    /// Waits for the picture to pass the test, and returns the last one taken.
    template <class Test>
    Picture AwaitPicture(::Window window, Test test, std::string_view what) const {
        Picture picture;
        for (const auto end = Clock::now() + kPatience; Clock::now() < end; std::this_thread::sleep_for(100ms)) {
            if (test(picture = Capture(window))) return picture;
        }
        ADD_FAILURE() << "the window never showed " << what;
        return picture;
    }

    /// Real pointer events, as a mouse makes them, at a point given in fractions of the window.
    void Mouse(::Window window, std::string_view actions, glm::vec2 at = {0.5f, 0.5f}) const {
        const glm::ivec4 place = Geometry(window);
        const glm::ivec2 point = glm::ivec2(place) + glm::ivec2(at * glm::vec2(place.z, place.w));
        Run(fmt::format("xdotool mousemove {} {} {}", point.x, point.y, actions));
    }

    /// A key as the keyboard sends it, to the window under the mouse.
    void Key(::Window window, std::string_view name) const {
        Mouse(window, "");
        KeyWhereTheMouseIs(name);
    }
    /// For a mouse that holds a button down, which a move would take off what it holds.
    void KeyWhereTheMouseIs(std::string_view name) const { Run(fmt::format("xdotool key {}", name)); }

    void Drag(::Window window, glm::vec2 from, glm::vec2 to) const {
        Mouse(window, "mousedown 1", from);
        for (int step = 1; step <= 10; ++step) {
            Mouse(window, "", glm::mix(from, to, step / 10.f));
            std::this_thread::sleep_for(30ms);
        }
        Mouse(window, "mouseup 1", to);
    }

    void Minimise(::Window window, bool minimised) const {
        minimised ? XUnmapWindow(display, window) : XMapWindow(display, window);
        XSync(display, false);
    }

    /// As the close box of a window manager does.
    void Close(::Window window) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", false);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", false));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, false, NoEventMask, &event);
        XSync(display, false);
    }

    /// Another program's window, which takes the keyboard.
    ::Window WorkElsewhere() const {
        const ::Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 300, 300, 0, 0, 0xffffff);
        XMapWindow(display, other);
        XSync(display, false);
        std::this_thread::sleep_for(100ms);
        XSetInputFocus(display, other, RevertToParent, CurrentTime);
        XRaiseWindow(display, other);
        XSync(display, false);
        return other;
    }

    std::string name;

private:
    ::Window Find(::Window under) const {
        // The error box names itself in UTF-8, which XFetchName doesn't read; the title is ASCII either way.
        XTextProperty title{};
        const bool found = XGetWMName(display, under, &title) && title.value &&
                           std::string_view(reinterpret_cast<const char*>(title.value), title.nitems) == kTitle;
        if (title.value) XFree(title.value);
        if (found) return under;
        ::Window root, parent, *children = nullptr;
        unsigned int count = 0;
        ::Window result = 0;
        if (XQueryTree(display, under, &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !result; ++i) result = Find(children[i]);
            if (children) XFree(children);
        }
        return result;
    }

    static bool IsBlank(const Picture& picture) {
        return picture.Share({0, 0}, {1, 1}, [](glm::u8vec3 pixel, int, int) { return pixel == glm::u8vec3(0); }) > 0.9;
    }

    void Run(const std::string& command) const {
        const std::string line = fmt::format("DISPLAY={} {} >/dev/null 2>&1", name, command);
        if (std::system(line.c_str()) != 0) Fail("{} failed (./check installs xdotool)", command);
    }

    std::optional<Process> server;
    Display* display = nullptr;
};

class RealWindow : public testing::Test {
protected:
    std::unique_ptr<Process> Launch(std::vector<std::string> options) {
        std::vector<std::string> arguments{BesideTheTests("second-helping"), "--data-dir", saves.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return std::make_unique<Process>(arguments, EnvironmentFor(screen.name), log);
    }

    std::string Log() const {
        std::ifstream file(log);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// A restaurant past its tutorial, saved by the driver after COMMANDS, in a window. Its return shows the new
    /// guests' cards, each once the player pauses, and Escape puts each away; more presses than cards do nothing on
    /// the main screen.
    /// The developer tools in both, and saved by the real clock, so that the window pays no welcome back for the
    /// months between the driver's clock and the real one.
    std::pair<std::unique_ptr<Process>, ::Window> LaunchPastTheTutorial(const std::string& commands = "",
                                                                        bool asDeveloperNow = false, int cards = 6) {
        std::string options;
        if (asDeveloperNow) {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            options = fmt::format(" --developer --clock {:04}-{:02}-{:02}T{:02}:{:02}:{:02}", local.tm_year + 1900,
                                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        }
        const std::string prepare =
            fmt::format("printf 'skip-tutorial\\n{}wait 3\\n' | {}{} --data-dir {} >>{} 2>&1", commands,
                        BesideTheTests("drive").string(), options, saves.string(), log.string());
        EXPECT_EQ(std::system(prepare.c_str()), 0) << Log();
        auto game = Launch(asDeveloperNow ? std::vector<std::string>{"--developer"} : std::vector<std::string>{});
        const ::Window window = screen.AwaitWindow();
        std::this_thread::sleep_for(5s);
        for (int card = 0; card < cards; ++card) {
            screen.Key(window, "Escape");
            std::this_thread::sleep_for(2s);
        }
        return {std::move(game), window};
    }

    /// The settings button on the main screen's left, and the middle of the screen, which its dialog dims.
    static constexpr glm::vec2 kSettings{0.075f, 0.203f}, kMiddleFrom{0.15f, 0.3f}, kMiddleTo{0.85f, 0.7f};
    /// Waits for the middle of the screen to look unlike `before`, as when a dialog opens or closes over it.
    Picture AwaitTheMiddleChanged(::Window window, const Picture& before, std::string_view what) const {
        return screen.AwaitPicture(
            window, [&](const Picture& picture) { return before.Changed(picture, kMiddleFrom, kMiddleTo) > 0.5; },
            what);
    }
    /// As the close box does: the game saves and leaves with no error.
    void CloseAndAwaitExit(::Window window, Process& game) {
        screen.Close(window);
        EXPECT_EQ(game.WaitForExit(kPatience), 0) << Log();
    }

    /// The hot dog stand in the hall, and the upgrade of its dish on its sheet, which covers the lower half.
    static constexpr glm::vec2 kStand{0.39f, 0.435f}, kUpgrade{0.796f, 0.697f};
    static bool ShowsTheSheet(const Picture& picture) {
        const auto pale = [](glm::u8vec3 pixel, int, int) { return IsSheet(pixel); };
        return picture.Share({0.1f, 0.55f}, {0.9f, 0.95f}, pale) > 0.3;
    }
    /// A couple's card may come over the hall after the return's have gone, and take the click; Escape puts it away.
    void OpenTheStandsSheet(::Window window) {
        for (int click = 0; click < 3 && !ShowsTheSheet(screen.Capture(window)); ++click) {
            if (click > 0) {
                screen.Key(window, "Escape");
                std::this_thread::sleep_for(2s);
            }
            screen.Mouse(window, "click 1", kStand);
            for (const auto end = Clock::now() + 20s; Clock::now() < end && !ShowsTheSheet(screen.Capture(window));) {
                std::this_thread::sleep_for(100ms);
            }
        }
        EXPECT_TRUE(ShowsTheSheet(screen.Capture(window))) << "the window never showed the stand's sheet";
        std::this_thread::sleep_for(1s);
    }
    /// A couple met while the sheet is open has its card come over it, as the only other panel; Escape puts each away.
    bool PutAwayCardsOverTheSheet(::Window window) {
        for (int card = 0; card < 3 && !ShowsTheSheet(screen.Capture(window)); ++card) {
            screen.Key(window, "Escape");
            std::this_thread::sleep_for(2s);
        }
        return ShowsTheSheet(screen.Capture(window));
    }
    /// How many lines of the log end so: a developer's game names each sound as it plays it.
    int Heard(std::string_view what) const {
        std::istringstream lines(Log());
        int found = 0;
        for (std::string line; std::getline(lines, line);) found += line.ends_with(what) ? 1 : 0;
        return found;
    }
    static constexpr std::string_view kCouple = "g_new_love", kBought = "d_shop_buybuilding";
    /// Holds the upgrade down till `done`, a couple's card, or three seconds with nothing bought: the hold stopped by
    /// itself. Only on `done` is the mouse left down. A busy machine draws few frames, and buys as few.
    template <class Done>
    void HoldTheUpgradeUntil(::Window window, Done done) {
        const int couples = Heard(kCouple);
        screen.Mouse(window, "mousedown 1", kUpgrade);
        int bought = Heard(kBought);
        for (auto lastBuy = Clock::now(), end = lastBuy + 90s;
             Clock::now() < end && Clock::now() - lastBuy < 3s && !done() && Heard(kCouple) == couples;
             std::this_thread::sleep_for(100ms)) {
            if (const int now = Heard(kBought); now != bought) {
                bought = now;
                lastBuy = Clock::now();
            }
        }
        if (done()) return;
        screen.Mouse(window, "mouseup 1", kUpgrade);
        std::this_thread::sleep_for(1s);
    }

    TempFolder folder;
    std::filesystem::path log = folder.path / "log", saves = folder.path / "saves";
    VirtualDisplay screen{folder.path / "display log"};
};

TEST(Window, WithoutADisplayTheGameSaysSoInOneSentenceAndFails) {
    const TempFolder folder;
    Process game({BesideTheTests("second-helping"), "--data-dir", folder.path / "saves"}, EnvironmentFor(""),
                 folder.path / "log");
    EXPECT_THAT(game.WaitForExit(kPatience), testing::Optional(testing::Ne(0)));
    std::ifstream file(folder.path / "log");
    const std::string said{std::istreambuf_iterator<char>(file), {}};
    EXPECT_THAT(said, testing::MatchesRegex("second-helping: [^\n]*display[^\n]*\\.\n"));
}

TEST_F(RealWindow, AGameStoppedWhileItShowsWhyItFailedTakesTheBoxWithIt) {
    const auto game = Launch({"--scene", "NoSuchScene"});
    // The sentence is written once the game's own window has gone, just before the box shows.
    for (const auto end = Clock::now() + kPatience; Log().empty() && Clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_THAT(Log(), testing::HasSubstr("nosuchscene"));
    const ::Window box = screen.AwaitWindow();
    game->Signal(SIGTERM);
    ASSERT_TRUE(game->WaitForExit(kPatience)) << Log();
    const auto end = Clock::now() + 10s;
    while (screen.Capture(box).width > 0 && Clock::now() < end) std::this_thread::sleep_for(100ms);
    EXPECT_EQ(screen.Capture(box).width, 0) << "the box stayed on the display after the game had gone";
}

TEST_F(RealWindow, TheGalleryAnswersRealTapsDragsAndTheWheel) {
    const auto game = Launch({"--scene", "Gallery"});
    const ::Window window = screen.AwaitWindow();
    const glm::ivec4 place = screen.Geometry(window);
    EXPECT_LE(place.w, kScreenHeight) << "too tall for the laptop";
    EXPECT_NEAR(static_cast<float>(place.z) / place.w, 9.f / 16, 0.01f) << "not a portrait phone's shape";

    // The kit's sheet covers the lower half, and its close and open buttons answer the mouse. These are where the
    // Gallery puts them, as shares of the window.
    constexpr glm::vec2 kSheetFrom{0.1f, 0.7f}, kSheetTo{0.9f, 0.98f}, kClose{0.923f, 0.597f}, kOpen{0.497f, 0.94f};
    const auto sheetShare = [&](const Picture& picture) {
        return picture.Share(kSheetFrom, kSheetTo, [](glm::u8vec3 pixel, int, int) { return IsSheet(pixel); });
    };
    screen.AwaitPicture(
        window, [&](const Picture& picture) { return sheetShare(picture) > 0.6; }, "the sheet");
    screen.Mouse(window, "click 1", kClose);
    screen.AwaitPicture(
        window, [&](const Picture& picture) { return sheetShare(picture) < 0.2; }, "the sheet closing");
    screen.Mouse(window, "click 1", kOpen);
    screen.AwaitPicture(
        window, [&](const Picture& picture) { return sheetShare(picture) > 0.6; }, "the sheet opening");
    screen.Mouse(window, "click 1", kClose);

    // With the sheet closed, the wheel zooms and a drag pans: most of the hall moves.
    constexpr glm::vec2 kHallFrom{0, 0.15f}, kHallTo{1, 0.85f};
    Picture before = screen.AwaitPicture(
        window, [&](const Picture& picture) { return sheetShare(picture) < 0.2; }, "the sheet closing");
    screen.Mouse(window, "click --repeat 3 --delay 50 4");
    before = screen.AwaitPicture(
        window, [&](const Picture& picture) { return before.Changed(picture, kHallFrom, kHallTo) > 0.4; },
        "a closer view");
    std::this_thread::sleep_for(1s);
    before = screen.Capture(window);
    screen.Drag(window, {0.3f, 0.3f}, {0.7f, 0.6f});
    screen.AwaitPicture(
        window, [&](const Picture& picture) { return before.Changed(picture, kHallFrom, kHallTo) > 0.4; },
        "the hall panned");

    game->Signal(SIGTERM);
    EXPECT_EQ(game->WaitForExit(kPatience), 0) << Log();
}

TEST_F(RealWindow, EscapeClosesADialogOpenedByAClick) {
    const auto [game, window] = LaunchPastTheTutorial();
    ASSERT_FALSE(HasFailure());

    const Picture hall = screen.Capture(window);
    screen.Mouse(window, "click 1", kSettings);
    const Picture dialog = AwaitTheMiddleChanged(window, hall, "the settings");
    std::this_thread::sleep_for(1s);
    screen.Key(window, "Escape");
    AwaitTheMiddleChanged(window, dialog, "the settings closing on Escape");

    CloseAndAwaitExit(window, *game);
}

// The release of a press can go to another window that took the focus meanwhile. The press mustn't stay standing:
// the mouse would drag the hall with its button up, and the next click would be lost.
TEST_F(RealWindow, AReleaseLostToAnotherWindowLeavesNoPressStanding) {
    const auto [game, window] = LaunchPastTheTutorial();
    ASSERT_FALSE(HasFailure());

    screen.Mouse(window, "mousedown 1", {0.3f, 0.65f});
    std::this_thread::sleep_for(500ms);
    const ::Window other = screen.WorkElsewhere();
    // Once the game has seen the focus go, and let go of the mouse.
    std::this_thread::sleep_for(1s);
    screen.Mouse(other, "mouseup 1");
    std::this_thread::sleep_for(500ms);
    screen.Mouse(window, "", {0.2f, 0.8f});
    std::this_thread::sleep_for(1s);
    const Picture still = screen.Capture(window);
    for (int step = 1; step <= 10; ++step) {
        screen.Mouse(window, "", glm::mix(glm::vec2(0.2f, 0.8f), glm::vec2(0.8f, 0.3f), step / 10.f));
        std::this_thread::sleep_for(30ms);
    }
    std::this_thread::sleep_for(1s);
    EXPECT_LT(still.Changed(screen.Capture(window), kMiddleFrom, kMiddleTo), 0.2) << "the hall moved with no button";

    const Picture hall = screen.Capture(window);
    screen.Mouse(window, "click 1", kSettings);
    AwaitTheMiddleChanged(window, hall, "the settings, at the first click");

    CloseAndAwaitExit(window, *game);
}

// A held upgrade repeats, and Escape while the button is still down closes the stall's sheet at once; the release later
// taps nothing under the mouse.
TEST_F(RealWindow, EscapeClosesASheetUnderAHeldButton) {
    const auto [game, window] = LaunchPastTheTutorial("give 1 100000\\n");
    ASSERT_FALSE(HasFailure());

    OpenTheStandsSheet(window);
    screen.Mouse(window, "mousedown 1", kUpgrade);
    std::this_thread::sleep_for(1500ms);
    screen.KeyWhereTheMouseIs("Escape");
    screen.AwaitPicture(
        window, [](const Picture& picture) { return !ShowsTheSheet(picture); }, "the sheet closing on Escape");
    std::this_thread::sleep_for(2s);
    screen.Mouse(window, "mouseup 1", kUpgrade);
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(ShowsTheSheet(screen.Capture(window))) << "the release opened something";

    CloseAndAwaitExit(window, *game);
}

// A held mouse on a dish's upgrade stops short of the new dish; held again, it buys the new dish and stops there, under
// the pop-up that the purchase opens, however long the button stays down.
TEST_F(RealWindow, AHeldUpgradeBuysTheNewDishAndStopsUnderItsPopUp) {
    const auto [game, window] = LaunchPastTheTutorial("give 1 100000000\\n", true);
    ASSERT_FALSE(HasFailure());

    OpenTheStandsSheet(window);
    // The pop-up names the new dish as it opens. A couple's card stops a hold short, and the next goes on from there.
    const auto newDish = [&] { return Heard("g_new_food") > 0; };
    int boughtBefore = 0;
    for (int hold = 0; hold < 8 && !newDish(); ++hold) {
        ASSERT_TRUE(PutAwayCardsOverTheSheet(window)) << "something covered the sheet short of the new dish";
        boughtBefore = Heard(kBought);
        HoldTheUpgradeUntil(window, newDish);
    }
    ASSERT_TRUE(newDish()) << "no hold bought the new dish";
    const int bought = Heard(kBought);
    EXPECT_EQ(bought - boughtBefore, 1) << "the hold that bought the new dish didn't begin at it";
    screen.AwaitPicture(
        window, [](const Picture& picture) { return !ShowsTheSheet(picture); }, "the new dish's pop-up");
    std::this_thread::sleep_for(3s);
    screen.Mouse(window, "mouseup 1", kUpgrade);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(Heard(kBought), bought) << "the hold bought on under the pop-up";
    CloseAndAwaitExit(window, *game);

    // The stand's level, as its sheet shows it to the driver on the save the window left.
    const std::string look = fmt::format("printf 'show StallPanel\\nwait 1\\ntree\\n' | {} --data-dir {} 2>&1",
                                         BesideTheTests("drive").string(), saves.string());
    std::string tree;
    if (FILE* pipe = popen(look.c_str(), "r")) {
        for (char chunk[4096]; const std::size_t read = std::fread(chunk, 1, sizeof chunk, pipe);)
            tree.append(chunk, read);
        pclose(pipe);
    }
    std::smatch level;
    ASSERT_TRUE(std::regex_search(tree, level, std::regex(R"(CurLevel_text","rect":\[[^\]]*\],"text":"([^"]*))")))
        << tree;
    EXPECT_EQ(level[1], "LV.25") << "the stand isn't at the new dish's first level";
}

// With the investor waiting, a held upgrade that runs out of coins opens her offer and stops under it: one error sound,
// and nothing bought after it however long the mouse stays down.
TEST_F(RealWindow, TheInvestorsOfferStopsAHoldThatRanOutOfCoins) {
    // She is met in the driver, through the debug overlay, so that no card of hers comes in the window. A new
    // restaurant's 200 coins run out within a few levels of the dish.
    const auto [game, window] = LaunchPastTheTutorial(
        "wait 3\\nkey FourFingers\\nwait 1\\ntap Btns/Investor\\ntap Btns/Close\\nwait 45\\nkey Escape\\nwait 2\\n",
        true);
    ASSERT_FALSE(HasFailure());

    // The debug overlay's button that brings her at once, and its own close button.
    constexpr glm::vec2 kInvestor{0.1375f, 0.289f}, kClose{0.8625f, 0.164f};
    // The sheet first, since the camera goes to meet her, and her card waits till the sheet closes.
    OpenTheStandsSheet(window);
    screen.Mouse(window, "keydown F4 sleep 0.5 keyup F4");
    std::this_thread::sleep_for(1s);
    screen.Mouse(window, "click 1", kInvestor);
    std::this_thread::sleep_for(500ms);
    screen.Mouse(window, "click 1", kClose);
    const int visits = Heard("d_guests_visit");
    for (const auto end = Clock::now() + 90s; Clock::now() < end && Heard("d_guests_visit") == visits;) {
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_GT(Heard("d_guests_visit"), visits) << "the investor never reached her place";

    // Once her offer is up, it and the sheet hold back any couple's card. Before that, one stops the hold, and the
    // next begins where it left off.
    const auto refused = [&] { return Heard("g_btn_err") > 0; };
    for (int hold = 0; hold < 5 && !refused(); ++hold) {
        ASSERT_TRUE(PutAwayCardsOverTheSheet(window)) << "something covered the sheet";
        HoldTheUpgradeUntil(window, refused);
    }
    ASSERT_TRUE(refused()) << "the coins never ran out under the hold";
    const int bought = Heard(kBought);
    EXPECT_GT(bought, 0) << "the hold bought nothing";
    std::this_thread::sleep_for(4s);
    screen.Mouse(window, "mouseup 1", kUpgrade);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(Heard("g_btn_err"), 1) << "the hold went on under her offer";
    EXPECT_EQ(Heard(kBought), bought) << "the hold bought on under her offer";

    CloseAndAwaitExit(window, *game);
}

// Cards of newly met guests come by themselves. The investor's first visit is due 17 s after the hall opens, and her
// card opens as she reaches her place, unless another's has come first. A click and a drag that are under way when
// one opens finish as they began.
class RealWindowCard : public RealWindow {
protected:
    /// The buttons of the bottom bar, which neither the hall nor its people cross, and which a card's dim darkens.
    static double BarLight(const Picture& picture) {
        double light = 0;
        int counted = 0;
        picture.Share({0.05f, 0.9f}, {0.95f, 0.97f}, [&](glm::u8vec3 pixel, int, int) {
            light += std::max({pixel.r, pixel.g, pixel.b});
            return ++counted > 0;
        });
        return counted ? light / counted : 0;
    }
    bool Carded(const Picture& picture) const { return picture.width > 0 && BarLight(picture) < clear * 0.8; }
    /// Past the loading screen: the top bar's dark counters show.
    static bool InTheHall(const Picture& picture) {
        const auto dark = [](glm::u8vec3 pixel, int, int) { return std::max({pixel.r, pixel.g, pixel.b}) < 130; };
        return picture.Share({0.05f, 0.02f}, {0.3f, 0.05f}, dark) > 0.5;
    }

    /// A new game, in the hall, with the mouse down at `at` and her card come over it. She comes once in a game, and
    /// may come while no press is down, as when another's card or what the press opened is being put away: then the
    /// game is closed and a new one begun.
    template <class Meanwhile>
    std::pair<std::unique_ptr<Process>, ::Window> LaunchAndPressTillHerCard(glm::vec2 at, Meanwhile meanwhile) {
        for (int launch = 0; launch < 3; ++launch) {
            log = folder.path / fmt::format("log-{}", launch);
            saves = folder.path / fmt::format("saves-{}", launch);
            auto launched = LaunchBeforeHerVisit();
            if (HasFailure()) return launched;
            if (Heard(kHerVisit) == 0 && PressTillHerCard(launched.second, at, meanwhile)) return launched;
            if (HasFailure()) return launched;
            screen.Mouse(launched.second, "mouseup 1", at);
            CloseAndAwaitExit(launched.second, *launched.first);
            if (HasFailure()) return {};
        }
        ADD_FAILURE() << "she came each time while no press was down";
        return {};
    }

    /// Escape a second apart puts away any card come already. A developer's game pays no welcome back, and names each
    /// sound in its log. The lightest bar seen meanwhile is the clear hall's.
    std::pair<std::unique_ptr<Process>, ::Window> LaunchBeforeHerVisit() {
        auto launched = LaunchPastTheTutorial("", true, 0);
        const ::Window window = launched.second;
        clear = 0;
        screen.AwaitPicture(window, InTheHall, "the hall");
        for (int key = 0; key < 4; ++key) {
            screen.Key(window, "Escape");
            std::this_thread::sleep_for(1s);
            clear = std::max(clear, BarLight(screen.Capture(window)));
        }
        return launched;
    }

    /// Her card opens as she reaches her place, long after the press; true once it has. A newly met customer's or
    /// couple's opens at once, and may come just before the press reaches the game, which the picture can't tell: then
    /// the press is let go, what it and the card opened put away with Escape, and the press made again, if she hasn't
    /// come meanwhile. The log says which came, since a busy machine's few frames can darken the bar for a moment
    /// without one.
    template <class Meanwhile>
    bool PressTillHerCard(::Window window, glm::vec2 at, Meanwhile meanwhile) {
        const auto others = [&] { return Heard("g_new_customer") + Heard(kCouple); };
        for (int press = 0; press < 4; ++press) {
            // Under another's card hers would wait.
            for (int key = 0; key < 4 && Carded(screen.Capture(window)); ++key) {
                screen.Key(window, "Escape");
                std::this_thread::sleep_for(1500ms);
            }
            if (Heard(kHerVisit) > 0) return false;
            const int before = others();
            screen.Mouse(window, "mousedown 1", at);
            // A busy machine may take the press a few frames late: if she came in that time, her card came first.
            std::this_thread::sleep_for(1500ms);
            if (others() == before && Heard(kHerVisit) > 0) return false;
            for (const auto end = Clock::now() + 150s;
                 Clock::now() < end && others() == before && Heard(kHerVisit) == 0;) {
                meanwhile(window);
            }
            if (others() == before) {
                EXPECT_GT(Heard(kHerVisit), 0) << "no card came";
                screen.AwaitPicture(
                    window, [&](const Picture& picture) { return Carded(picture); }, "her card");
                return !HasFailure();
            }
            screen.Mouse(window, "mouseup 1", at);
            std::this_thread::sleep_for(1500ms);
            screen.Key(window, "Escape");
            std::this_thread::sleep_for(1500ms);
        }
        ADD_FAILURE() << "other cards kept coming";
        return false;
    }
    static constexpr std::string_view kHerVisit = "d_guests_visit";

    double clear = 0;
};

// The click opens the settings over the card.
TEST_F(RealWindowCard, AClickUnderWayWhenACardOpensLands) {
    const auto [game, window] =
        LaunchAndPressTillHerCard(kSettings, [](::Window) { std::this_thread::sleep_for(200ms); });
    ASSERT_FALSE(HasFailure());
    // Past the card's button, which shows within a second.
    std::this_thread::sleep_for(1500ms);
    const Picture card = screen.Capture(window);
    screen.Mouse(window, "mouseup 1", kSettings);
    AwaitTheMiddleChanged(window, card, "the settings over the card");

    CloseAndAwaitExit(window, *game);
}

// The drag goes on moving the hall behind the card, and its release leaves the card be.
TEST_F(RealWindowCard, ADragUnderWayWhenACardOpensMovesTheHallOn) {
    constexpr glm::vec2 kLeft{0.3f, 0.62f}, kRight{0.7f, 0.62f}, kBandFrom{0.2f, 0.12f}, kBandTo{0.8f, 0.22f};
    bool toRight = true;
    const auto sweep = [&](::Window window) {
        for (int step = 1; step <= 10; ++step) {
            const float share = step / 10.f;
            screen.Mouse(window, "", toRight ? glm::mix(kLeft, kRight, share) : glm::mix(kRight, kLeft, share));
            std::this_thread::sleep_for(30ms);
        }
        toRight = !toRight;
    };
    const auto [game, window] = LaunchAndPressTillHerCard(kLeft, sweep);
    ASSERT_FALSE(HasFailure());
    std::this_thread::sleep_for(1500ms);
    // The dim takes most of the hall's contrast, so a smaller difference counts. One way may be against the edge.
    double moved = 0;
    for (int way = 0; way < 2; ++way) {
        const Picture before = screen.Capture(window);
        sweep(window);
        std::this_thread::sleep_for(200ms);
        const Picture after = screen.Capture(window);
        moved = std::max(moved, before.Share(kBandFrom, kBandTo, [&](glm::u8vec3 pixel, int x, int y) {
            const glm::ivec3 difference = glm::abs(glm::ivec3(pixel) - glm::ivec3(after.pixels[y * after.width + x]));
            return std::max({difference.r, difference.g, difference.b}) > 12;
        }));
    }
    EXPECT_GT(moved, 0.2) << "the hall stood still under the card";
    screen.Mouse(window, "mouseup 1");
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(Carded(screen.Capture(window))) << "the release took the card";

    CloseAndAwaitExit(window, *game);
}

TEST_F(RealWindow, MinimisingLosesTheFocusAndStopsDrawingButAnotherWindowDoesNot) {
    const auto game = Launch({});
    const ::Window window = screen.AwaitWindow();
    const std::filesystem::path save = saves / "PlayerData.data";
    const auto savedAt = [&] {
        std::error_code ignored;
        return std::filesystem::last_write_time(save, ignored);
    };
    for (const auto end = Clock::now() + kPatience; !std::filesystem::exists(save) && Clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(std::filesystem::exists(save)) << Log();
    std::this_thread::sleep_for(500ms);

    auto lastSave = savedAt();
    screen.WorkElsewhere();
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(savedAt(), lastSave) << "working in another window counted as leaving the game";
    const auto drawing = game->ProcessorTimeOver(1s);

    screen.Minimise(window, true);
    for (const auto end = Clock::now() + kPatience; savedAt() == lastSave && Clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_NE(savedAt(), lastSave) << "minimising didn't save";
    std::this_thread::sleep_for(500ms);
    const auto minimised = game->ProcessorTimeOver(1s);
    EXPECT_LT(minimised.count(), 0.1) << "drawn at " << drawing.count() << " s a second, and minimised at";

    screen.Minimise(window, false);
    screen.AwaitWindow();
    lastSave = savedAt();
    CloseAndAwaitExit(window, *game);
    EXPECT_NE(savedAt(), lastSave) << "closing didn't save";
}

}  // namespace
}  // namespace engine
