// Asks for bubbles over a customer or a table. Each is keyed by its kind and by what it follows.
#pragma once

#include "customers/customer_nor.h"
#include "scene/bubbles/fly_bb_base.h"

namespace customers {

namespace BBType = scene::BBType;

/// The groups of faces of the emotion bubble.
enum class Emotion { Merry = 1, Impatient = 2, Bursting = 3, Annoyed = 4, StoodUp = 5 };

Handle<scene::FlyBBBase> ShowOver(Handle<Node> target, int kind, float num = 0, float param1 = 0, float param2 = 1);
Handle<scene::FlyBBBase> FindBubble(Handle<Node> target, int kind);
void TakeBack(Handle<Node> target, int kind);
/// Before the figure goes back to the pool, or they would follow whoever wears it next.
void TakeBackAll(const CustomerNor& cn);

void ShowEmotion(const CustomerNor& cn, Emotion emotion);

}  // namespace customers
