// StatusBar1: seven panels of fixed widths; a click tells which panel was hit.
#pragma once

#include <QStringList>
#include <QWidget>

namespace fd {

class PanelBar : public QWidget {
  Q_OBJECT

 public:
  explicit PanelBar(QWidget* parent = nullptr);

  void setPanelText(int panel, const QString& text);
  QString panelText(int panel) const { return texts_.value(panel); }

  QSize sizeHint() const override;

 Q_SIGNALS:
  // -1 when the click was to the right of all panels.
  void panelClicked(int panel);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QStringList texts_;
};

}  // namespace fd
