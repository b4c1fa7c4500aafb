/*
 * show() queues callbacks, and update() swaps the queue out before failing them, so a request made
 * from a callback waits for the next frame.
 */
#include "services/NoVideoService.h"

void NoVideoService::show(Done done) {
    if (done) m_waiting.push_back(std::move(done));
}

void NoVideoService::update(float) {
    std::vector<Done> now;
    now.swap(m_waiting);
    for (Done& d : now) d(Outcome::Failed);
}
