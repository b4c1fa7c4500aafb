#pragma once
// What the dialogue panel and the intro's scenes share: the letterbox bars and
// the portrait of a spoken line, and how they hang their pieces under a parent.
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/UiKit.h"
#include "story/DialoguePanel.h"

namespace story {

// The bars' heights are the panel's own, which the room camera also frames around.
constexpr float kPortrait = 120, kTopBar = DialoguePanel::kTopBar, kBottomBar = DialoguePanel::kBottomBar;

using eng::uikit::child;

}  // namespace story
