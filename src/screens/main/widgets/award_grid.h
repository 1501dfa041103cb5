// One reward: its picture and its amount.
#pragma once

#include <span>

#include "economy/wallet/item_props_manager.h"
#include "engine/world/node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace screens {

class AwardGrid : public Component {
public:
    void Bind(Fields& fields) override;
    void BuildData(const economy::AwardData& aD);

    Handle<Image> icon;
    Handle<Text> numText;
};

/// Fills a row of cells, and hides those left over.
void ShowAward(std::span<const Handle<AwardGrid>> grids, std::span<const economy::AwardData> data);

}  // namespace screens
