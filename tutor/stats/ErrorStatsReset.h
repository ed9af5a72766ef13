// Clearing the pupil's error statistics from the menu, after two questions.
#pragma once

namespace fd {

class Prompter;
struct ConfusionCounts;
struct KeyTally;

// Asks " Skal dine tidligere optællinger over fejl slettes? " (No the default), and then
// whether to undo (" Fortryd? "). Only Yes to the first and No to the second clear both counts
// of every KeyTally entry 0..36 and every ConfusionCounts value, in memory; they reach the
// pupil's files with the next save. Returns whether it cleared. The caller checks first that
// a pupil is signed in.
bool resetErrorStatistics(KeyTally& tally, ConfusionCounts& confusion, Prompter& prompter);

}  // namespace fd
