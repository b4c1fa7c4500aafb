#pragma once
// What every test of a level round starts from: the engine's shared state put back
// to a known start, and the bunny as the level builds it.
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platformer/Player.h"

namespace testkit {

// The layer table the game loads, quiet logs with nothing kept, no input, time at
// its normal pace and the random stream at a fixed seed.
inline void resetEngine() {
    eng::Layers::load(CT_SOURCE_DIR "/assets/config/layers.json");
    eng::Log::setQuiet(true);
    eng::Log::clearRecent();
    eng::Input::reset();
    eng::Time::setTimeScale(1);
    eng::Random::seed(7);
}

// The bunny: a 10 x 14 standing box and a 10 x 8 ducking box (off until it ducks),
// bottom-left at (left, bottom), standing on Solid and OneWay, climbing Ladder.
inline Player& bunny(float left, float bottom) {
    auto& o = eng::GameObject::create("bunny");
    o.setTag("Player");
    o.transform().setPosition({left + 5, bottom + 7, 0});
    auto& normal = o.addComponent<eng::BoxCollider>(eng::Vec2{10, 14});
    auto& ducking = o.addComponent<eng::BoxCollider>(eng::Vec2{10, 8}, eng::Vec2{0, -3});
    ducking.setEnabled(false);
    auto& p = o.addComponent<Player>();
    p.myNormalCollider = &normal;
    p.myDuckingCollider = &ducking;
    p.solidLayer = eng::Layers::mask({"Solid"});
    p.onewayLayer = eng::Layers::mask({"OneWay"});
    p.ladderLayer = eng::Layers::mask({"Ladder"});
    p.playerLayer = eng::Layers::mask({"Default"});
    return p;
}

}  // namespace testkit
