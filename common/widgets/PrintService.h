// How the programs reach the printers and the file system for printing: whether a printer is
// installed, the print dialog and the choice of a PDF file. Tests put a stand-in in its place.
#pragma once

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

namespace fd {

class PrintService {
 public:
  virtual ~PrintService() = default;

  // True when the system lists at least one printer.
  virtual bool hasPrinter() const = 0;
  // The print dialog on `printer`; true when the user confirms it. The dialog may also turn the
  // printer into a file ("print to file").
  virtual bool askPrintSetup(QPrinter& printer, QWidget* parent) = 0;
  // The save dialog for a PDF file, starting at `suggestedName`; std::nullopt when cancelled.
  virtual std::optional<QString> askPdfFile(const QString& suggestedName, QWidget* parent) = 0;
  // The same for a spreadsheet file (".csv").
  virtual std::optional<QString> askCsvFile(const QString& suggestedName, QWidget* parent) = 0;
};

// The printers the system lists, the platform's print dialog and file dialog.
class SystemPrintService : public PrintService {
 public:
  bool hasPrinter() const override;
  bool askPrintSetup(QPrinter& printer, QWidget* parent) override;
  std::optional<QString> askPdfFile(const QString& suggestedName, QWidget* parent) override;
  std::optional<QString> askCsvFile(const QString& suggestedName, QWidget* parent) override;
};

// A file name for a PDF of `title`: characters that are not letters, digits, spaces, "-" or "_"
// become "_", so a name such as "7/A" cannot point into another folder; ".pdf" is added.
QString pdfFileName(const QString& title);

}  // namespace fd
