// The best results beside the series of a row, coloured against the pupil's thresholds.
#pragma once

#include <QString>

#include "common/pupil/PupilTables.h"

namespace fd {

enum class ResultColour { Black, Red, Yellow, Green };

// Speed limits in characters per minute, error limits in percent.
struct Thresholds {
  int hastRod = 40;
  int hastGul = 60;
  double fejlRod = 3.0;
  double fejlGul = 2.0;
};

struct ResultCell {
  QString text;
  ResultColour colour = ResultColour::Black;
};

struct ResultCells {
  ResultCell speed;
  ResultCell error;
};

// "- " in black without a result; else the speed text and the error percent ("#0.00"), each red,
// yellow or green. Speed: below HastRod red, below HastGul yellow. Error: above FejlRod red,
// above FejlGul yellow.
ResultCells resultCells(const ResultRecord& record, const Thresholds& thresholds);

}  // namespace fd
