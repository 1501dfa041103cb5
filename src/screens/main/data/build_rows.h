// The build catalogue's rows: a stall or an area that is done, on sale, or waiting for its turn.
#pragma once

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace economy {
struct Purchase;
class StarRule;
}  // namespace economy

namespace screens {

class CatalogueRow : public Component {
public:
    void Bind(Fields& fields) override;

    /// It hears of a tap on something whose turn hasn't come. The first one given stays.
    void SetOnListener(std::function<void(int)> listener);
    void BuildBtnOnClick();

protected:
    explicit CatalogueRow(economy::CanUnlockAreaType type) : type(type) {}

    void OnWake() override;
    /// Shows where `id` stands in the unlock order. True if it is on sale.
    bool ShowState();
    void ShowRequirement(bool isMet);

    virtual economy::Purchase Offer() const = 0;
    virtual void MoveCamera() const = 0;
    /// What keeps it from sale besides the coins, one line each; none if nothing does.
    virtual std::vector<std::string> WhatElseIsShort(const economy::Purchase& offer) const = 0;

    /// 0 until it is bound.
    int id = 0;
    Handle<Image> icon;
    Handle<Text> buildName, buildInfo, needStar;

private:
    /// A tap on the grey button says what it waits for, over the row.
    void ShowWhatIsShort();

    economy::CanUnlockAreaType type;
    Handle<Button> buildBtn, lockObj;
    /// Done, not done, on sale, and next in line.
    Handle<Node> maxObj, unMaxObj, unlockObj, warnIng;
    std::function<void(int)> noUnLockOnHand;
};

class BuildDataEle : public CatalogueRow {
public:
    BuildDataEle() : CatalogueRow(economy::StallAreaType) {}
    void Bind(Fields& fields) override;

    void BindData(const BuildDataModel& buildModel);

private:
    economy::Purchase Offer() const override;
    void MoveCamera() const override;
    std::vector<std::string> WhatElseIsShort(const economy::Purchase& offer) const override;

    Handle<Text> nextCoin;
    /// On while there is power enough.
    Handle<Toggle> warning;
};

class BuildAreaEle : public CatalogueRow {
public:
    BuildAreaEle() : CatalogueRow(economy::OtherAreaType) {}
    void Bind(Fields& fields) override;

    void BindData(const BuildAreadInfo& data);

private:
    economy::Purchase Offer() const override;
    void MoveCamera() const override;
    std::vector<std::string> WhatElseIsShort(const economy::Purchase& offer) const override;

    Handle<Text> needCoin;
    /// On while the rating is too low.
    Handle<Toggle> starNoEnoughTag;
    Handle<economy::StarRule> star;
};

}  // namespace screens
