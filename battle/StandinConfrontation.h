#pragma once
// Stands in for the confrontation and the finishing technique until they are built. In the
// confrontation state it waits for the hero's wind-up, then counts the confrontation as won: the boss
// leaves the scene and the battle turns to the finish. In the finish state it does what a successful
// finishing technique would: input and the skill button off, and the stage result.
namespace tesk {

class GameMain;

class StandinConfrontation {
public:
    // The confrontation state's operation, once a main-loop frame.
    void ConfrontOpe(GameMain& battle);
    // The finish state's operation, once a main-loop frame.
    void FinishOpe(GameMain& battle);
};

}  // namespace tesk
