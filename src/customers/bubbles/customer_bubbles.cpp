/*
 * Thin calls into UIBBNode that pass the followed node's Id with each request. ShowOver stores
 * that Id in the bubble, and FindBubble and TakeBack look it up by the same Id and kind, so all
 * three need the very same node.
 */
#include "customers/bubbles/customer_bubbles.h"

#include "scene/bubbles/ui_bb_node.h"

namespace customers {

using scene::UIBBNode;

Handle<scene::FlyBBBase> ShowOver(Handle<Node> target, int kind, float num, float param1, float param2) {
    return UIBBNode::Instance().CreateBTEle(
        {.type = kind, .tf = target, .num = num, .param1 = param1, .param2 = param2, .id = target->Id()});
}

Handle<scene::FlyBBBase> FindBubble(Handle<Node> target, int kind) {
    return UIBBNode::Instance().GetUserBBItem(kind, target->Id());
}

void TakeBack(Handle<Node> target, int kind) {
    UIBBNode::Instance().RecycleFlyBB(kind, target->Id());
}

void TakeBackAll(const CustomerNor& cn) {
    // Only these four kinds are taken back here; a new kind that follows the figure has to be
    // added to the list.
    for (const int kind : {BBType::MoodBar, BBType::CoupleTag, BBType::Emotion, BBType::CustomerDebug}) {
        TakeBack(cn.node, kind);
    }
}

void ShowEmotion(const CustomerNor& cn, Emotion emotion) {
    ShowOver(cn.node, BBType::Emotion, static_cast<int>(emotion));
}

}  // namespace customers
