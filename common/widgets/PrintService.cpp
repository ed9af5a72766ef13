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
  return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> SystemPrintService::askPdfFile(const QString& suggestedName,
                                                      QWidget* parent) {
  QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Gem som PDF"),
                                              QDir::home().filePath(suggestedName),
                                              QStringLiteral("PDF-filer (*.pdf)"));
  if (path.isEmpty()) {
    return std::nullopt;
  }
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    path += QStringLiteral(".pdf");
  }
  return path;
}

QString pdfFileName(const QString& title) {
  QString name;
  for (const QChar c : title.trimmed()) {
    name += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : QChar(u'_');
  }
  if (name.isEmpty()) {
    name = QStringLiteral("Fingerdans");
  }
  return name + QStringLiteral(".pdf");
}

}  // namespace fd
