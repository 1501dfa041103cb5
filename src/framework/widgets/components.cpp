/*
 * Adds the widget types to the component registry; a new widget that content is to use has to join
 * one of these lists. Of the frame animations the two derived types are listed, and not their
 * base.
 */
#include "framework/widgets/components.h"

#include "engine/world/registry.h"
#include "framework/widgets/auto_hide.h"
#include "framework/widgets/button_click.h"
#include "framework/widgets/button_extend.h"
#include "framework/widgets/frame_animation.h"
#include "framework/widgets/graphic_color.h"
#include "framework/widgets/keep_upright.h"
#include "framework/widgets/secque_animation.h"
#include "framework/widgets/self_rotate.h"
#include "framework/widgets/switch.h"
#include "framework/widgets/texture_adapt_text.h"

namespace framework {

void RegisterWidgetComponents() {
    ComponentRegistry& registry = Components();
    registry.Add<ButtonExtend, ButtonClick, Switch, SwitchGroup, TextureAdaptText>();
    registry.Add<UIAnimation, UISpriteAnimation, SecqueAnimation, SelfRotate, AutoHide, GraphicColor, KeepUpright>();
}

}  // namespace framework
