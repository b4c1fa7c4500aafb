#pragma once
// The village at its busiest, for the benchmarks: `chicks` chick bodies
// hopping, eight houses producing, and a claim's worth of carrot pop-ups every
// half second keeping a dozen in flight.
#include <memory>
#include <string>

#include "LevelPlay.h"
#include "progress/SavingScript.h"
#include "village/VillageScreen.h"

namespace bench {

class VillagePlay {
public:
    explicit VillagePlay(int chicks) {
        prepareGame();
        eng::Random::seed(0);
        m_world = std::make_unique<eng::World>();
        m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
        app::createLongLivedObjects();
        SavingScript& r = *SavingScript::instance;
        r.openMenuFromAnim = false;
        r.chicks = chicks;
        r.carrots = 0;
        for (int h = 0; h < 8; ++h) {
            r.saveInt(5, "B1" + std::to_string(h));
            r.saveInt(60 - 7 * h, "B4" + std::to_string(h));
        }
        for (int c = 0; c < chicks; ++c) r.saveInt(c < 80 ? c / 10 : -1, "C2" + std::to_string(c));
        m_world->loadSceneNow(1);
        for (int i = 0; i < 300; ++i) step();  // everyone has landed and hops
    }
    void step() {
        ++m_frame;
        // A claim's worth of pop-ups every half second keeps a dozen in flight.
        if (m_frame % 30 == 0 && VillageScreen::Instance) {
            SavingScript::instance->carrotsAmountToAdd += 6;
            VillageScreen::Instance->spawnCarrots(6, 1);
        }
        m_world->step();
    }
    // Out to the world map, as the MAP button goes.
    void leave() { m_world->loadSceneNow(2); }

private:
    std::unique_ptr<eng::World> m_world;
    eng::InputState m_input;
    int64_t m_frame = 0;
};

}  // namespace bench
