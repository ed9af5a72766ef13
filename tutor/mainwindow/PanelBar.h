// StatusBar1: seven panels in the proportions of the design, each wide enough for its text; a
// click tells which panel was hit.
#pragma once

#include <QStringList>
#include <QWidget>

#include "tutor/mainwindow/MainWindowRules.h"

namespace fd {

class PanelBar : public QWidget {
  Q_OBJECT

 public:
  explicit PanelBar(QWidget* parent = nullptr);

  void setPanelText(int panel, const QString& text);
  QString panelText(int panel) const { return texts_.value(panel); }
  // Where a panel is drawn; its text is written inside with kTextMargin on either side.
  QRect panelRect(int panel) const;
  static constexpr int kTextMargin = 5;

  QSize sizeHint() const override;

 Q_SIGNALS:
  // -1 when the click was to the right of all panels.
  void panelClicked(int panel);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Each panel as wide as the design asks, and wide enough for its text.
  mainwindow::PanelWidths widths() const;

  QStringList texts_;
};

}  // namespace fd
