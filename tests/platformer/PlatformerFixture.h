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
        world.setInputHook([this] { eng::Input::beginFrame(input); });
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
        input.jump = input.doubleJump = true;
        step();
        input.jump = input.doubleJump = false;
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
        a.solid_layer = mask("Solid");
        a.oneway_layer = mask("OneWay");
        a.ladder_layer = mask("Ladder");
        a.player_layer = mask("Default");
        return a;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step();
    }

    eng::World world;
    eng::InputState input;
};

// Bottom-left corner of an object's first collider.
inline eng::Vec2 corner(const eng::GameObject& o) {
    eng::Rect b = o.colliders().front()->bounds();
    return {b.minX, b.minY};
}
