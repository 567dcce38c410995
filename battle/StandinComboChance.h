#pragma once
// Stands in for the combo-chance hand-off until the combo games are built: the threshold is
// read, but no combo chance is ever earned, so the wave never freezes for one.
namespace tesk {

class StandinComboChance {
public:
    // After every wave kill: earns nothing.
    void ComboChanceChk() {}
    // Whether a chance is earned and not finished.
    bool pending() const { return false; }
};

}  // namespace tesk
