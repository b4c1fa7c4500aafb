#pragma once
// Small levels made in code for the hazards, pick-ups, enemies and devices:
// boxes placed by their bottom-left corner so that cases read in pixels, and a
// bunny on the "Player" layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "level/LevelContentHooks.h"
#include "platformer/GameHooks.h"
#include "platformer/Player.h"
#include "../platformer/LevelTestKit.h"

class LevelFixture : public ::testing::Test {
public:
    static eng::Vec2 centre(float left, float bottom, float w, float h) { return {left + w / 2, bottom + h / 2}; }

protected:
    LevelFixture() {
        testkit::resetEngine();
        m_world.setInputHook([] { eng::Input::beginFrame({}); });
    }
    ~LevelFixture() override {
        eng::Time::setTimeScale(1);
        GameHooks::clear();
        AudioHooks::clear();
        LevelContentHooks::clear();
    }

    static uint32_t mask(const char* layer) { return eng::Layers::mask({layer}); }
    // The bunny: a 10 x 14 box with its bottom-left corner at (left, bottom).
    Player& bunny(float left, float bottom, const std::string& tag = "Player") {
        auto& o = eng::GameObject::create("bunny");
        o.setTag(tag);
        o.setLayer(eng::Layers::nameToLayer("Player"));
        o.transform().setPosition(centre(left, bottom, 10, 14));
        auto& body = o.addComponent<eng::BoxCollider>(eng::Vec2{10, 14});
        auto& p = o.addComponent<Player>();
        p.myNormalCollider = &body;
        p.solidLayer = mask("Solid");
        p.onewayLayer = mask("OneWay");
        p.ladderLayer = mask("Ladder");
        p.playerLayer = mask("Player");
        return p;
    }
    // A bunny that only holds still: its per-frame moves are off, contacts still reach it.
    Player& stillBunny(float left, float bottom, const std::string& tag = "Player") {
        Player& p = bunny(left, bottom, tag);
        p.setEnabled(false);
        return p;
    }

    eng::GameObject& box(float left, float bottom, float w, float h, const char* layer = "Solid",
                         const std::string& tag = "Untagged") {
        auto& o = eng::GameObject::create("box");
        o.setLayer(eng::Layers::nameToLayer(layer));
        o.setTag(tag);
        o.transform().setPosition(centre(left, bottom, w, h));
        o.addComponent<eng::BoxCollider>(eng::Vec2{w, h}).isStatic = true;
        return o;
    }
    // An object with a trigger box and the component T.
    template <typename T>
    T& triggered(float left, float bottom, float w, float h, const std::string& name = "thing") {
        auto& o = eng::GameObject::create(name);
        o.transform().setPosition(centre(left, bottom, w, h));
        o.addComponent<eng::BoxCollider>(eng::Vec2{w, h}).isTrigger = true;
        return o.template addComponent<T>();
    }

    // Takes every object down, for the next case of a table.
    void clearLevel() {
        std::vector<eng::GameObject*> all;
        m_world.forEachObject([&all](eng::GameObject& o) { all.push_back(&o); }, true);
        for (eng::GameObject* o : all)
            if (!o->destroyed() && !o->transform().parent()) eng::destroyImmediate(*o);
    }

    // The bunny sent down at 100 px/s onto what lies under it: true once it bounces
    // up (a stomp) within a second, while it lives.
    bool stompBounces(Player& p) {
        p.speed = {0, -100};
        for (int f = 0; f < 60 && !p.playerDead; ++f) {
            step();
            if (p.speed.y > 100) return true;
        }
        return false;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_world.step();
    }
    // Steps until `done` holds (at most `limit` frames); answers the frames taken, -1 if never.
    template <typename Fn>
    int stepUntil(Fn done, int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            step();
            if (done()) return i;
        }
        return -1;
    }

    eng::World m_world;
};
