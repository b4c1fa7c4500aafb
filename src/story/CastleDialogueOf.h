#pragma once
// A castle's own dialogue class: the level's one is Castle::Instance while it
// lives, and it listens for the story's start from its creation on.
#include "story/CastleDialogue.h"

template <typename Castle>
class CastleDialogueOf : public CastleDialogue {
public:
    static inline Castle* Instance = nullptr;

    void onCreate() override {
        Instance = static_cast<Castle*>(this);
        listen();
    }
    void onDestroy() override {
        const bool current = Instance == this;
        if (current) Instance = nullptr;
        stopListening(current);
    }

protected:
    using CastleDialogue::CastleDialogue;
};
