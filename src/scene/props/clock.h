// A small read-out that floats over the scene: a ring, a count, or both.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace framework {
class Switch;
}

namespace scene {

class Clock : public Component {
public:
    void Bind(Fields& fields) override;

    void Percent(float per);
    /// Which of the ring's two backgrounds shows.
    void SetIson(bool ison);
    /// "12.35/1000"
    void Progress(float per, int maxNum);

private:
    Handle<Switch> sw;
    Handle<Image> ring;
    Handle<Text> text;
};

}  // namespace scene
