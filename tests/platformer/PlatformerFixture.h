#pragma once
// A tiny level made in code: boxes on the game's layers and actors placed by
// their collider's bottom-left corner, so that cases read in pixels.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platformer/GameHooks.h"
#include "platformer/Player.h"
#include "LevelTestKit.h"

class PlatformerFixture : public ::testing::Test {
protected:
    PlatformerFixture() {
        testkit::resetEngine();
        m_world.setInputHook([this] { eng::Input::beginFrame(m_input); });
    }
    ~PlatformerFixture() override {
        eng::Input::reset();
        GameHooks::clear();
        AudioHooks::clear();
    }

    // The bunny: a 10 x 14 standing box and a 10 x 8 ducking box, bottom-left at (left, bottom).
    Player& player(float left, float bottom) {
        Player& p = testkit::bunny(left, bottom);
        p.canPushBlock = true;
        return p;
    }
    // A tap of both jump buttons for one frame, as the one-button binding gives.
    void tap() {
        m_input.jump = m_input.doubleJump = true;
        step();
        m_input.jump = m_input.doubleJump = false;
    }

    static uint32_t mask(const char* layer) { return eng::Layers::mask({layer}); }
    static eng::Vec2 centre(float left, float bottom, float w, float h) { return {left + w / 2, bottom + h / 2}; }

    // A static box with its bottom-left corner at (left, bottom).
    eng::GameObject& box(float left, float bottom, float w, float h, const char* layer = "Solid",
                         const std::string& name = "box") {
        auto& o = eng::GameObject::create(name);
        o.setLayer(eng::Layers::nameToLayer(layer));
        o.transform().setPosition(centre(left, bottom, w, h));
        o.addComponent<eng::BoxCollider>(eng::Vec2{w, h}).isStatic = true;
        return o;
    }
    eng::GameObject& trigger(float left, float bottom, float w, float h, const char* layer, const std::string& name) {
        auto& o = eng::GameObject::create(name);
        o.setLayer(eng::Layers::nameToLayer(layer));
        o.transform().setPosition(centre(left, bottom, w, h));
        o.addComponent<eng::BoxCollider>(eng::Vec2{w, h}).isTrigger = true;
        return o;
    }

    // An actor of class T on `layer` with the usual masks.
    template <typename T>
    T& actor(float left, float bottom, float w, float h, const char* layer = "Default", const std::string& name = "actor") {
        auto& o = eng::GameObject::create(name);
        o.setLayer(eng::Layers::nameToLayer(layer));
        o.transform().setPosition(centre(left, bottom, w, h));
        o.addComponent<eng::BoxCollider>(eng::Vec2{w, h});
        T& a = o.template addComponent<T>();
        a.solidLayer = mask("Solid");
        a.onewayLayer = mask("OneWay");
        a.ladderLayer = mask("Ladder");
        a.playerLayer = mask("Default");
        return a;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_world.step();
    }

    eng::World m_world;
    eng::InputState m_input;
};

// Bottom-left corner of an object's first collider.
inline eng::Vec2 corner(const eng::GameObject& o) {
    eng::Rect b = o.colliders().front()->bounds();
    return {b.minX, b.minY};
}
