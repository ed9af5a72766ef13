// The help viewer: one HTML page per topic number in a folder of the program folder.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace fd {

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  // `helpFolder` ends with a separator and holds "index.html" and "<topic>.html".
  HelpWindow(QString helpFolder, QWidget* parent = nullptr);

  // The page of the topic; a missing page says so in the window.
  void showTopic(int topic);
  void showContents();

  QString currentPage() const { return page_; }
  static QString pageName(int topic);

 private:
  void showPage(const QString& page);

  QString folder_;
  QString page_;
  QTextBrowser* browser_;
};

}  // namespace fd
