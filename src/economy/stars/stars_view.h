// The top bar's rating: five stars that fill in quarters over a bar, and sparkle as it rises.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Image;
class Particles;
}  // namespace engine

namespace economy {

class StarsView : public Component {
public:
    void Bind(Fields& fields) override;

    /// The rating on show, cut to quarters.
    float StarNum() const { return starNum; }
    /// Shows a rating, and raises RankListBtn with it.
    void GetStarsValue(float stars);
    /// How full the bar is at a rating: it hurries through the gaps between the stars.
    static float GetProgressValue(float curStar);

protected:
    void OnEnable() override { isStart = true; }

private:
    void PlayFx(Handle<Particles> effect, int star) const;

    /// For a star that has become whole, and for one that has gained a quarter.
    Handle<Particles> fill_fx, change_fx;
    /// Each star's lit picture.
    std::vector<Handle<Image>> masks;
    Handle<Node> walkLightRT;
    Handle<Image> fill;
    /// The first rating is no news.
    bool isStart = true;
    float starNum = 0;
};

/// Shows the first so many of its images.
class StarsHighLight : public Component {
public:
    void Bind(Fields& fields) override;

    void SetHighLightStartsNum(int num);

    std::vector<Handle<Image>> images;
};

}  // namespace economy
