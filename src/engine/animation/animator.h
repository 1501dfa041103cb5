// Plays named clips that move, turn, scale and fade nodes. The clips are written inside the component:
//
//     <Animator autoplay="bob">
//       <clip name="bob" length="1.2" loop="true"><key on="@icon" y="0 8 0" rot="-4 4 -4"/></clip>
//     </Animator>
#pragma once

#include "engine/animation/curve.h"
#include "engine/world/node.h"

namespace engine {

class Animator : public Component {
public:
    /// From its start, or from its end if its speed is negative. An Error if there is no such clip.
    void Play(std::string_view clipName);
    /// The first clip.
    void Play();
    /// Puts back what the clip has moved. Hiding the node does this too.
    void Stop();
    /// A clip that doesn't loop stops playing at its end, and holds that pose.
    bool IsPlaying() const { return playing; }
    void SetClipSpeed(std::string_view clipName, float speed);

    void Bind(Fields& fields) override;

    /// Holds the clip where it stands, until the next Play.
    bool paused = false;
    /// Goes on while the game is paused.
    bool unscaled = false;
    /// Starts whenever the node is shown.
    std::string autoplay;
    Signal<std::string_view> onComplete;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    /// The curves of one node, and how it stood before they moved it.
    struct Key {
        void Bind(Fields& fields);
        bool Has(Channel channel) const { return !curves[static_cast<std::size_t>(channel)].IsEmpty(); }
        void Remember();
        void Apply(const Pose& pose) const;

        /// The animator's own node, if empty.
        Handle<Node> on;
        std::array<Curve, kChannelNames.size()> curves;
        Vec3 position{0}, euler{0}, scale{1};
        float alpha = 1;
    };
    struct Clip {
        void Bind(Fields& fields);

        std::string name;
        float length = 1, speed = 1;
        bool loop = false;
        std::vector<Key> keys;
    };

    Clip& Find(std::string_view clipName);
    void Show() const;

    std::vector<Clip> clips;
    Clip* current = nullptr;
    float time = 0;
    bool playing = false;
};

}  // namespace engine
