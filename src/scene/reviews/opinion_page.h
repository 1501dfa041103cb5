// The newest reviews, the share that is good, and the switch for the customers' speech.
#pragma once

#include "engine/world/node.h"
#include "framework/save/records/reviews.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
class VirtualList;
}  // namespace engine

namespace scene {

class BubblePanel;

/// One review's row.
class CommentItem : public Component {
public:
    void Bind(Fields& fields) override;
    void BindData(const CommentModel& review);

private:
    Handle<Image> icon;
    Handle<Text> mainContent;
    /// On for a good one.
    Handle<Toggle> toggle;
};

class OpinionPage : public Component {
public:
    void Bind(Fields& fields) override;

    void InitPage();
    void OpenComment();

protected:
    void OnWake() override;

private:
    void ComText();
    void ShowRate(int good, int total);
    void UpdateItem(int index, Handle<Node> row);

    Handle<Text> pageName, pageDesc, on, off, dialogue, num, redText, noContentText, goodRateText;
    /// The whole bar, and the bad reviews' share laid over it.
    Handle<Image> red, blue;
    /// Its target is the knob.
    Handle<Button> switchBtn;
    Handle<Node> noContent;
    Handle<VirtualList> infinity;

    RecordList<CommentModel> datas;
    bool isOpen = true;
    /// Whose speech the switch turns on and off; found when first switched.
    Handle<BubblePanel> bbp;
};

}  // namespace scene
