#pragma once
// "house", the desktop's own rewarded video: a full-screen reward break with
// a card about the game (the cards take turns), a countdown, and a close
// button once it has run out. Closing after the countdown is a watched video;
// closing before (the back key) is not. The picture is drawn by the game
// (store/RewardBreakView); this is the timing and the outcome.
#include "services/RewardedVideoService.h"

class HouseVideoService : public RewardedVideoService {
public:
    explicit HouseVideoService(float seconds = 5, int cards = 3) : m_seconds(seconds), m_cards(cards < 1 ? 1 : cards) {}

    const char* name() const override { return "house"; }
    bool isReady() const override { return !m_showing; }
    void show(Done done) override;
    bool isShowing() const override { return m_showing; }
    void update(float realSeconds) override;

    // The close button (and the back key): watched once the countdown is over.
    void close();
    bool canClose() const { return m_showing && m_elapsed >= m_seconds; }
    float elapsed() const { return m_elapsed; }
    float seconds() const { return m_seconds; }
    int secondsLeft() const;
    int card() const { return m_card; }
    int cards() const { return m_cards; }

private:
    void finish(Outcome outcome);

    float m_seconds;
    int m_cards;
    int m_card = -1;
    bool m_showing = false;
    bool m_fresh = false;  // shown this frame: a back press of the same frame began before it
    float m_elapsed = 0;
    Done m_done;
};
