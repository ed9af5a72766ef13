/*
 * Shows help pages from one folder as HTML in a dialog with a contents button and a close button.
 * showTopic turns a topic number into a page name through pageName, and both it and showContents
 * go through showPage. showPage records the page, loads the file or an inline notice when the file
 * is absent, and brings the window to the front.
 */
#include "common/widgets/HelpWindow.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace fd {

HelpWindow::HelpWindow(QString helpFolder, QWidget* parent)
    : QDialog(parent), folder_(std::move(helpFolder)), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Fingerdans - Hjælp"));
  resize(640, 560);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(false);
  // Relative links and images in a page resolve against the help folder.
  browser_->setSearchPaths({folder_});
  QFont font = browser_->font();
  font.setPointSize(12);
  browser_->setFont(font);

  auto* contents = new QPushButton(QStringLiteral("&Indhold"), this);
  contents->setObjectName(QStringLiteral("BtIndhold"));
  connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
  auto* close = new QPushButton(QStringLiteral("&Luk"), this);
  close->setObjectName(QStringLiteral("BtLuk"));
  connect(close, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addLayout(buttons);
}

// Topic 12 gives "12.html"; only kStatisticsTopic has a page with its own name.
QString HelpWindow::pageName(int topic) {
  if (topic == kStatisticsTopic) {
    return QStringLiteral("statistik.html");
  }
  return QStringLiteral("%1.html").arg(topic);
}

void HelpWindow::showTopic(int topic) {
  showPage(pageName(topic));
}

void HelpWindow::showContents() {
  showPage(QStringLiteral("index.html"));
}

void HelpWindow::showPage(const QString& page) {
  page_ = page;
  // The path is a plain concatenation, so folder_ must end with a separator.
  if (QFileInfo::exists(folder_ + page)) {
    browser_->setSource(QUrl::fromLocalFile(folder_ + page));
  } else {
    browser_->setHtml(QStringLiteral("<h2>Hjælp</h2><p>Der findes ingen hjælpeside til dette "
                                     "emne (%1).</p>")
                          .arg(page.toHtmlEscaped()));
  }
  // Calling this on a window that is already open also raises and focuses it.
  show();
  raise();
  activateWindow();
}

}  // namespace fd
