// Every line of the installed exercise texts fits the label that shows it and the field it is
// typed into, at the size its row uses, on a normal and on a large-font screen.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "common/fs/FileIo.h"
#include "common/text/Cp1252.h"
#include "common/text/TextLines.h"
#include "tutor/exercises/Catalogue.h"
#include "tutor/mainwindow/MainWindowRules.h"

namespace fd {
namespace {

// Room the typing field needs for its frame and text margins.
constexpr int kFieldMargins = 12;

QStringList dataLines(const char* name) {
  const std::optional<QByteArray> bytes =
      readWholeFile(QStringLiteral(FINGERDANS_SOURCE_DIR "/data/") + QString::fromLatin1(name));
  return bytes ? decodeLines(splitLines(*bytes)) : QStringList();
}

void expectLinesFit(const QStringList& lines, int first, catalogue::TextSize size,
                    const char* where) {
  for (const bool largeFontScreen : {false, true}) {
    const catalogue::TextLayout layout = catalogue::textLayout(size, largeFontScreen);
    const QFontMetrics metrics(mainwindow::typingFont(layout.fontSize));
    for (int i = first; i < first + 5; ++i) {
      const QString& line = lines.at(i - 1);
      EXPECT_LE(metrics.horizontalAdvance(line), layout.width - kFieldMargins)
          << where << " line " << i << " \"" << line.toStdString() << "\""
          << (largeFontScreen ? " (large-font screen)" : "");
    }
  }
}

TEST(TypingTextFit, ExerciseAndDrillLinesFitTheirLabel) {
  for (const auto& [name, family] :
       {std::pair{"OevelseA.Txt", Family::A}, std::pair{"OevelseB.Txt", Family::B}}) {
    const QStringList lines = dataLines(name);
    ASSERT_EQ(lines.size(), 480) << name;
    for (int row = 0; row < catalogue::kRows; ++row) {
      for (int series = 1; series <= catalogue::kSeries; ++series) {
        expectLinesFit(lines, catalogue::firstLineOf(row, series),
                       catalogue::textSizeOf(family, row), name);
      }
    }
  }
  const QStringList drills = dataLines("Korrekt.Txt");
  ASSERT_EQ(drills.size(), 204);
  for (int key = 1; key <= catalogue::kDrillKeys; ++key) {
    expectLinesFit(drills, catalogue::firstLineOfDrill(key), catalogue::TextSize::Large,
                   "Korrekt.Txt");
  }
}

}  // namespace
}  // namespace fd
