#pragma once
// Stands in for the bosses of stages 3 to 5 until they are built: on the first frame of the boss
// state the boss counts as beaten and its confrontation as won, and the battle turns to the finish.
namespace tesk {

class GameMain;

class StandinBossPart {
public:
    // The boss state's operation, once a main-loop frame.
    void BossOpe(GameMain& battle);
};

}  // namespace tesk
