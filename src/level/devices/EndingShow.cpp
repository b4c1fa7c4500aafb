/*
 * Runs a celebration that begins at the first touch of a Player-tagged collider. That touch
 * records the chicks' heights, wakes them and starts the show() coroutine; from then on onUpdate
 * makes the chicks hop while show() brings up the line and the fireworks on a steady beat. build
 * leaves empty slots in both lists for the map references to fill later, so each pointer is
 * checked before use.
 */
#include "level/devices/EndingShow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioHooks.h"
#include "audio/AudioSettings.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"

void EndingShow::onTriggerEnter(eng::Collider& other) {
    // The bunny's own collider only, and only the first time.
    if (m_playing || !other.compareTag("Player")) return;
    m_playing = true;
    m_time = 0;
    m_feet.clear();
    for (eng::GameObject* chick : chicks) {
        // A missing chick still gets an entry, which keeps m_feet and chicks on the same index.
        // The height has to be taken before the first hop changes it.
        m_feet.push_back(chick ? chick->transform().position().y : 0.0f);
        if (chick) chick->setActive(true);
    }
    startRoutine(show());
    AudioHooks::call(AudioHooks::PlayMusic, AudioSettings::get().sceneMusic("ending", "music_ending"), 1.0f);
}

void EndingShow::onUpdate() {
    // Before the touch m_feet is empty, so the loop below must not index it.
    if (!m_playing) return;
    m_time += eng::Time::deltaTime();
    constexpr float kPi = 3.14159265f;
    for (size_t i = 0; i < chicks.size(); ++i) {
        if (!chicks[i]) continue;
        // Each chick on its own beat, so the crowd bobs instead of jumping as one.
        const float phase = m_time * hopsPerSecond + 0.37f * float(i);
        eng::Vec3 p = chicks[i]->transform().position();
        // The curve repeats with each whole phase, so phase counts hops: at 1.6 a second one lasts
        // 0.625 s and peaks halfway, 10 px up. Adding to the stored height and not to the current
        // y keeps hops from piling up, and rounding moves the chick in whole pixels.
        p.y = m_feet[i] + std::round(hopHeight * std::fabs(std::sin(kPi * phase)));
        chicks[i]->transform().setPosition(p);
    }
}

eng::Routine EndingShow::show() {
    // One beat every burstEvery; the line and the bursts join the beat at their time.
    float t = std::min(lineAfter, firstBurst);
    co_await eng::wait(t);
    size_t next = 0;
    // No exit: the beat goes on as long as the routine is run. t sums the waits asked for, so
    // events fall on the first beat at or after their time. With the defaults the beats come at
    // 0.8, 1.15 and 1.5, and the line due at 1.0 appears at 1.15.
    for (;;) {
        if (endingLine && t >= lineAfter && !endingLine->activeSelf()) endingLine->setActive(true);
        // The empty check also guards the modulo below. Fireworks go in list order and wrap round,
        // three of them as 0, 1, 2, 0; a null slot uses up its beat in silence.
        if (t >= firstBurst && !fireworks.empty()) {
            // The first time a firework comes on it bursts; after that its
            // one-shot burst is played again from the start.
            eng::GameObject* fw = fireworks[next++ % fireworks.size()];
            if (fw && !fw->activeSelf()) {
                fw->setActive(true);
            } else if (fw) {
                if (auto* anim = fw->getComponent<eng::Animator>()) {
                    // A copy of its own, so the name stays intact while play changes the
                    // animator's state.
                    const std::string state = anim->currentStateName();
                    anim->play(state, 0, 0.0f);
                }
            }
        }
        co_await eng::wait(burstEvery);
        t += burstEvery;
    }
}

void EndingShow::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    eng::kit::trigger(o, eng::kit::sizeOr(def, {16, 48}));
    auto& show = o.addComponent<EndingShow>();
    for (auto [prefix, list] : {std::pair{"firework_", &show.fireworks}, std::pair{"chick_", &show.chicks}}) {
        for (int i = 0;; ++i) {
            const std::string name = prefix + std::to_string(i);
            // Numbering starts at 0 and stops at the first gap: with firework_0 and firework_2
            // only the first is taken.
            if (!p.has(name)) break;
            // The slot is made now and filled by index later. A pointer to the element itself
            // would break when a further push_back moves the vector's storage.
            list->push_back(nullptr);
            auto* const into = list;  // a lambda cannot capture a structured binding in every compiler we build with
            binder.add(MapRef::read(p, name, def), [into, i](eng::GameObject& t) { (*into)[size_t(i)] = &t; });
        }
    }
    binder.add(MapRef::read(p, "endingLine", def), [&show](eng::GameObject& t) { show.endingLine = &t; });
    fields().read(p, show);
}

void EndingShow::buildChick(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    eng::kit::look(o, "anim/chick.anim.json", 3);
    bool facingLeft = false;
    p.read("facingLeft", facingLeft);
    // Has to follow look(), which gives the object the renderer to mirror.
    if (facingLeft) o.getComponent<eng::SpriteRenderer>()->flipX = true;
}

void EndingShow::buildFirework(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    int variant = 0;
    p.read("variant", variant);
    // Checked before the number goes into the file name below, where 2 gives
    // anim/firework_2.anim.json.
    if (variant < 0 || variant > 2) p.fail("property variant must be 0, 1 or 2");
    eng::kit::look(o, "anim/firework_" + std::to_string(variant) + ".anim.json", 4);
}

const eng::FieldTable<EndingShow>& EndingShow::fields() {
    using eng::FieldType;
    // The Object entries only describe their keys; build binds them through MapRef, and counts on
    // past the 0 named here.
    static const eng::FieldTable<EndingShow> table{{"firework_0", FieldType::Object, "", "firework_0, firework_1...: the fireworks it sets off, in turn"},
        {"chick_0", FieldType::Object, "", "chick_0, chick_1...: the chicks that hop"},
        {"endingLine", FieldType::Object, "", "the line shown at the end"}, {"firstBurst", &EndingShow::firstBurst},
        {"burstEvery", &EndingShow::burstEvery}, {"lineAfter", &EndingShow::lineAfter},
        {"hopHeight", &EndingShow::hopHeight}, {"hopsPerSecond", &EndingShow::hopsPerSecond}};
    return table;
}

eng::FieldList EndingShow::chickFields() {
    // Written by hand, so the default must agree with the local in buildChick.
    return {{"facingLeft", eng::FieldType::Bool, "false", "drawn mirrored"}};
}

eng::FieldList EndingShow::fireworkFields() {
    return {{"variant", eng::FieldType::Int, "0", "0, 1 or 2: its colours"}};
}
