#pragma once
// One level's flag on the world map: its number, three star slots and its look
// (open, unlockable by video, closed; boss flags at the castles). A tap on an
// open flag makes it the bunny's target; on the next closed one it offers the
// unlock window; in a world still locked it says so.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace eng

class MapFlag : public eng::Copyable<MapFlag> {
public:
    enum class Look { Open, Unlockable, Closed };
    static constexpr eng::Vec2 kTapHalfSize{9, 14};    // what a finger hits
    static constexpr eng::Vec2 kTouchHalfSize{5, 8};   // what the bunny meets

    int lvlNumber = 0;
    int worldNumber = 0;
    int flagType = 0;  // 0 normal, 1 boss; other values show no lock state
    eng::SpriteRenderer *starL = nullptr, *starM = nullptr, *starR = nullptr;
    eng::GameObject* textLvlNumber = nullptr;  // the digits on the cloth; they go with the cloth
    bool unlocked = false, canUnlock = false, uiTouched = false, flagVisible = true;

    void setStars(int starsAmount);
    void checkState();
    void unlockFlag();
    void hide();  // the bunny stands on it
    void show();
    Look look() const { return unlocked ? Look::Open : canUnlock ? Look::Unlockable : Look::Closed; }
    bool containsTap(eng::Vec2 world) const;
    bool touches(const eng::Rect& r) const;
    eng::Vec2 position() const;

    // What the map does with a tap on this flag.
    void onTap();

    void onCreate() override;
    void onStart() override;

private:
    void play(const char* normal, const char* boss);
    eng::Animator* m_anim = nullptr;
};
