// The carnival: joining it, normally on good reviews or as a VIP, and the settlement at its end.
#pragma once

#include "activities/activity_panel_data.h"
#include "config/tables/activities.h"
#include "engine/assets/asset.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Text;
class Image;
struct Sprite;
}  // namespace engine

namespace services {
struct CarnivalSerData;
}

namespace activities {

struct CarnivalSettingPanelData : UIDataBase {};

class CarnivalPanel : public UIBase {
public:
    /// The award ratio of a normal join with `curNum` good reviews, between the two ends of the requirement.
    static float GetCarnivalNormalMul(int max, int min, int curNum);
    /// The requirement's range, from a requirement, a coin and a distance of 50 to 100.
    static std::pair<int, int> RangeOf(int requireGreatNum, int coin, int distance);

    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;
    void RefreshUI();
    void OnCanjiaBtnClick();
    void OnVipBtnClick();
    int Min() const { return min; }
    int Max() const { return max; }

    Handle<Node> joinObj, noJoinObj;
    Handle<Button> canjiaBtn, vipBtn;
    Handle<Text> tag1_text, tag2_text, cjjnh_text, haoPingyqTxt, dangqianhp, awardTxt, ruchangQuanTxt, canjiaTxt,
        jiaNianhjTxt, greatRequireTxt, curGreatTxt, awardNumTxt, costDiamondNumTxt, costDiamondNumOl, awardRatioTxt,
        awardOutline, vipAwardRatioTxt, reaminTimeTxt, doubleAwardValue, defaultAwardValue;

protected:
    void OnUpdate() override;

private:
    void Join(float ratio);

    services::CarnivalSerData* carnivalSerData = nullptr;
    config::RowPtr<config::Carnival_Property> table;
    int min = 0, max = 0;
    int remainTime = 0;
    float timer = 0;
    bool lastIsJoin = false;
};

class CarnivalSettingPanel : public UIBase {
public:
    /// Which banner, and where the two rank labels go: -18 when equal, (-34.4, -44.9) when worse.
    struct Look {
        int banner;
        float left, right;
    };
    static Look LookFor(int curRank, int last);
    static std::int64_t AwardFor(float awardParam, std::int64_t perMinute, float ratio);

    void Bind(Fields& fields) override;
    void OnInit() override;
    /// The result comes as the carnival ends.
    bool ComesUnasked() const override { return true; }
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;
    void WatchADGetAwarBtnClick();
    void DirectlyGetAwardBtnClick();
    std::int64_t Award() const { return award; }

    Handle<Button> getAwar_btn, mCloseBtn;
    Handle<Image> banner_img;
    std::vector<AssetRef<Sprite>> bannerIcons;
    Handle<Node> leftRankTf, rightRankTf;
    Handle<Text> bccc_text, sccc_text, jl_text, curGreatNum_text, lastGreatNum_text, award_text, awarNum_text;

private:
    void Pay(std::int64_t coins);

    config::RowPtr<config::Carnival_Property> table;
    std::int64_t award = 0;
    bool isGetAward = false;
};

}  // namespace activities
