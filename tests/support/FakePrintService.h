// Test stand-in for the printers and the print and file dialogs: the print dialog "prints to
// file" into a PDF the test reads back, or picks a printer; pdftotext gives a page's text.
#pragma once

#include <QPrinter>
#include <QProcess>
#include <QString>

#include <optional>

#include "common/widgets/PrintService.h"

namespace fd::test {

class FakePrintService : public PrintService {
 public:
  bool printerInstalled = true;
  bool confirmDialog = true;
  QString printToFile;               // where a confirmed print dialog sends the pages
  bool printerChosen = false;        // the confirmed dialog's output is a printer, not the file
  std::optional<QString> pdfAnswer;  // the file dialog's answer
  int printDialogs = 0;
  QString pdfSuggestion;

  bool hasPrinter() const override { return printerInstalled; }

  bool askPrintSetup(QPrinter& printer, QWidget*) override {
    ++printDialogs;
    if (confirmDialog && !printerChosen) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(printToFile);
    }
    return confirmDialog;
  }

  std::optional<QString> askPdfFile(const QString& suggestedName, QWidget*) override {
    pdfSuggestion = suggestedName;
    return pdfAnswer;
  }

  std::optional<QString> csvAnswer;  // the spreadsheet file dialog's answer
  QString csvSuggestion;
  std::optional<QString> askCsvFile(const QString& suggestedName, QWidget*) override {
    csvSuggestion = suggestedName;
    return csvAnswer;
  }
};

// The text of a PDF file as pdftotext lays it out; empty when the tool fails.
inline QString pdfText(const QString& path, int page = 0) {
  QStringList arguments = {QStringLiteral("-layout")};
  if (page > 0) {
    arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
              << QString::number(page);
  }
  arguments << path << QStringLiteral("-");
  QProcess process;
  process.start(QStringLiteral("pdftotext"), arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace fd::test
