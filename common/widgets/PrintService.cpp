/*
 * Implements PrintService with the platform's printer list, the Qt print dialog and save dialogs
 * that open in the home folder. It also derives PDF file names from titles.
 */
#include "common/widgets/PrintService.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace fd {

bool SystemPrintService::hasPrinter() const {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool SystemPrintService::askPrintSetup(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  // The dialog edits printer in place, including a switch to file output.
  return dialog.exec() == QDialog::Accepted;
}

namespace {

// The save dialog, in the home folder at `suggestedName`; the extension added when left out.
std::optional<QString> askSaveFile(const QString& caption, const QString& suggestedName,
                                   const QString& filter, const QString& extension,
                                   QWidget* parent) {
  QString path =
      QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggestedName), filter);
  // The dialog returns an empty path when it is cancelled.
  if (path.isEmpty()) {
    return std::nullopt;
  }
  // The check ignores case, so "Liste.PDF" stays as typed while "Liste" becomes "Liste.pdf".
  if (!path.endsWith(extension, Qt::CaseInsensitive)) {
    path += extension;
  }
  return path;
}

}  // namespace

std::optional<QString> SystemPrintService::askPdfFile(const QString& suggestedName,
                                                      QWidget* parent) {
  return askSaveFile(QStringLiteral("Gem som PDF"), suggestedName,
                     QStringLiteral("PDF-filer (*.pdf)"), QStringLiteral(".pdf"), parent);
}

std::optional<QString> SystemPrintService::askCsvFile(const QString& suggestedName,
                                                      QWidget* parent) {
  return askSaveFile(QStringLiteral("Eksporter til regneark"), suggestedName,
                     QStringLiteral("Regneark (*.csv)"), QStringLiteral(".csv"), parent);
}

QString pdfFileName(const QString& title) {
  QString name;
  for (const QChar c : title.trimmed()) {
    // For example, "7/A" becomes "7_A"; letters outside ASCII pass, since isLetterOrNumber checks
    // Unicode categories.
    name += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : QChar(u'_');
  }
  // An empty or all-blank title still gives a usable name.
  if (name.isEmpty()) {
    name = QStringLiteral("Fingerdans");
  }
  return name + QStringLiteral(".pdf");
}

}  // namespace fd
