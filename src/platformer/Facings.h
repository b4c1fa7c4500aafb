#pragma once
// The way an object looks. The value doubles as the horizontal scale that
// mirrors a left-facing sprite.
enum class Facings : int { Right = 1, Left = -1 };

inline int toInt(Facings f) { return static_cast<int>(f); }
inline Facings facingFrom(int direction) { return direction < 0 ? Facings::Left : Facings::Right; }
