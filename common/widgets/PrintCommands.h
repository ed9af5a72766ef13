// The steps every print command shares: the print dialog, the printer check before each page
// job, and the PDF file as the choice beside printing.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "common/print/PrintStream.h"
#include "common/prompts/Prompter.h"
#include "common/widgets/PrintService.h"

class QWidget;

namespace fd {

inline constexpr char16_t kNoPrinterText[] = u"Ingen printer tilsluttet";
inline constexpr char16_t kNoPrinterCaption[] = u"Fejl";

enum class PrintOutcome { Cancelled, Printed, NoPrinter, Failed };

// The print dialog, then each page job in turn: when the dialog's output is a printer, a job that
// finds none installed says so and prints nothing; the jobs that find one are printed together,
// each from the top of a new page. The dialog's "print to file" needs no printer: every job is
// written to the file.
PrintOutcome printJobs(const QList<PrintStream>& jobs, PrintService& service, Prompter& prompter,
                       QWidget* parent);

// A window's picture on the printer chosen in the print dialog, scaled to the page; or in the
// file the dialog chose. A printer output with no printer installed gets the message instead.
PrintOutcome printImage(const QImage& image, PrintService& service, Prompter& prompter,
                        QWidget* parent);

// "Gem som PDF...": the file dialog, then the jobs written to the chosen file. Tells where the
// file went, or that it could not be written. False when cancelled or failed.
bool saveJobsAsPdf(const QList<PrintStream>& jobs, const QString& title, PrintService& service,
                   Prompter& prompter, QWidget* parent);

}  // namespace fd
