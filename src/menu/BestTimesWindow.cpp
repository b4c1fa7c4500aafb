/*
 * Keeps the list of level cards in step with the record and scrolls it. Keys and dragging both end
 * in ScrollTo, which clamps the offset, moves the cards' parent and then switches cards on or off
 * by their new place. ShowWindow and ExitWindow also set the map's timersWindowShowed flag.
 */
#include "menu/BestTimesWindow.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menu/BestTimeCard.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"

void BestTimesWindow::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
    bindMethod("ButtonWaitOff", [this] { buttonwait = false; });
}

void BestTimesWindow::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BestTimesWindow::onStart() {
    UnactivePanel();
    for (BestTimeCard* c : cards) c->SetCard();
    ScrollTo(0);
}

void BestTimesWindow::ShowWindow() {
    if (WorldMap::Instance) WorldMap::Instance->timersWindowShowed = true;
    openWindowEvent.raise();
    // The cards are filled before the mark is cleared, so the badge is still seen during this
    // opening and is gone at the next.
    for (BestTimeCard* c : cards) c->SetCard();
    if (SavingScript* r = SavingScript::instance) {
        r->newBestScore = -1;
        r->SaveInt(-1, "A29");
    }
    ShowPanel();
}

void BestTimesWindow::ExitWindow() {
    if (WorldMap::Instance) {
        WorldMap::Instance->timersWindowShowed = false;
        WorldMap::Instance->CheckTimersDot();
    }
    HidePanel();
}

void BestTimesWindow::ShowLeaderboard() {
    if (buttonwait) return;
    // Ignores further presses for 2 seconds, until ButtonWaitOff runs.
    buttonwait = true;
    invoke("ButtonWaitOff", 2);
    eng::Log::info("Leaderboards: the games service has no screen yet");
}

float BestTimesWindow::MaxScroll() const {
    const float view = viewport ? viewport->rect().size().y : 0;
    // 52 cards give 180 * 52 + 40 = 9400 units, so a view 1000 high scrolls up to 8400. A list
    // shorter than the view gives 0.
    return std::max(0.0f, BestTimeCard::kHeight * float(cards.size()) + 40 - view);
}

void BestTimesWindow::ScrollTo(float y) {
    scroll = std::clamp(y, 0.0f, MaxScroll());
    if (content) content->transform().setLocalPosition({0, scroll, 0});
    ShowCardsInView();
}

void BestTimesWindow::ShowCardsInView() {
    // The UI draws no clipping masks: cards outside the view are switched off.
    const float view = viewport ? viewport->rect().size().y : 0;
    for (BestTimeCard* c : cards) {
        // A card takes 140 of its 180 units. Card 0 unscrolled spans -42 to -182, measured from
        // the top of the view at 0. Only cards wholly inside, within half a unit, stay on: card 0
        // goes off once the scroll passes 42.5.
        const float top = BestTimeCard::PlaceY(c->idx) + BestTimeCard::kHeight / 2 - 20 + scroll;
        const float bottom = top - BestTimeCard::kHeight + 40;
        c->gameObject().setActive(top <= 0.5f && bottom >= -view - 0.5f);
    }
}

void BestTimesWindow::onUpdate() {
    if (!isShown()) return;
    const float v = eng::Input::getAxisRaw("Vertical"), before = eng::Input::previous().vertical;
    // Compares with the previous frame's axis, so holding the key scrolls one card, not one per
    // frame.
    if (v <= -0.5f && before > -0.5f) ScrollTo(scroll + BestTimeCard::kHeight);
    if (v >= 0.5f && before < 0.5f) ScrollTo(scroll - BestTimeCard::kHeight);
    const eng::Canvas* canvas = viewport ? viewport->canvas() : nullptr;
    const float unit = canvas ? canvas->scale() : 1;
    const eng::Vec2 p = eng::Input::pointerPosition();
    if (eng::Input::pointerDown() && viewport && viewport->screenRect().contains(p)) {
        m_dragging = true;
        m_dragFrom = p.y;
        m_scrollFrom = scroll;
    }
    // Measured from where the drag began, in screen pixels divided by the canvas scale: 90 pixels
    // at scale 1.5 scroll 60 units.
    if (m_dragging && eng::Input::pointerHeld()) ScrollTo(m_scrollFrom + (p.y - m_dragFrom) / unit);
    if (!eng::Input::pointerHeld()) m_dragging = false;
}
