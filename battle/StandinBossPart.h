#pragma once
// Stands in for the boss part until the bosses are built. On the first frame of the boss state it
// does what a won confrontation and a successful finishing technique would: input and the skill
// button off, the boss-defeat score and the stage-clear bonus, and the result overlay, whose
// closing clears the stage.
namespace tesk {

class GameMain;

class StandinBossPart {
public:
    // The boss state's operation, once a main-loop frame.
    void BossOpe(GameMain& battle);
};

}  // namespace tesk
