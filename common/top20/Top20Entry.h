// Entering a score into a top-20 list held in memory: the tutor's way and the game's way.
#pragma once

#include <QString>
#include <QtGlobal>

#include "common/top20/Top20List.h"

namespace fd {

inline constexpr int kTop20MaxEntries = 20;

// Tutor: "Top20.dat", entries matched by name and class, a found entry always takes the new
// score. Game: "Tumle20.dat", matched by name only, a found entry only ever rises.
enum class Top20Variant { Tutor, Game };

// A final entry is the one described below. A provisional entry (the tutor's entries after each
// exercise of a run, before the final one at its end) changes nothing when it would lower one of
// the pupil's entries or push one of them off the list: the run's next entry does it. So a run
// whose score never falls leaves the list exactly as its final entry alone would have, however
// many provisional entries came before.
enum class Top20EntryKind { Final, Provisional };

struct Top20EntryResult {
  bool found = false;     // the pupil was on the list (only looked for when the score counts)
  bool improved = false;  // game: the last matching entry rose to the score
  qint32 threshold = 0;   // 0, or the last entry's points when the list was full
  bool changed = false;   // the list differs from before and must be written
  bool deferred = false;  // a provisional entry that changed nothing, left to the next entry
};

// The full list threshold is "more than 20 entries" for the tutor and "20 or more" for the game;
// only a score above it changes anything. Names and classes are stored in upper case, cut to 30
// characters (the game stores no class). Entries are sorted highest first by an exchange sort
// that can change the order of equal points, then cut to 20.
Top20EntryResult enterScoreInList(Top20List& list, Top20Variant variant, const QString& name,
                                  const QString& className, qint32 score,
                                  Top20EntryKind kind = Top20EntryKind::Final);

// Upper case character by character, keeping a character whose capital Windows-1252 cannot hold
// (the list files are Windows-1252).
QString top20UpperCase(const QString& text);

}  // namespace fd
