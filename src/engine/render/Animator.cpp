#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
const std::string kNoState;

float sample(const AnimTrack& tr, float t, int i) {
    const auto& k = tr.keys;
    if (t <= k.front().time) return k.front().v[i];
    for (size_t j = 1; j < k.size(); ++j) {
        if (t <= k[j].time) {
            const float span = k[j].time - k[j - 1].time;
            const float u = span > 0 ? (t - k[j - 1].time) / span : 1;
            return k[j - 1].v[i] + (k[j].v[i] - k[j - 1].v[i]) * u;
        }
    }
    return k.back().v[i];
}
// std::fmod(t, d) for a looping state's clock, without the library call: for
// t >= 0 and d > 0 the remainder t - n·d is exact in double while n < 2^29 (it is
// a float itself), and the quotient's rounding is off by one at most.
// `base` is then the start of t's round (t - base is the exact remainder);
// where the library call answers, it is NaN.
float wrapTime(float t, float d, double& base) {
    base = std::nan("");
    if (!(t >= 0) || !(d > 0) || !std::isfinite(t)) return std::fmod(t, d);
    const double q = std::floor(double(t) / double(d));
    if (!(q < 536870912.0)) return std::fmod(t, d);
    double r = double(t) - q * double(d);
    if (r < 0) r += double(d);
    else if (r >= double(d)) r -= double(d);
    if (!(r >= 0 && r < double(d))) return std::fmod(t, d);
    base = double(t) - r;
    return float(r);
}
}  // namespace

bool Animator::ensureLoaded() {
    if (m_controller) return true;
    if (m_loadTried || controllerPath.empty()) return false;
    // Set before loading, so that a failed load is not repeated on every update.
    m_loadTried = true;
    m_controller = AnimatorController::load(controllerPath);
    if (!m_controller) return false;
    // Both arrays get their size before enter, because entering can raise events and a listener
    // may set a parameter in response.
    m_values.assign(m_controller->params().size(), 0.0f);
    m_triggers.assign(m_controller->params().size(), 0);
    enter(m_controller->defaultState(), 0);
    return true;
}

void Animator::setController(const AnimatorController* c) {
    m_controller = c;
    // Marks the load as tried, so that after a null controller ensureLoaded gives false instead of
    // falling back to controllerPath.
    m_loadTried = true;
    m_state = -1;
    if (!c) return;
    m_values.assign(c->params().size(), 0.0f);
    m_triggers.assign(c->params().size(), 0);
    enter(c->defaultState(), 0);
    applyFrame();
}

// Fills the controller cache only: the animator itself starts on waking, as ever.
// Room for the parameters is kept ahead too (their values stay unset until then).
void Animator::preload() {
    if (m_controller || m_loadTried || controllerPath.empty()) return;
    if (const AnimatorController* c = AnimatorController::load(controllerPath)) {
        m_values.reserve(c->params().size());
        m_triggers.reserve(c->params().size());
    }
}

void Animator::onCreate() {
    if (ensureLoaded()) applyFrame();
}

bool Animator::usesUnscaledTime() const {
    if (unscaledTime >= 0) return unscaledTime == 1;
    if (m_controller && m_controller->unscaledTime()) return true;
    if (m_onCanvas < 0) m_onCanvas = gameObject().getComponent<RectTransform>() != nullptr;
    return m_onCanvas == 1;
}

void Animator::onUpdate() {
    if (!ensureLoaded()) return;
    advance(usesUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::enter(int state, float time) {
    m_state = state;
    m_time = time;
    m_lastFrame = -1;
    m_spanState = -1;
    const AnimState& st = m_controller->states()[size_t(state)];
    if (!st.events.empty()) fireEvents(-1, frameAt(m_time));
    m_lastFrame = frameAt(m_time);
}

int Animator::frameAt(float t) const {
    // The remembered span first: it is only kept for a state with a clip, a sheet
    // and a length (entering a state forgets it), so most steps read nothing else.
    if (m_spanState == m_state) {
        const double r = double(t) - m_spanBase;
        if (r >= m_spanFrom && r < m_spanUntil) return m_spanFrame;
    }
    const AnimState& st = m_controller->states()[size_t(m_state)];
    if (st.clip < 0 || !m_controller->sheet()) return -1;
    const SpriteClip& c = m_controller->sheet()->clips()[size_t(st.clip)];
    if (st.duration <= 0) return c.from;
    const double d = st.duration;
    double base = 0;
    bool wrapped = false;
    if (st.loop && !(t >= 0 && t < st.duration)) {
        t = wrapTime(t, st.duration, base);
        wrapped = true;
    }
    // The first frame that ends after t.
    const auto& ends = st.frameEnds;
    const auto it = std::upper_bound(ends.begin(), ends.end(), t);
    const size_t k = size_t(it - ends.begin());
    const int frame = it == ends.end() ? c.to : c.from + int(k);
    if (std::isnan(base)) return frame;
    // The span of clock times with the same answer. A looping clock stays in
    // [0, d) of its round; a wrapped one is rounded to float after the exact
    // remainder, so its span stops short of the next end by more than half a
    // float step there.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double from = k > 0 ? double(ends[k - 1]) : -kInf, until = k < ends.size() ? double(ends[k]) : kInf;
    if (st.loop) {
        from = std::max(from, 0.0);
        until = std::min(until, d);
    }
    if (wrapped) until -= d * 0x1p-23;
    m_spanState = m_state;
    m_spanFrame = frame;
    m_spanBase = base;
    m_spanFrom = from;
    m_spanUntil = until;
    return frame;
}

void Animator::fireEvents(int fromFrame, int toFrame) {
    const AnimState& st = m_controller->states()[size_t(m_state)];
    if (st.clip < 0) return;
    const int base = m_controller->sheet()->clips()[size_t(st.clip)].from;
    for (const AnimEvent& e : st.events) {
        const int f = base + e.frame;
        // Frames passed since the last step; a loop that wrapped passes the end and the start.
        const bool hit = fromFrame <= toFrame ? (f > fromFrame && f <= toFrame) : (f > fromFrame || f <= toFrame);
        if (!hit) continue;
        ++m_eventsRaised;
        events.raise(e.name);
    }
}

void Animator::advance(float seconds) {
    if (!ensureLoaded() || m_state < 0) return;
    const unsigned raised = m_eventsRaised;
    // Several hops per step are allowed (a state shorter than a frame), but not endless ones.
    for (int hop = 0; hop < 8; ++hop) {
        const AnimState& st = m_controller->states()[size_t(m_state)];
        if (takeTransition(false)) continue;
        const float before = m_time;
        m_time += seconds * speed * st.speed;
        seconds = 0;
        const int frame = frameAt(m_time);
        if (!st.events.empty() && frame != m_lastFrame) fireEvents(m_lastFrame, frame);
        m_lastFrame = frame;
        if (!st.loop && st.duration >= 0 && m_time >= st.duration && before < st.duration + 1e-6f) {
            if (takeTransition(true)) continue;
            if (st.next >= 0) {
                const float over = (m_time - st.duration) / std::max(1e-6f, speed * st.speed);
                const AnimState& nx = m_controller->states()[size_t(st.next)];
                enter(st.next, 0);
                seconds = over;
                (void)nx;
                if (seconds > 0) continue;
            }
        }
        break;
    }
    // Every way out of the loop leaves m_lastFrame at the frame of m_time (the
    // step's own or the one `enter` worked out), so it is not looked up again;
    // unless a frame event ran, whose listener may have played another state.
    if (m_eventsRaised != raised) applyFrame();
    else showFrame(m_lastFrame);
    applyTracks();
}

// An empty list holds, which lets a transition wait on exitTime alone. Triggers are only read
// here, so one stays set when another condition fails; takeTransition clears it once the whole
// list has passed.
bool Animator::conditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.when) {
        const AnimParam& p = m_controller->params()[size_t(c.param)];
        const float v = m_values[size_t(c.param)];
        bool ok = false;
        switch (p.type) {
            case AnimParamType::Trigger: ok = m_triggers[size_t(c.param)] != 0; break;
            case AnimParamType::Bool: ok = (v != 0) == (c.op == AnimCondition::Op::True); break;
            default:
                switch (c.op) {
                    case AnimCondition::Op::Greater: ok = v > c.value; break;
                    case AnimCondition::Op::Less: ok = v < c.value; break;
                    case AnimCondition::Op::GreaterEqual: ok = v >= c.value; break;
                    case AnimCondition::Op::LessEqual: ok = v <= c.value; break;
                    case AnimCondition::Op::Equal: ok = v == c.value; break;
                    case AnimCondition::Op::NotEqual: ok = v != c.value; break;
                    default: ok = v != 0; break;
                }
        }
        if (!ok) return false;
    }
    return true;
}

// Enters the target of the first transition that qualifies, so earlier entries in the controller
// have priority.
bool Animator::takeTransition(bool atEnd) {
    const AnimState& st = m_controller->states()[size_t(m_state)];
    for (const AnimTransition& t : m_controller->transitions()) {
        if (t.from >= 0 && t.from != m_state) continue;
        // A looping state's clock is not wrapped, so exitTime may exceed 1: 2.5 on a 0.4 s loop
        // waits until 1.0 s. A state of length 0 does not wait.
        if (t.exitTime >= 0 && st.duration > 0 && m_time < t.exitTime * st.duration) continue;
        if (t.when.empty() && t.exitTime < 0) continue;  // a transition with nothing to wait for is content noise
        if (!conditionsHold(t)) continue;
        bool usesTrigger = false;
        for (const AnimCondition& c : t.when)
            if (m_controller->params()[size_t(c.param)].type == AnimParamType::Trigger) usesTrigger = true;
        // From any state, a held bool or float must not restart the state it already leads to.
        if (t.from < 0 && t.to == m_state && !usesTrigger) continue;
        // Cleared before enter, so that a trigger set by a listener during entry is kept.
        for (const AnimCondition& c : t.when)
            if (m_controller->params()[size_t(c.param)].type == AnimParamType::Trigger) m_triggers[size_t(c.param)] = 0;
        enter(t.to, 0);
        return true;
    }
    (void)atEnd;
    return false;
}

void Animator::applyFrame() {
    if (m_state < 0) return;
    showFrame(frameAt(m_time));
}

void Animator::showFrame(int f) {
    if (f < 0) return;
    const Sprite s{m_controller->sheet(), f};
    if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->sprite = s;
    else if (auto* img = gameObject().getComponent<Image>()) img->sprite = s;
}

void Animator::applyTracks() {
    if (m_state < 0) return;
    const AnimState& st = m_controller->states()[size_t(m_state)];
    if (st.tracks.empty()) return;
    float t = m_time;
    if (st.loop && st.duration > 0) t = std::fmod(t, st.duration);
    for (const AnimTrack& tr : st.tracks) {
        switch (tr.target) {
            case AnimTrack::Target::Scale:
                transform().setLocalScale({sample(tr, t, 0), sample(tr, t, 1), 1});
                break;
            case AnimTrack::Target::Position: {
                Vec3 p = transform().localPosition();
                transform().setLocalPosition({sample(tr, t, 0), sample(tr, t, 1), p.z});
                break;
            }
            case AnimTrack::Target::Alpha: {
                const float a = sample(tr, t, 0);
                // One component takes the alpha, and the CanvasGroup comes first.
                if (auto* g = gameObject().getComponent<CanvasGroup>()) g->alpha = a;
                else if (auto* gr = gameObject().getComponent<Graphic>()) gr->color.a = a;
                else if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->color.a = a;
                break;
            }
        }
    }
}

void Animator::play(std::string_view state) {
    if (!ensureLoaded()) return;
    const int i = m_controller->stateIndex(state);
    if (i < 0) {
        Log::info("Animator on " + gameObject().name() + " has no state " + std::string(state));
        return;
    }
    if (i == m_state) return;
    enter(i, 0);
    applyFrame();
    applyTracks();
}

void Animator::play(std::string_view state, int /*layer*/, float normalizedTime) {
    if (!ensureLoaded()) return;
    const int i = m_controller->stateIndex(state);
    if (i < 0) {
        Log::info("Animator on " + gameObject().name() + " has no state " + std::string(state));
        return;
    }
    enter(i, normalizedTime * m_controller->states()[size_t(i)].duration);
    applyFrame();
    applyTracks();
}

// Shared start of the setters: on failure it returns from the calling method, otherwise it leaves
// `i` as the parameter's index. The type must match exactly, so setFloat on an int parameter logs
// and changes nothing.
#define CT_PARAM(name, kind)                                                              \
    if (!ensureLoaded()) return;                                                          \
    const int i = m_controller->paramIndex(name);                                         \
    if (i < 0 || m_controller->params()[size_t(i)].type != kind) {                        \
        Log::info("Animator on " + gameObject().name() + " has no parameter " + std::string(name)); \
        return;                                                                           \
    }

void Animator::setTrigger(std::string_view name) {
    CT_PARAM(name, AnimParamType::Trigger)
    m_triggers[size_t(i)] = 1;
}
void Animator::resetTrigger(std::string_view name) {
    CT_PARAM(name, AnimParamType::Trigger)
    m_triggers[size_t(i)] = 0;
}
void Animator::setBool(std::string_view name, bool value) {
    CT_PARAM(name, AnimParamType::Bool)
    m_values[size_t(i)] = value ? 1.0f : 0.0f;
}
void Animator::setFloat(std::string_view name, float value) {
    CT_PARAM(name, AnimParamType::Float)
    m_values[size_t(i)] = value;
}
void Animator::setInteger(std::string_view name, int value) {
    CT_PARAM(name, AnimParamType::Int)
    m_values[size_t(i)] = float(value);
}
#undef CT_PARAM

bool Animator::getBool(std::string_view name) const {
    const int i = m_controller ? m_controller->paramIndex(name) : -1;
    return i >= 0 && m_values[size_t(i)] != 0;
}
// Does not load the controller, and gives 0 without one. The type is not checked, which getInteger
// relies on: ints are stored as floats too, exact up to 16777216.
float Animator::getFloat(std::string_view name) const {
    const int i = m_controller ? m_controller->paramIndex(name) : -1;
    return i >= 0 ? m_values[size_t(i)] : 0.0f;
}
int Animator::getInteger(std::string_view name) const { return int(getFloat(name)); }

const std::string& Animator::currentStateName() const {
    return m_controller && m_state >= 0 ? m_controller->states()[size_t(m_state)].name : kNoState;
}

float Animator::normalizedTime() const {
    if (!m_controller || m_state < 0) return 0;
    const float d = m_controller->states()[size_t(m_state)].duration;
    return d > 0 ? m_time / d : 1;
}

Sprite Animator::currentSprite() const {
    if (!m_controller || m_state < 0) return {};
    const int f = frameAt(m_time);
    return f < 0 ? Sprite{} : Sprite{m_controller->sheet(), f};
}

bool Animator::hasState(std::string_view name) const {
    return m_controller ? m_controller->stateIndex(name) >= 0 : false;
}

}  // namespace eng
