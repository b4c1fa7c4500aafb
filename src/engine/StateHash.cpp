/*
 * Folds the state byte by byte into a running 64-bit FNV-1a hash, so the order of the calls counts
 * as much as the values. The global state goes in first, then the objects in the order the world
 * visits them. A field added, dropped or moved here changes the hash of an unchanged run.
 */
#include "engine/StateHash.h"

#include <cstdio>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace eng {
namespace {

struct Fnv {
    uint64_t h = 0xcbf29ce484222325ull;
    void bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3ull;
    }
    void f(float v) {
        if (v == 0) v = 0;  // -0 and +0 are the same position
        uint32_t u;
        std::memcpy(&u, &v, 4);
        bytes(&u, 4);
    }
    // The closing zero byte goes in too, so "ab" then "c" differs from "a" then "bc".
    void s(const std::string& t) { bytes(t.data(), t.size() + 1); }
    void u(uint64_t v) { bytes(&v, 8); }
};

}  // namespace

uint64_t StateHash::of(World& world) {
    Fnv f;
    f.u(uint64_t(Time::frameCount()));
    f.u(Random::state());
    double t = Time::timeExact();
    f.bytes(&t, sizeof t);
    world.forEachObject(
        [&](GameObject& o) {
            f.s(o.name());
            f.s(o.tag());
            f.u(o.activeInHierarchy() ? 1 : 0);
            Vec3 p = o.transform().position();
            f.f(p.x);
            f.f(p.y);
            f.f(p.z);
            f.f(o.transform().rotation());
            Vec3 sc = o.transform().localScale();
            f.f(sc.x);
            f.f(sc.y);
        },
        true);
    return f.h;
}

std::string StateHash::hex(uint64_t hash) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

}  // namespace eng
