/*
 * Runs one reward break at a time: show() resets the clock, update() adds real seconds, and
 * close() turns the elapsed time into the outcome.
 */
#include "services/HouseVideoService.h"

#include <cmath>

#include "engine/Input.h"

void HouseVideoService::show(Done done) {
    if (m_showing) {
        if (done) done(Outcome::Failed);
        return;
    }
    m_card = (m_card + 1) % m_cards;
    m_elapsed = 0;
    m_showing = true;
    m_fresh = true;
    m_done = std::move(done);
}

void HouseVideoService::update(float realSeconds) {
    if (!m_showing) return;
    if (m_fresh) {
        m_fresh = false;
        return;
    }
    m_elapsed += realSeconds;
    if (eng::Input::backPressed()) close();
}

void HouseVideoService::close() {
    if (!m_showing) return;
    finish(m_elapsed >= m_seconds ? Outcome::Watched : Outcome::Closed);
}

int HouseVideoService::secondsLeft() const {
    const float left = m_seconds - m_elapsed;
    return left <= 0 ? 0 : int(std::ceil(left));
}

void HouseVideoService::finish(Outcome outcome) {
    m_showing = false;
    // Moved out and cleared before the call, so a callback that calls show() again starts a new
    // break whose own callback is not wiped.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done) done(outcome);
}
