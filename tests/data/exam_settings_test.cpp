// The exam settings file installed with the programs, Proeve.ini: every section and key with its
// default, one key=value a line, a blank line between sections, plain ASCII (so Windows-1252 as
// well) with CR LF line ends. TastoTools stops at start without it.
#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

#include "tests/data/ExerciseFiles.h"

namespace fd::datatest {
namespace {

struct Setting {
  const char* key;
  int value;
};

struct Section {
  const char* name;
  std::vector<Setting> settings;
};

// The grade thresholds of the three levels without and with correction, their factors, the
// writing time of an exam text and the exam program's comparison factors.
const std::vector<Section> kExamSettings = {
    {"Beg",
     {{"B0", 0},
      {"B3", 5},
      {"B5", 8},
      {"B6", 14},
      {"B7", 23},
      {"B8", 39},
      {"B9", 70},
      {"B10", 98},
      {"B11", 137},
      {"B13", 192},
      {"FaktorBeg", 5}}},
    {"Oev",
     {{"O0", 0},
      {"O3", 8},
      {"O5", 13},
      {"O6", 22},
      {"O7", 37},
      {"O8", 62},
      {"O9", 93},
      {"O10", 130},
      {"O11", 181},
      {"O13", 254},
      {"FaktorOev", 10}}},
    {"Eks",
     {{"E0", 0},
      {"E3", 15},
      {"E5", 24},
      {"E6", 41},
      {"E7", 68},
      {"E8", 113},
      {"E9", 144},
      {"E10", 201},
      {"E11", 281},
      {"E13", 394},
      {"FaktorEks", 15}}},
    {"BegR",
     {{"BR0", 0},
      {"BR3", 5},
      {"BR5", 8},
      {"BR6", 14},
      {"BR7", 23},
      {"BR8", 39},
      {"BR9", 70},
      {"BR10", 98},
      {"BR11", 137},
      {"BR13", 192},
      {"FaktorRBeg", 10}}},
    {"OevR",
     {{"OR0", 0},
      {"OR3", 8},
      {"OR5", 13},
      {"OR6", 22},
      {"OR7", 37},
      {"OR8", 62},
      {"OR9", 93},
      {"OR10", 130},
      {"OR11", 181},
      {"OR13", 254},
      {"FaktorROev", 20}}},
    {"EksR",
     {{"ER0", 0},
      {"ER3", 15},
      {"ER5", 24},
      {"ER6", 41},
      {"ER7", 68},
      {"ER8", 113},
      {"ER9", 144},
      {"ER10", 201},
      {"ER11", 281},
      {"ER13", 394},
      {"FaktorREks", 30}}},
    {"TidSekunder", {{"EksamensTid", 300}}},
    {"System", {{"FaktorSammenlign", 10}, {"FaktorRSammenlign", 20}}},
};

TEST(ExamSettings, InstalledFileHoldsEveryDefault) {
  QByteArray expected;
  for (const Section& section : kExamSettings) {
    if (!expected.isEmpty()) {
      expected += "\r\n";
    }
    expected += "[" + QByteArray(section.name) + "]\r\n";
    for (const Setting& setting : section.settings) {
      expected += QByteArray(setting.key) + "=" + QByteArray::number(setting.value) + "\r\n";
    }
  }
  const QByteArray bytes = readData(QStringLiteral("Proeve.ini"));
  ASSERT_FALSE(bytes.isEmpty()) << "missing or empty: " << dataPath("Proeve.ini").toStdString();
  EXPECT_EQ(bytes.toStdString(), expected.toStdString());
}

}  // namespace
}  // namespace fd::datatest
