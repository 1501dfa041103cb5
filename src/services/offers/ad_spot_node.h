// The offers' column on the main screen: two timed offers, four boost timers, the waiting guests' offers and the two
// activities. At most three offers compete for the player at once.
#pragma once

#include "config/tables/activities.h"
#include "engine/render/texture.h"
#include "engine/world/node.h"
#include "services/offers/ad_spot_event_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace services {

/// Slides in from the screen's edge while it has time to show, and counts that time down.
class AdSpotItemBase : public Component {
public:
    static constexpr float kSlideIn = 0.2f, kSlideOut = 0.1f;

    void Bind(Fields& fields) override;

    /// With isInit it hides at once and keeps its time.
    virtual void BindData(int id, int showTime, bool isInit);
    /// -1 is a second less.
    virtual void UpdateData(int time);
    virtual void TimeEnd() {}
    /// Whether it holds a place in the column. While a finger is on the screen, the column may not show it yet, or
    /// still show it in the place it gave up.
    bool IsUsering() const { return shown; }
    void PlayAniEnd();
    /// Takes or gives up its place once no finger is down, so that nothing slides under a press.
    void Settle();

    int id = 0;
    int showTime = 0;
    int showTimeType = 0;
    Handle<Text> timeTxt;
    Handle<Node> content, openTf, closeTf;

private:
    bool shown = false;

protected:
    void SetShown(bool value);
    void ShowTime();
    void SlideTo(Handle<Node> place, float seconds, bool thenEnd);
};

class AdSpotItem : public AdSpotItemBase {
public:
    void Bind(Fields& fields) override;
    void TimeEnd() override;
    void RefreshCDTime();
    void AdSpotOnClick();
    /// Every rest gets the same few seconds more.
    void CDTime(int seconds);

    Handle<Button> btn;
    int cdTime = 0;

protected:
    void OnWake() override;
};

class AdSpotBuffTime : public AdSpotItemBase {
public:
    void Bind(Fields& fields) override;
    void BindData(int id, int showTime, bool isInit) override;
    void TimeEnd() override;

    Handle<Text> comTxt;
};

class AdSpotCSItem : public AdSpotItemBase {
public:
    void Bind(Fields& fields) override;
    void BindData(int id, int showTime, bool isInit) override;
    void TimeEnd() override;
    void BtnClick();

    Handle<Button> btn;
    Handle<Image> bgColor;
    /// Node i shows guest i + 1.
    std::vector<Handle<Node>> icons;

protected:
    void OnWake() override;
};

class AdEventItem : public AdSpotItemBase {
public:
    void Bind(Fields& fields) override;
    void BindData(int id, int showTime, bool isInit) override;
    void TimeEnd() override;
    void RefreshCDTime();
    void ResetCD(bool state, bool isSetOtherEventCd);
    void BtnClick();
    void JoinActivity();
    void CDTime(int seconds);
    /// "g_event" comes with the button, so an activity that arrives under a finger sounds once the finger lifts,
    /// and one that has gone again by then doesn't.
    void Announce();

    Handle<Button> btn;
    Handle<Text> nameTxt;
    Handle<Node> redPoint;
    int cdTime = 0;
    config::RowPtr<config::ActivityEvent_Property> table;
    bool isJoinActivity = false;
    /// It has arrived and hasn't sounded yet.
    bool announce = false;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LanguageChangeEvent();
};

class AdSpotNode : public Component {
public:
    static constexpr int kMostOffers = 3;
    static inline Handle<AdSpotNode> instance;

    void Bind(Fields& fields) override;

    /// Before a chapter change. Guests' offers keep their ids and stop counting: their guests are gone.
    void HideAllItem();
    /// Once a chapter's scene has loaded.
    void InitData();
    bool ISCanSendNewAdEvent() const;
    void AddCsEventNum();
    void ReduceCsEventNum();
    void SetOtherAdEventCDTime(int id);
    bool ISCanSendAEvent() const;
    Handle<AdSpotCSItem> GetCsItemByIndex(int id) const;

    void AdSpotEvent(const AdSpotEventData& data);
    void AdSpotCSEvent(const AdSpotEventData& data);
    void AdSpotBufferTime(const AdSpotEventData& data);
    void AdActivityEvent(const AdSpotEventData& data);
    void StallNumAdd();
    void UpdateGainTime();
    void UpdateSpeepUPTime();

    std::vector<Handle<AdSpotItem>> list;
    std::vector<Handle<AdSpotBuffTime>> asbts;
    std::vector<Handle<AdEventItem>> adEvents;
    std::vector<Handle<AdSpotCSItem>> csLists;
    Handle<Node> adcsItem, adItemGrid;
    std::vector<AssetRef<Sprite>> csIconSprites;
    int initShowTime = 20;
    int csEventNum = 0;
    float timer = 1;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Tick();
    void SettleAll();
    void FlyToTimer(int index);
};

}  // namespace services
