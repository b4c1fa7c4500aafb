/*
 * Steps a number towards a goal: 3 to 10 by 4 gives 7, then 10.
 */
#include "platformer/Calc.h"

float Calc::approach(float Start, float End, float Shift) {
    if (Start < End) return Start + Shift < End ? Start + Shift : End;
    return Start - Shift > End ? Start - Shift : End;
}
