// The help viewer: one HTML page per topic number in a folder of the program folder.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace fd {

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  // `helpFolder` ends with a separator and holds "index.html" and "<topic>.html" (the statistics
  // topic's page excepted).
  HelpWindow(QString helpFolder, QWidget* parent = nullptr);

  // The page of the topic; a missing page says so in the window.
  void showTopic(int topic);
  void showContents();

  QString currentPage() const { return page_; }
  static QString pageName(int topic);

  // The topic of the tutor's statistics windows. Their page, on the pupil's statistics, is also
  // read from the contents and goes by its name "statistik.html" rather than by this number.
  static constexpr int kStatisticsTopic = 300;

 private:
  void showPage(const QString& page);

  QString folder_;
  QString page_;
  QTextBrowser* browser_;
};

}  // namespace fd
