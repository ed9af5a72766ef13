// What the error graph shows: the totals, the percentages or the confusions of one key as 36
// bars, with the window caption, the axis title and a scale chosen to fit the largest bar.
#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

#include "tutor/exercises/KeyClass.h"

namespace fd {

struct ConfusionCounts;
struct KeyTally;

// Set by the window that opens the graph; the graph reads it when it is shown.
enum class GraphMode { Sum, Procent, Detalje };

// The scale's maximum and the tick labels at a quarter, half and all of it.
struct GraphScale {
  int maximum = 100;
  QString quarterLabel;
  QString halfLabel;
  QString fullLabel;
  bool operator==(const GraphScale&) const = default;
};

// For counts: the smallest of 100, 400, 1000, 5000, 10000 that holds `largest`, else 20000.
GraphScale countScale(qint64 largest);
// For percentages: bars of 0..100 standing for 0..10 %.
GraphScale percentScale();

struct ErrorGraphPicture {
  QString caption;
  QString axisTitle;
  GraphScale scale;
  // bars[k] is the bar of KeyClass k = 1..36; bars[0] is unused.
  std::array<int, KeyClass::kTableSize> bars{};
};

// The error types of each class; the largest chooses the scale.
ErrorGraphPicture sumGraph(const KeyTally& tally);
// Each class's error percentage rounded to a whole number (halves to even) and limited to
// 10 %, drawn x 10; classes without keystrokes stand at 0.
ErrorGraphPicture percentGraph(const KeyTally& tally);
// How often each class was typed in place of `key`; std::nullopt for a key without details
// (see detailsRow in ErrorGrids.h).
std::optional<ErrorGraphPicture> detailGraph(const ConfusionCounts& counts, QChar key);

}  // namespace fd
