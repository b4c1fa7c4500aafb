#pragma once
// The castle dialogues' screen: black bars that slide in from the top and the
// bottom, the speaker's portrait on the bottom bar and the box its lines are
// typed into (1064 x 112 canvas units at size 32, three lines; every castle
// line is held to it in both languages). The portraits and the text ride on
// the bars, so they slide away with them when the dialogue ends.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace story {

struct DialoguePanel {
    // The bars' heights on the canvas's reference height: what of the view they hide.
    static constexpr float kTopBar = 56, kBottomBar = 136, kReferenceHeight = 720;

    eng::GameObject* bars = nullptr;  // animation states "BlackBars_show" / "BlackBars_hide"
    eng::GameObject* speaker = nullptr;
    eng::Image* speakerImage = nullptr;
    eng::GameObject* speaker2 = nullptr;  // a second speaker, when asked for
    eng::Image* speaker2Image = nullptr;
    eng::Text* text = nullptr;
};

// The panel on a canvas of its own under `owner`, drawn under the level's HUD
// and windows so that the pause window covers it.
DialoguePanel buildDialoguePanel(eng::GameObject& owner, bool secondSpeaker);

// The pictures of a speaker from the portrait sheet: "<name>_0", "<name>_1".
// An unknown speaker is empty (the caller reports it as a content error).
std::vector<eng::Sprite> speakerPictures(const std::string& name);

}  // namespace story
