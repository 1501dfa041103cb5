// The map of restaurants: each one's stars and coins, and the way there.
#pragma once

#include "engine/assets/asset.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Image;
struct Sprite;
class Text;
class Toggle;
class VirtualList;
}  // namespace engine

namespace framework {
class ButtonExtend;
struct MapItemData;
}  // namespace framework

namespace economy {
class StarRule;
}

namespace screens {

struct MapPanelData : UIDataBase {};

class MapPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

private:
    void OnUpdateItem(int index, Handle<Node> row);

    Handle<VirtualList> scrollViewInfinity;
    Handle<Text> starNumTxt;
    float allStars = 0;
};

/// One restaurant.
class MapEle : public Component {
public:
    void Bind(Fields& fields) override;

    void BindData(std::shared_ptr<MapItemData> mapItemData, float allStars);
    void EnterBtnOnClick();

protected:
    void OnWake() override;

private:
    void ShowOpen();
    void ShowClosed(float needStar, bool isEarned);
    void ShowShortOfStars();

    Handle<Image> mapIcon, view;
    /// What each restaurant stands on, by its id from 1: the harbour's is at night.
    std::vector<AssetRef<Sprite>> islands;
    Handle<Text> nameTxt, infoTxt, needStarTxt, btnText, collectCoin;
    /// Where the player is, and everywhere else.
    Handle<Node> curPosObj, noCurPosObj;
    /// Open, closed, too few stars, the stars it needs, and ready to be opened.
    Handle<Node> unlockObj, lockObj, lockBG, warnObj, yellowBtn;
    Handle<ButtonExtend> enterBtn;
    Handle<economy::StarRule> rule;
    Handle<Toggle> toggle;
    std::shared_ptr<MapItemData> data;
    /// The stars of the whole map, as bound.
    float earnedStars = 0;
};

}  // namespace screens
