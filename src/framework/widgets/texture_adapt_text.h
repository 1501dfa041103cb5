// A background that grows with its text, but is never smaller than its picture.
#pragma once

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "namespaces.h"

namespace framework {

class TextureAdaptText : public Component {
public:
    enum class AdaptMode { None, Vertical, Horizontal };

    AdaptMode adaptmode = AdaptMode::Horizontal;
    Handle<Image> texture;
    Handle<Text> needAdaptText;
    /// The margin, once it has to grow.
    Vec2 offset{0};
    /// Added to the text's size.
    float param = 0;

    /// Returns the background's size.
    Vec2 TextureSelfAdaptText(std::string_view content);
    /// Lets a short text keep to one line, and wraps a long one.
    void SetText(Handle<Text> text);

    void Bind(Fields& fields) override;

protected:
    void OnWake() override;
};

}  // namespace framework
