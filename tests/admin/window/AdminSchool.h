// A school for the main window's tests: an installed program folder and two storage roots.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>

#include "admin/window/FormAdministrator.h"
#include "common/config/IniFile.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "tests/support/FakePrintService.h"

namespace fd::admin::test {

using fd::test::FakePrintService;

// An installed program folder (templates, no TastoTools.ini yet) and two storage roots with
// the classes 6A (two pupils, one without a settings file) and 7B (empty).
struct School {
  QTemporaryDir dir;
  AdminStart start;
  ScriptedPrompter prompter;
  FakePrintService printing;

  School() {
    start.programFolder = dir.path() + QStringLiteral("/Tasto/");
    start.examSettings = parseExamSettings(IniFile());
    start.roots = {dir.path() + QStringLiteral("/Stat/"), dir.path() + QStringLiteral("/High/")};
    QDir().mkpath(start.programFolder);
    const QDir built(QStringLiteral(FINGERDANS_PROGRAM_DIR));
    for (const QString& name : built.entryList({QStringLiteral("*.tom")}, QDir::Files)) {
      QFile::copy(built.filePath(name), start.programFolder + name);
    }
    // Each class with its six high-score lists, made from the templates.
    for (const char* cls : {"6A", "7B"}) {
      QDir().mkpath(start.roots.statisticsFolder + QString::fromLatin1(cls));
      const QString lists = start.roots.top20Folder + QString::fromLatin1(cls) + u'/';
      QDir().mkpath(lists);
      for (const QString& name : built.entryList({QStringLiteral("*.tom")}, QDir::Files)) {
        QFile::copy(built.filePath(name),
                    lists + QFileInfo(name).completeBaseName() + QStringLiteral(".dat"));
      }
    }
    addPupil(QStringLiteral("Ole"), "sol");
    addPupil(QStringLiteral("Bo"), nullptr);
  }
  QString classFolder(const QString& cls) const {
    return start.roots.statisticsFolder + cls + u'/';
  }
  void addPupil(const QString& name, const char* password) {
    const PupilFiles files(classFolder(QStringLiteral("6A")), name, QStringLiteral("6A"));
    createPupilFiles(files, formatClassDefaultSettings(QString::fromUtf8(password), {}));
    if (!password) {
      QFile::remove(files.path(PupilFile::Settings));
    }
  }
  std::unique_ptr<FormAdministrator> window() {
    auto w = std::make_unique<FormAdministrator>(start, prompter, printing);
    w->show();
    return w;
  }
};

// Chooses a class in a class list as the user does.
inline void choose(QComboBox* box, const QString& cls) {
  const int index = box->findText(cls);
  ASSERT_GE(index, 0) << cls.toStdString();
  box->setCurrentIndex(index);
  Q_EMIT box->activated(index);
}

inline QStringList itemsOf(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) {
    items.append(list->item(i)->text());
  }
  return items;
}

}  // namespace fd::admin::test
