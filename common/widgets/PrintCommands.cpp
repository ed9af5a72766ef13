/*
 * Runs the print and PDF commands. Each one asks the PrintService for its dialog first and decides
 * whether the output needs an installed printer. It then hands the pages to the PrintRenderer
 * functions and reports any refusal or failure through the Prompter as a critical message.
 */
#include "common/widgets/PrintCommands.h"

#include <QPrinter>

#include "common/widgets/PrintRenderer.h"

namespace fd {
namespace {

const QString kErrorCaption = QStringLiteral(" Fejl ");

void noPrinter(Prompter& prompter) {
  prompter.message(QString::fromUtf16(kNoPrinterText), QString::fromUtf16(kNoPrinterCaption),
                   PromptIcon::Critical);
}

// The print dialog's "print to file" (PDF) needs no printer: a machine without one can still
// keep the pages.
bool printsToFile(const QPrinter& printer) {
  // A non-empty output file name means the pages go to a file rather than to a printer.
  return !printer.outputFileName().isEmpty();
}

void cannotWrite(Prompter& prompter, const QString& path) {
  prompter.message(QStringLiteral("Filen ") + path + QStringLiteral(" kunne ikke skrives."),
                   kErrorCaption, PromptIcon::Critical);
}

// File output names the file that could not be written; printer output gets a general message.
void printingFailed(Prompter& prompter, const QPrinter& printer) {
  if (printsToFile(printer)) {
    cannotWrite(prompter, printer.outputFileName());
    return;
  }
  prompter.message(QStringLiteral("Udskriften kunne ikke sendes til printeren."), kErrorCaption,
                   PromptIcon::Critical);
}

}  // namespace

PrintOutcome printJobs(const QList<PrintStream>& jobs, PrintService& service, Prompter& prompter,
                       QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (!service.askPrintSetup(printer, parent)) {
    return PrintOutcome::Cancelled;
  }
  const bool toFile = printsToFile(printer);
  QList<PrintStream> printable;
  for (const PrintStream& job : jobs) {
    // The printer list is checked again for each job, so without a printer the message appears
    // once per job.
    if (toFile || service.hasPrinter()) {
      printable.append(job);
    } else {
      noPrinter(prompter);
    }
  }
  if (printable.isEmpty()) {
    return PrintOutcome::NoPrinter;
  }
  // All accepted jobs go out as one document, each starting on a new page.
  if (!renderJobs(printable, printer)) {
    printingFailed(prompter, printer);
    return PrintOutcome::Failed;
  }
  return PrintOutcome::Printed;
}

PrintOutcome printImage(const QImage& image, PrintService& service, Prompter& prompter,
                        QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (!service.askPrintSetup(printer, parent)) {
    return PrintOutcome::Cancelled;
  }
  if (!printsToFile(printer) && !service.hasPrinter()) {
    noPrinter(prompter);
    return PrintOutcome::NoPrinter;
  }
  if (!renderImage(image, printer)) {
    printingFailed(prompter, printer);
    return PrintOutcome::Failed;
  }
  return PrintOutcome::Printed;
}

bool saveJobsAsPdf(const QList<PrintStream>& jobs, const QString& title, PrintService& service,
                   Prompter& prompter, QWidget* parent) {
  // The suggested name is built from the title by pdfFileName; a cancelled dialog ends the command
  // without a message.
  const std::optional<QString> path = service.askPdfFile(pdfFileName(title), parent);
  if (!path) {
    return false;
  }
  if (!renderToPdf(jobs, *path)) {
    cannotWrite(prompter, *path);
    return false;
  }
  // Confirms the full path so the user can find the file.
  prompter.message(QStringLiteral("Gemt i filen ") + *path, QString::fromLatin1(kProgramTitle),
                   PromptIcon::Information);
  return true;
}

}  // namespace fd
