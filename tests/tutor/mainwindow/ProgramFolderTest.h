// Test fixture: a program folder with the three exercise text files the main window needs; every
// exercise line is "fj dk 1" .. "fj dk 5".
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/prompts/ScriptedPrompter.h"
#include "common/text/TextLines.h"

namespace fd::test {

class ProgramFolderTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';
  ScriptedPrompter prompter;

  void SetUp() override {
    QStringList lines;
    for (int block = 0; block < 80; ++block) {
      lines << QStringLiteral("Blok %1").arg(block);
      for (int i = 1; i <= 5; ++i) {
        lines << QStringLiteral("fj dk %1").arg(i);
      }
    }
    for (const char* name : {"OevelseA.Txt", "OevelseB.Txt", "Korrekt.Txt"}) {
      QFile f(folder + QString::fromLatin1(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(joinLines(encodeLines(lines)));
    }
  }
};

}  // namespace fd::test
