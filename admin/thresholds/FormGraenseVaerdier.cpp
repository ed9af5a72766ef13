/*
 * Shows the settings file's lines in a read-only, non-wrapping view beside the main window, and
 * prints them or saves them as a PDF. showValues reads the file through ThresholdsFile on each
 * call and keeps the shown lines in lines_. Both print commands use lines_, so the output matches
 * the view rather than a fresh read. OK only hides the window, so the same dialog object is shown
 * again on the next call.
 */
#include "admin/thresholds/FormGraenseVaerdier.h"

#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/AdminTexts.h"
#include "admin/thresholds/ThresholdListPrint.h"
#include "common/fs/PathRules.h"
#include "common/print/ResultPages.h"
#include "common/prompts/Prompter.h"
#include "common/widgets/DialogSupport.h"
#include "common/widgets/PrintCommands.h"

namespace fd::admin {
namespace {

constexpr int kHelpContext = 928;

}  // namespace

FormGraenseVaerdier::FormGraenseVaerdier(QString programFolder, Prompter& prompter,
                                         PrintService& printing, QWidget* parent)
    : QDialog(parent),
      programFolder_(withTrailingSeparator(programFolder)),
      file_(std::move(programFolder)),
      prompter_(prompter),
      printing_(printing) {
  setObjectName(QStringLiteral("FormGraenseVaerdier"));
  setWindowTitle(QStringLiteral("Grænseværdier"));
  setHint(this, QStringLiteral("Se klassernes grænseværdier"));
  setHelpContext(this, kHelpContext);

  LbOverskrift = new QLabel(QStringLiteral("Indhold af filen TastoTools.ini"), this);
  LbOverskrift->setObjectName(QStringLiteral("LbOverskrift"));
  QFont heading = LbOverskrift->font();
  heading.setBold(true);
  // The heading is bold and two points above the default size.
  heading.setPointSize(heading.pointSize() + 2);
  LbOverskrift->setFont(heading);

  MemoGraensevaerdier = new QPlainTextEdit(this);
  MemoGraensevaerdier->setObjectName(QStringLiteral("MemoGraensevaerdier"));
  MemoGraensevaerdier->setReadOnly(true);
  // The lines as they are in the file: no wrapping, so a long line scrolls.
  MemoGraensevaerdier->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoGraensevaerdier->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Screen readers announce the view with the heading's text.
  MemoGraensevaerdier->setAccessibleName(LbOverskrift->text());
  LbOverskrift->setBuddy(MemoGraensevaerdier);

  BitBtnOK = roomyButton(this, "BitBtnOK", QStringLiteral("&OK"), QStringLiteral("Luk vinduet"));
  BitBtnUdskrift = roomyButton(this, "BitBtnUdskrift", QStringLiteral("&Udskriv"),
                               QStringLiteral("Udskriv grænseværdierne på printer"));
  BitBtnGemPdf = roomyButton(this, "BitBtnGemPdf", QStringLiteral("&Gem som PDF..."),
                             QStringLiteral("Gem grænseværdierne som en PDF-fil"));
  BitBtnGemPdf->setAccessibleName(QStringLiteral("Gem som PDF"));
  connect(BitBtnOK, &QPushButton::clicked, this, &FormGraenseVaerdier::BitBtnOKClick);
  connect(BitBtnUdskrift, &QPushButton::clicked, this, &FormGraenseVaerdier::BitBtnUdskriftClick);
  connect(BitBtnGemPdf, &QPushButton::clicked, this, &FormGraenseVaerdier::BitBtnGemPdfClick);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtnUdskrift);
  buttons->addWidget(BitBtnGemPdf);
  buttons->addStretch(1);
  buttons->addWidget(BitBtnOK);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LbOverskrift);
  layout->addWidget(MemoGraensevaerdier, 1);
  layout->addLayout(buttons);
  resize(640, 480);
}

void FormGraenseVaerdier::showValues() {
  // With no file there is only an information message: the window is not shown and lines_ keeps
  // whatever it held.
  if (!file_.exists()) {
    prompter_.message(QStringLiteral("Filen ") + QDir::toNativeSeparators(programFolder_) +
                          QStringLiteral("TastoTools.Ini") + QStringLiteral(" findes ikke"),
                      QString::fromUtf16(kAdminTitle), PromptIcon::Information);
    return;
  }
  const std::optional<QStringList> lines = file_.lines();
  // A file that exists but cannot be read gets a critical message, and the window stays as it was.
  if (!lines) {
    prompter_.message(
        QStringLiteral("Filen %1 kan ikke læses.").arg(QDir::toNativeSeparators(file_.path())),
        QString::fromUtf16(kErrorCaption), PromptIcon::Critical);
    return;
  }
  lines_ = *lines;
  MemoGraensevaerdier->setPlainText(lines_.join(u'\n'));
  // show() keeps the window modeless; raise and activateWindow bring an already open window to the
  // front.
  show();
  raise();
  activateWindow();
  // Focus goes to OK, so Enter or Space closes the window at once.
  BitBtnOK->setFocus(Qt::OtherFocusReason);
}

void FormGraenseVaerdier::BitBtnOKClick() {
  // Hidden, not closed or deleted, so the object and its widgets survive for the next showValues.
  hide();
}

void FormGraenseVaerdier::BitBtnUdskriftClick() {
  // The date is taken when the button is clicked, not when the file was read.
  printJobs({thresholdListPrint(lines_, tutorDateText(QDateTime::currentDateTime()))}, printing_,
            prompter_, this);
}

void FormGraenseVaerdier::BitBtnGemPdfClick() {
  // The same print job as printing, with the window title passed along for the PDF.
  saveJobsAsPdf({thresholdListPrint(lines_, tutorDateText(QDateTime::currentDateTime()))},
                windowTitle(), printing_, prompter_, this);
}

}  // namespace fd::admin
