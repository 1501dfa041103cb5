// The dancer's noughts and crosses and the magician's higher card. Both end in the guest's dialogue.
#pragma once

#include <array>

#include "activities/guests/guest_panels_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace activities {

class DancingGirlGameItem : public Component {
public:
    static constexpr int kEmpty = 0, kPlayer = 1, kDancer = 2;

    void Bind(Fields& fields) override;
    void SelectedBtnClick();
    void UpdateUIType();

    Handle<Button> selectBtn;
    Handle<Node> meObj, otherObj;
    int index = 0;
    std::function<void(int)> action;
    int type = kEmpty;

protected:
    void OnWake() override;
};

using Board = std::array<std::array<int, 3>, 3>;

class DancingGirlGamePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    void OnClickGridHandle(int index);
    /// Rows, then columns, then the two diagonals: the first full line's mark, or 0.
    static int CheckGrid(const Board& state);

    std::vector<Handle<DancingGirlGameItem>> dGItemList;
    std::vector<int> meUserGridList, otherUserGridList;
    Board state{};
    bool isDebug = false;
    Handle<Button> closeBtn;
    Handle<Text> title;
    Handle<Node> grid;
    int mHashCode = 0;

private:
    void End(bool won);
};

class MagicGameItem : public Component {
public:
    static constexpr float kTurn = 0.5f;

    void Bind(Fields& fields) override;
    void InitData(int itemIndex, int itemValue, AssetRef<Sprite> sprite);
    void OnClick();
    void StopTurning();

    Handle<Button> backBtn;
    Handle<Node> frontBg;
    Handle<Image> frontIcon;
    std::function<void(int, int)> act;
    int index = 0;
    int value = 0;

protected:
    void OnWake() override;
};

class MagicGamePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    /// A turn cut short by closing lets go of the mask, and its card stops.
    void OnHide() override;
    void TurnBrandHandle(int index, int value);

    std::vector<Handle<MagicGameItem>> magicGameItemList;
    /// Faces by value; 1 to 9 are dealt.
    std::vector<AssetRef<Sprite>> spriteList;
    std::vector<int> turnBrandList;
    bool isDebug = true;
    Handle<Button> close_btn;
    Handle<Text> title_text;
    Handle<Node> grid;
    int mHashCode = 0;
};

/// A shop counter with nothing behind it: its widgets stay unwired.
class MaGicPanel : public UIBase {
public:
    void OnShow(const PanelPayload& payload) override { payload.StoreIn(mPanelData); }

private:
    std::shared_ptr<MaGicPanelData> mPanelData;
};

}  // namespace activities
