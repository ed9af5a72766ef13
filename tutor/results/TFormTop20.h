// TFormTop20: the class's top-20 list of the writing exercises, read from "Top20.Dat" in the
// class's top-20 folder. Before each showing the pupil's statistics are saved, which enters the
// pupil's current points.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "common/prompts/Prompter.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace fd {

// "Øvelser - Top20 for klasse " and the class as typed at sign-in.
QString top20WindowCaption(const QString& className);

// The main window creates it for each opening and destroys it afterwards:
//   TFormTop20 form(top20Folder, className, [this] { saveIfSignedIn(); }, fallbackFont(), this);
//   form.run();
// `saveStatistics` is the main window's save without the screen mode (its hidden button
// BtOpdater); it does nothing before a pupil has signed in. A ProgramEnd it throws closes the
// window and is thrown again by run().
class TFormTop20 : public QDialog {
  Q_OBJECT

 public:
  TFormTop20(QString top20Folder, QString className, std::function<void()> saveStatistics,
             bool fallbackFont = false, QWidget* parent = nullptr);

  // exec(); throws the ProgramEnd of a failed save once the window has closed.
  void run();

  // The list box's lines as shown.
  QStringList lines() const;

  QGroupBox* GrBoxTop20;
  QListWidget* ListBoxTop20;
  QPushButton* BtOK;
  QPushButton* BitBtnOpdater;  // hidden

 public Q_SLOTS:
  void BtOKClick();
  // Saves, then reads and shows the list again.
  void BitBtnOpdaterClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void readAndShow();

  QString folder_;
  std::function<void()> saveStatistics_;
  std::optional<ProgramEnd> ending_;
};

}  // namespace fd
