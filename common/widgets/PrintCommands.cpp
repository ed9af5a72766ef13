#include "common/widgets/PrintCommands.h"

#include <QPrinter>

#include <functional>

#include "common/widgets/PrintRenderer.h"

namespace fd {
namespace {

const QString kErrorCaption = QStringLiteral(" Fejl ");

void noPrinter(Prompter& prompter) {
  prompter.message(QString::fromUtf16(kNoPrinterText), QString::fromUtf16(kNoPrinterCaption),
                   PromptIcon::Critical);
}

void printingFailed(Prompter& prompter) {
  prompter.message(QStringLiteral("Udskriften kunne ikke sendes til printeren."), kErrorCaption,
                   PromptIcon::Critical);
}

bool saveAsPdf(const QString& title, PrintService& service, Prompter& prompter, QWidget* parent,
               const std::function<bool(const QString&)>& write) {
  const std::optional<QString> path = service.askPdfFile(pdfFileName(title), parent);
  if (!path) {
    return false;
  }
  if (!write(*path)) {
    prompter.message(QStringLiteral("Filen ") + *path + QStringLiteral(" kunne ikke skrives."),
                     kErrorCaption, PromptIcon::Critical);
    return false;
  }
  prompter.message(QStringLiteral("Gemt i filen ") + *path, QString::fromLatin1(kProgramTitle),
                   PromptIcon::Information);
  return true;
}

}  // namespace

PrintOutcome printJobs(const QList<PrintStream>& jobs, PrintService& service, Prompter& prompter,
                       QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (!service.askPrintSetup(printer, parent)) {
    return PrintOutcome::Cancelled;
  }
  QList<PrintStream> printable;
  for (const PrintStream& job : jobs) {
    if (service.hasPrinter()) {
      printable.append(job);
    } else {
      noPrinter(prompter);
    }
  }
  if (printable.isEmpty()) {
    return PrintOutcome::NoPrinter;
  }
  if (!renderJobs(printable, printer)) {
    printingFailed(prompter);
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
  if (!renderImage(image, printer)) {
    printingFailed(prompter);
    return PrintOutcome::Failed;
  }
  return PrintOutcome::Printed;
}

bool saveJobsAsPdf(const QList<PrintStream>& jobs, const QString& title, PrintService& service,
                   Prompter& prompter, QWidget* parent) {
  return saveAsPdf(title, service, prompter, parent,
                   [&jobs](const QString& path) { return renderToPdf(jobs, path); });
}

bool saveImageAsPdf(const QImage& image, const QString& title, PrintService& service,
                    Prompter& prompter, QWidget* parent) {
  return saveAsPdf(title, service, prompter, parent,
                   [&image](const QString& path) { return renderImageToPdf(image, path); });
}

}  // namespace fd
