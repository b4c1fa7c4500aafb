#pragma once
// The player tuning values a level sets in its map properties, and the values a
// level gets when it leaves one out. These are the only defaults for them: the
// Player component itself starts them at 0 (no variable height, no glide).
namespace eng {
class Properties;
}
class Player;

struct LevelTuning {
    // Holding the button for up to 0.2 s turns a 10 px hop into a 37 px jump
    // (a little over two tiles), so short taps and full jumps both stay useful.
    static constexpr float VariableJumpTime = 0.2f;
    static constexpr float VariableDoubleJumpTime = 0.2f;
    // A spring already throws 42 px (94 px at 1.5); holding adds up to 27 px more.
    static constexpr float SpringJumpVariableTime = 0.1f;
    // Long enough to see the bunny glide back to the checkpoint, short enough
    // that a death costs under two seconds (0.5 + 0.5 + 0.8).
    static constexpr float RespawnTime = 0.8f;

    // Sets the four values from the map's properties, or these defaults.
    static void apply(Player& player, eng::Properties* mapProperties);
};
