// Labels and buttons for developer tools, above everything else. A listener lists them afresh each frame:
//
//     DebugGui::OnGui().Add(this, [](DebugGui& gui) { if (gui.Button({{0, 0}, {160, 60}}, "Debug")) Open(); });
#pragma once

#include "engine/text/text.h"

namespace engine {

/// Rectangles and sizes are in screen pixels, from the top left.
class DebugGui : public Object {
public:
    struct Style {
        float size = 24;
        Color color;
        TextAlign align = TextAlign::TopLeft;
    };

    static Signal<DebugGui&>& OnGui();

    void Label(const Rect& area, std::string_view text, const Style& style);
    /// Below the one before, from the top of the screen.
    void StackedLabel(std::string_view text, const Style& style);
    /// True once for each click. The node is named after the text.
    bool Button(const Rect& area, std::string_view text);

    void OnCreate();

private:
    /// Nodes that are used again from frame to frame, in the order they are asked for.
    struct Stock {
        std::vector<Handle<Node>> nodes;
        std::size_t used = 0;

        void HideRest();
    };

    void Update();
    Handle<Node> Take(Stock& stock, const Rect& area);
    Handle<Text> ShowLabel(const Rect& area, std::string_view text, const Style& style);
    void MakeButton(Handle<Node> node);

    Signal<DebugGui&> onGui;
    Handle<Node> canvas, page, clicked;
    Stock labels, buttons;
    float stackHeight = 0;
};

}  // namespace engine
