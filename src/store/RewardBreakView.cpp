/*
 * Draws the house video break by polling its service after each update: it shows or hides the
 * group, picks the card's picture and texts, and offers the close button once closing is allowed.
 * The values last drawn are remembered, so pictures and texts are set only when they change.
 */
#include "store/RewardBreakView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/HouseVideoService.h"
#include "store/AdFacade.h"

namespace {
const char* const kCards[] = {"village", "world", "skin"};
constexpr float kFrameSeconds = 0.4f;

std::string withNumber(std::string text, int n) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}
}  // namespace

void RewardBreakView::onCreate() { Instance = this; }

void RewardBreakView::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RewardBreakView::close() {
    if (service && service->canClose()) service->close();
}

// The cast gives null for any other kind of service, and the view then stays hidden.
void RewardBreakView::onAfterUpdate() {
    // The facade's service, whichever it is now (a test or a setting may swap it).
    service = AdFacade::Instance ? dynamic_cast<HouseVideoService*>(AdFacade::Instance->service()) : nullptr;
    const bool up = service && service->isShowing();
    if (group) {
        if (up && group->alpha < 1) group->show();
        else if (!up && group->alpha > 0) group->hide();
    }
    if (!up) {
        // No real card, frame or countdown is -1, so the next break redraws everything, in the
        // language then set.
        m_card = m_frame = m_left = -1;
        return;
    }
    const int c = service->card() % 3;
    // Two pictures alternate every 0.4 seconds: at 0.5 seconds 0.5 / 0.4 truncates to 1, frame 1;
    // at 1.0 it truncates to 2, frame 0 again.
    const int frame = int(service->elapsed() / kFrameSeconds) % 2;
    if (card && (c != m_card || frame != m_frame)) {
        if (const eng::SpriteSheet* sheet = eng::SpriteSheet::load("ui/store/reward_break.json"))
            if (const auto* clip = sheet->clip(kCards[c])) card->sprite = sheet->sprite(clip->from + frame);
    }
    if (textCard && c != m_card) textCard->setText(eng::Localization::get(std::string("break_card_") + kCards[c]));
    const int left = service->secondsLeft();
    // Read in the language of the moment each time the break shows. Once the
    // countdown is over the back key takes the reward, and the hint says so.
    if (left != m_left) {
        if (textCountdown)
            textCountdown->setText(left > 0 ? withNumber(eng::Localization::get("break_wait"), left)
                                             : eng::Localization::get("break_ready"));
        if (textEscape) textEscape->setText(eng::Localization::get(left > 0 ? "break_escape" : "break_escape_ready"));
    }
    // Set every frame, because closing may become possible without a change of card or countdown.
    if (closeButton) closeButton->setActive(service->canClose());
    m_card = c;
    m_frame = frame;
    m_left = left;
}
