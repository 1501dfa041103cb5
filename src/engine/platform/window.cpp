#include "engine/platform/window.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <langinfo.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/core/error.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/gl_backend.h"

namespace engine {
namespace {

// The shapes of phones: the camera's framing and the panels are made for these.
constexpr float kWidestAspect = 9.f / 16, kNarrowestAspect = 9.f / 21;
/// Leaves room for the title bar, and for desktops that don't report their task bars.
constexpr float kShareOfDesktop = 0.88f;
constexpr glm::ivec2 kLeastSize{225, 400};
constexpr Color kBorder = Color::Hex(0x2b1f1a);
constexpr int kMouseTouchId = -1;
constexpr int kIdleWaitMs = 100;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},
                                                 {SDLK_SPACE, Key::Space},   {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End},       {SDLK_w, Key::W},
                                                 {SDLK_e, Key::E},           {SDLK_r, Key::R},
                                                 {SDLK_t, Key::T},           {SDLK_F4, Key::FourFingers}};

Key KeyOf(SDL_Keycode code) {
    const auto found = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(kKeys) ? Key::Other : found->second;
}

void PasteClipboard() {
    char* text = SDL_GetClipboardText();
    Input::PostText(std::string(text, std::strcspn(text, "\r\n")));
    SDL_free(text);
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

void ConnectToDisplay() {
    // Left to choose, SDL settles for a driver that shows nothing, and the game would run unseen.
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!IsSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on; run it from a desktop");
}

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height = std::min<float>(desktop.h, desktop.w / kWidestAspect) * kShareOfDesktop;
    // A whole number of 9 by 16 blocks, so that there is no sliver of border.
    return glm::ivec2(9, 16) * static_cast<int>(height / 16);
}

SDL_Window* OpenWithContext(const char* title, glm::ivec2 size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) Fail("can't start OpenGL ES 3.0: {}", SDL_GetError());
    return window;
}

pid_t gameShowingError = 0;

/// Whether the box, which draws in the locale of the environment, can draw UTF-8. Where the user's locale can't, the
/// system's own UTF-8 one is taken for it.
bool DrawsUtf8() {
    const auto utf8 = [] { return std::setlocale(LC_ALL, "") && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; };
    bool drawn = utf8();
    if (!drawn) {
        const char* was = ::getenv("LC_ALL");
        const std::string before = was ? was : "";
        ::setenv("LC_ALL", "C.UTF-8", 1);
        drawn = utf8();
        if (!drawn && was) ::setenv("LC_ALL", before.c_str(), 1);
        if (!drawn && !was) ::unsetenv("LC_ALL");
    }
    std::setlocale(LC_ALL, "C");
    return drawn;
}

/// In the child that draws the error box.
void EndWithTheGame() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The game may have gone before the child could ask to follow it.
    if (getppid() != gameShowingError) _exit(1);
}

}  // namespace

View View::Within(glm::ivec2 windowPixels) {
    const glm::ivec2 most(std::lround(windowPixels.y * kWidestAspect), std::lround(windowPixels.x / kNarrowestAspect));
    const glm::ivec2 size = glm::max(glm::min(windowPixels, most), 1);
    return {(windowPixels - size) / 2, size};
}

Window::Window(const char* title, std::optional<glm::ivec2> size) {
    ConnectToDisplay();
    window = OpenWithContext(title, size ? *size : SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, kLeastSize.x, kLeastSize.y);
    SDL_GL_SetSwapInterval(1);
    Measure();
}

Window::~Window() {
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::Poll() {
    if (Input::IsTextEntry() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    ReadEvents();
    minimised = SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (minimised) return;
    Measure();
    Screen::Resize(view.size.x, view.size.y);
}

void Window::ReadEvents() {
    // The release of a press can go astray as the focus moves to another window, and a press left standing would drag
    // the view and swallow the next click. The button's real state is asked before the events are read, so that a
    // release already on its way is still seen as one.
    const bool asked = mouseHeld || mouseStale, heldBefore = mouseHeld;
    glm::ivec2 pointer{0}, corner{0};
    const bool down = asked && SDL_GetGlobalMouseState(&pointer.x, &pointer.y) & SDL_BUTTON_LMASK;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (!asked) return;
    if (heldBefore && mouseHeld && !down) {
        mouseHeld = false;
        Input::PostTouchCancel(kMouseTouchId);
        mouseStale = SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    } else if (mouseStale && !mouseHeld && down && SDL_GetMouseFocus() == window) {
        SDL_GetWindowPosition(window, &corner.x, &corner.y);
        PressMouse(ToScreen(pointer - corner));
    }
}

void Window::WaitForEvent() {
    SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
}

void Window::Show(GlBackend& backend) {
    backend.Present(view.corner.x, view.corner.y, kBorder);
    SDL_GL_SwapWindow(window);
}

void Window::Measure() {
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    view = View::Within(pixels);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return HandleFinger(event);
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_v && event.key.keysym.mod & KMOD_CTRL) return PasteClipboard();
            return Input::PostKeyDown(KeyOf(event.key.keysym.sym));
        case SDL_KEYUP: return Input::PostKeyUp(KeyOf(event.key.keysym.sym));
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        default: return;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        return Input::PostWheel(event.wheel.preciseY, ToScreen({event.wheel.mouseX, event.wheel.mouseY}));
    }
    if (event.type == SDL_MOUSEMOTION) {
        if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
        return Input::PostTouchMove(kMouseTouchId, ToScreen({event.motion.x, event.motion.y}));
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = ToScreen({event.button.x, event.button.y});
    if (event.type == SDL_MOUSEBUTTONDOWN) return PressMouse(position);
    // SDL let this click's press go by unseen, as the button was still down for it.
    if (std::exchange(mouseStale, false) && !mouseHeld) PressMouse(position);
    mouseHeld = false;
    Input::PostTouchUp(kMouseTouchId, position);
}

void Window::PressMouse(Vec2 position) {
    if (!Rect{Vec2(0), view.size}.Contains(position)) return;
    mouseHeld = true;
    Input::PostTouchDown(kMouseTouchId, position);
}

void Window::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but they already move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int id = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
    const Vec2 position = ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(points));
    if (event.type == SDL_FINGERMOTION) return Input::PostTouchMove(id, position);
    if (event.type == SDL_FINGERUP) return Input::PostTouchUp(id, position);
    if (Rect{Vec2(0), view.size}.Contains(position)) Input::PostTouchDown(id, position);
}

Vec2 Window::ToScreen(Vec2 point) const {
    return Vec2(point.x, points.y - point.y) * Vec2(pixels) / Vec2(points) - Vec2(view.corner);
}

void UseOffscreenGraphics() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls for the quit event that SDL would turn Ctrl+C into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("can't draw without a window: {}", SDL_GetError());
    OpenWithContext("", {16, 16}, SDL_WINDOW_HIDDEN);
}

std::string BreakForBox(const std::string& text, int mostColumns) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString whole = icu::UnicodeString::fromUTF8(text);
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return text;
    breaks->setText(whole);
    // East Asian wide characters take two columns of the box's font.
    const auto columns = [](const icu::UnicodeString& piece) {
        int count = 0;
        for (int at = 0; at < piece.length(); at = piece.moveIndex32(at, 1)) {
            const int width = u_getIntPropertyValue(piece.char32At(at), UCHAR_EAST_ASIAN_WIDTH);
            count += width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
        }
        return count;
    };
    std::string lines;
    icu::UnicodeString line;
    for (int start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        const icu::UnicodeString piece(whole, start, end - start);
        icu::UnicodeString shown = line + piece;
        if (!line.isEmpty() && columns(shown.trim()) > mostColumns) {
            line.trim().toUTF8String(lines);
            lines += '\n';
            line = piece;
        } else {
            line += piece;
        }
    }
    line.toUTF8String(lines);
    return lines;
}

void ShowFatalError(const char* title, const std::string& text, const std::string& plain) {
    // The box is drawn by a child process that the game waits for. A game stopped meanwhile by a signal would leave
    // it on the display with nobody behind it, for ever.
    if (!std::exchange(gameShowingError, getpid())) pthread_atfork(nullptr, nullptr, EndWithTheGame);
    // The box draws in the character set of the user's locale, and stops at the first character outside it.
    const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const bool drawn = ascii || DrawsUtf8();
    // The box keeps a line as it is given, and a sentence naming packages is wider than a small screen.
    constexpr int kMostColumns = 60;
    const std::string lines = BreakForBox(drawn || plain.empty() ? text : plain, kMostColumns);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, lines.c_str(), nullptr);
}

}  // namespace engine
