// DrillTab: the page of the "Korrektionsøvelser" tab (`TabSheet3`). A keyboard picture whose keys
// start drills, the button `BitBtnStatistik`, and key presses on that button that pick a drill.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "tutor/keyboard/KeyPicture.h"

namespace fd {

class DrillTab : public QWidget {
  Q_OBJECT

 public:
  // The object name is "TabSheet3": the main window can add the page to `PgCoOevelse` as it is.
  explicit DrillTab(QWidget* parent = nullptr);

  // Named controls.
  QLabel* LbTastValg;            // "Tryk på den tast du vil have øvelser i"
  KeyPicture* Panel1;            // keys `zColorBtn...` in the keyboard's places and colours
  QPushButton* BitBtnStatistik;  // hint "Vis resultater"

  // `TabSheet3` entered: `BitBtnStatistik` takes the focus, so the next key press picks a drill.
  void focusStatistics();

 public Q_SLOTS:
  void BitBtnStatistikClick();

 Q_SIGNALS:
  // Drill key 1..34 chosen (a click on a drill key or a key press); the main window starts it
  // (DrillTabRules::start) and moves to the typing tab.
  void drillChosen(int drillKey);
  // `BitBtnStatistik` clicked: open the statistics of the correction drills.
  void statisticsRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace fd
