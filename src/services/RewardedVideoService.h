#pragma once
// The advertising service as the game sees it: whether a rewarded video is
// ready now, and showing one. How it ended comes back through `done`, called
// once, from a frame of the game loop (never from inside show()), so the
// reward is granted where every other game change happens.
//
// The desktop has three: none at all ("off"), our own reward break ("house")
// and a script for tests ("scripted:FILE"). A phone build's ad network
// adapter implements the same interface (docs/platforms.md).
#include <functional>
#include <memory>
#include <string>

class RewardedVideoService {
public:
    enum class Outcome { Watched, Closed, Failed };
    using Done = std::function<void(Outcome)>;

    virtual ~RewardedVideoService() = default;
    virtual const char* name() const = 0;
    virtual bool isReady() const = 0;
    virtual void show(Done done) = 0;
    virtual bool isShowing() const = 0;
    // Once a frame, on real time (a video plays while the game stands still).
    virtual void update(float realSeconds) = 0;

    // "off", "house" or "scripted:FILE". A scripted file that cannot be read or
    // has a bad line is a content error (eng::ContentError) naming file and line.
    static std::unique_ptr<RewardedVideoService> make(const std::string& choice, float houseSeconds = 5, int houseCards = 3);
    // Whether `choice` names a service (the file of a script is not read here).
    static bool isChoice(const std::string& choice);
};
