// The desktop window and its graphics context. Whatever its shape, the game keeps a portrait view in the middle.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class GlBackend;

/// The part of a window that the game fills, in pixels from the bottom left.
struct View {
    glm::ivec2 corner{0}, size{1};

    static View Within(glm::ivec2 windowPixels);
};

/// Must outlive the game, whose textures belong to its context.
class Window {
public:
    /// Without a size, as tall as fits the desktop. An Error if there is no display.
    Window(const char* title, std::optional<glm::ivec2> size);
    Window(const Window&) = delete;
    ~Window();

    /// Hands what has happened to Input and Screen.
    void Poll();
    /// Sleeps until something happens, or for a moment at most.
    void WaitForEvent();
    /// Puts the frame that was last rendered on the display.
    void Show(GlBackend& backend);

    glm::ivec2 ViewSize() const { return view.size; }
    bool IsMinimised() const { return minimised; }
    /// By the player, or by SIGINT or SIGTERM.
    bool IsClosed() const { return closed; }

private:
    void Measure();
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void PressMouse(Vec2 position);
    /// Hands the events over, ending a press whose release never came, and seeing the next press through should SDL
    /// have kept the lost one.
    void ReadEvents();
    void HandleFinger(const SDL_Event& event);
    /// From window points, y down, to screen pixels.
    Vec2 ToScreen(Vec2 point) const;

    SDL_Window* window = nullptr;
    glm::ivec2 points{1}, pixels{1};
    View view;
    bool minimised = false, closed = false;
    /// Whether Input holds a press of the mouse.
    bool mouseHeld = false;
    /// Whether SDL still holds a press that Input has cancelled, and so won't report the button's next press.
    bool mouseStale = false;
};

/// A box on the display that says why the game stopped, until the player closes it. Nothing if there is no display.
/// `plain`, if given, is shown instead where the system can't draw the characters of `text`.
void ShowFatalError(const char* title, const std::string& text, const std::string& plain = {});
/// The box's lines: broken where the text's own language may break a line, each at most about `mostColumns` wide.
std::string BreakForBox(const std::string& text, int mostColumns);

/// Makes a graphics context that needs no display, once; it lasts as long as the process.
void UseOffscreenGraphics();

}  // namespace engine
