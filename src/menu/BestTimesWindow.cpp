/*
 * Shows the best-times cards and scrolls them without a clipping mask. Wheel, keys and drags all
 * end in scrollTo, which clamps scroll, shifts content and lets showCardsInView switch cards and
 * cues to match. Opening and closing also set WorldMap's timersWindowShowed flag. The arrows,
 * scroll bar and leaderboard button do not exist until the first showWindow, so code that updates
 * them tests for null.
 */
#include "menu/BestTimesWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/BestTimeCard.h"
#include "menu/MenuHooks.h"
#include "menu/MenuKit.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"

void BestTimesWindow::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
    // Ends the pause that showLeaderboard starts; the name must match its invoke.
    bindMethod("ButtonWaitOff", [this] { buttonwait = false; });
}

void BestTimesWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BestTimesWindow::onStart() {
    unactivePanel();
    for (BestTimeCard* c : cards) c->setCard();
    // Also switches off the cards that start below the view.
    scrollTo(0);
}

void BestTimesWindow::showWindow() {
    // Made now rather than with the map, so a map the board never opened stays as it was.
    if (!buttonLeaderboard) buildCuesAndLeaderboardButton();
    if (WorldMap::Instance) WorldMap::Instance->timersWindowShowed = true;
    openWindowEvent.raise();
    for (BestTimeCard* c : cards) c->setCard();
    // Comes after the cards are set, because setCard reads newBestScore for the badge. The badge
    // therefore stays for this opening and is gone when the cards are next set.
    if (SavingScript* r = SavingScript::instance) {
        r->newBestScore = -1;
        r->saveInt(-1, "A29");
    }
    showPanel();
}

void BestTimesWindow::exitWindow() {
    if (WorldMap::Instance) {
        WorldMap::Instance->timersWindowShowed = false;
        WorldMap::Instance->checkTimersDot();
    }
    hidePanel();
}

void BestTimesWindow::showLeaderboard() {
    // Further presses are ignored for two seconds after one is taken.
    if (buttonwait) return;
    buttonwait = true;
    invoke("ButtonWaitOff", 2);
    if (MenuHooks::ShowLeaderboard) MenuHooks::ShowLeaderboard(levelInView());
    else eng::Log::info("Leaderboards: no games service screen to open");
}

int BestTimesWindow::levelInView() const {
    // An empty list would give clamp an upper bound of -1, below its lower one.
    if (cards.empty()) return 0;
    // Rounds to the nearest card: with cards 180 high, a scroll of 250 gives 1, and 270 already
    // gives 2.
    return std::clamp(int(std::lround(scroll / BestTimeCard::kHeight)), 0, int(cards.size()) - 1);
}

void BestTimesWindow::buildCuesAndLeaderboardButton() {
    using namespace menukit;
    // Giving up here leaves buttonLeaderboard null, so the next opening tries again.
    if (!viewport) return;
    eng::RectTransform* boxRect = viewport->parentRect();
    if (!boxRect) return;
    eng::GameObject& box = boxRect->gameObject();
    constexpr const char* kStoreIcons = "ui/store/store_icons.json";
    BestTimesWindow* self = this;
    // The leaderboard button, in the corner across from the close button.
    eng::Button& b = button(box, "Button_Leaderboard", "ui/ui_button_yellow_round.json", {0, 1}, {6, -6}, {80, 80},
                            nullptr, "", [self] { self->showLeaderboard(); });
    eng::GameObject& icon = child(b.gameObject(), "Icon");
    place(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, {48, 48});
    image(icon, kStoreIcons, false).sprite = sprite(kStoreIcons, "trophy");
    icon.getComponent<eng::Image>()->raycastTarget = false;
    icon.getComponent<eng::Image>()->atUiScale = true;
    buttonLeaderboard = &b;
    focusButtons.insert(focusButtons.begin(), &b);
    // The scroll bar in the margin right of the cards, an arrow at each end.
    const float x = boxRect->size().x / 2 - 15, midY = viewport->anchoredPosition().y;
    const float half = viewport->size().y / 2;
    auto arrow = [&](const char* name, float y, float degrees) {
        eng::GameObject& a = child(box, name);
        place(a, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {28, 28});
        image(a, kStoreIcons, false).sprite = sprite(kStoreIcons, "arrow_l");
        a.getComponent<eng::Image>()->raycastTarget = false;
        a.transform().setLocalRotation(degrees);
        return &a;
    };
    // One sprite serves both arrows, turned opposite ways.
    scrollUp = arrow("Scroll_Up", midY + half - 14, -90);
    scrollDown = arrow("Scroll_Down", midY - half + 14, 90);
    eng::GameObject& track = child(box, "Scroll_Track");
    // The track stops 36 short of each end of the view: 28 for the arrow and a gap of 8. With half
    // at 300 it is 528 high.
    place(track, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, midY}, {10, 2 * half - 72});
    image(track, "ui/ui_panel_inner.json").raycastTarget = false;
    eng::GameObject& thumb = child(track, "Scroll_Thumb");
    // Hung from the top of the track, so showCardsInView moves it down with negative y.
    place(thumb, {0.5f, 1}, {0.5f, 1}, {0, 0}, {10, kThumbHeight});
    image(thumb, "ui/ui_button_yellow.json").raycastTarget = false;
    scrollThumb = &thumb;
    // The new cues take their state from the current scroll at once.
    showCardsInView();
}

// The furthest scroll, or 0 when the cards fit. 52 cards in a view 700 high give 52 * 180 + 40 -
// 700 = 8700.
float BestTimesWindow::maxScroll() const {
    const float view = viewport ? viewport->rect().size().y : 0;
    return std::max(0.0f, BestTimeCard::kHeight * float(cards.size()) + 40 - view);
}

void BestTimesWindow::scrollTo(float y) {
    scroll = std::clamp(y, 0.0f, maxScroll());
    if (content) content->transform().setLocalPosition({0, scroll, 0});
    showCardsInView();
}

void BestTimesWindow::showCardsInView() {
    // The UI draws no clipping masks: cards outside the view are switched off.
    const float view = viewport ? viewport->rect().size().y : 0;
    for (BestTimeCard* c : cards) {
        // Measured from the top of the view, with y falling downwards; a card counts as 140 high.
        // At scroll 0, card 0 spans -42 to -182. In a view 700 high, card 3 would end at -722 and
        // is switched off: a card must fit whole, give or take half a unit.
        const float top = BestTimeCard::placeY(c->idx) + BestTimeCard::kHeight / 2 - 20 + scroll;
        const float bottom = top - BestTimeCard::kHeight + 40;
        c->gameObject().setActive(top <= 0.5f && bottom >= -view - 0.5f);
    }
    // The cues: an arrow where there is more, the thumb where the view is.
    const float most = maxScroll();
    if (scrollUp) scrollUp->setActive(scroll > 0.5f);
    if (scrollDown) scrollDown->setActive(scroll < most - 0.5f);
    if (scrollThumb) {
        scrollThumb->setActive(most > 0);
        if (auto* thumb = scrollThumb->getComponent<eng::RectTransform>()) {
            const eng::RectTransform* track = thumb->parentRect();
            const float room = track ? track->size().y - kThumbHeight : 0;
            // Maps scroll onto the free length of the track: with room 480, halfway down gives
            // -240. The test on most avoids dividing by zero.
            thumb->setAnchoredPosition({0, most > 0 ? -room * scroll / most : 0});
        }
    }
}

void BestTimesWindow::onUpdate() {
    if (!isShown()) return;
    if (MenuHooks::LeaderboardUp && MenuHooks::LeaderboardUp()) {  // it takes the keys and the pointer
        // Ends the drag, so the list does not jump when the leaderboard closes.
        m_dragging = false;
        return;
    }
    // Half a card a notch, with positive notches moving towards the first card.
    if (const int notches = eng::Input::wheel(); notches != 0)
        scrollTo(scroll - float(notches) * BestTimeCard::kHeight / 2);
    // Compared with the previous frame's axis, so a held key moves the list one card, not one
    // every frame.
    const float v = eng::Input::getAxisRaw("Vertical"), before = eng::Input::previous().vertical;
    if (v <= -0.5f && before > -0.5f) scrollTo(scroll + BestTimeCard::kHeight);
    if (v >= 0.5f && before < 0.5f) scrollTo(scroll - BestTimeCard::kHeight);
    const eng::Canvas* canvas = viewport ? viewport->canvas() : nullptr;
    // Pointer positions are in screen pixels and scroll in canvas units: at scale 2, a drag of 90
    // pixels scrolls 45.
    const float unit = canvas ? canvas->scale() : 1;
    const eng::Vec2 p = eng::Input::pointerPosition();
    // A drag must begin inside the list, but may then leave it while the pointer is held.
    if (eng::Input::pointerDown() && viewport && viewport->screenRect().contains(p)) {
        m_dragging = true;
        m_dragFrom = p.y;
        m_scrollFrom = scroll;
    }
    // Counted from where the drag began rather than summed by frame, so clamping at an end adds no
    // drift.
    if (m_dragging && eng::Input::pointerHeld()) scrollTo(m_scrollFrom + (p.y - m_dragFrom) / unit);
    if (!eng::Input::pointerHeld()) m_dragging = false;
}
