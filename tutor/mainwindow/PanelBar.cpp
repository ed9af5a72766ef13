#include "tutor/mainwindow/PanelBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "tutor/mainwindow/MainWindowRules.h"

namespace fd {
namespace {

// The panel widths are kept in the units of the design; on screen they are drawn wider so the
// texts of today's fonts fit, and a click is measured back in the same units.
constexpr double kScale = 1.45;

}  // namespace

PanelBar::PanelBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StatusBar1"));
  texts_ = {QStringLiteral("Øvelse"),
            QStringLiteral("Nummer"),
            QStringLiteral("Bruger"),
            QStringLiteral("Klasse"),
            QString(),
            QStringLiteral("Caps"),
            QStringLiteral("F1 = Hjælp")};
  setAccessibleName(QStringLiteral("Statuslinje"));
  setMinimumHeight(22);
}

QSize PanelBar::sizeHint() const {
  return {int(700 * kScale), fontMetrics().height() + 8};
}

void PanelBar::setPanelText(int panel, const QString& text) {
  if (panel >= 0 && panel < texts_.size() && texts_[panel] != text) {
    texts_[panel] = text;
    update();
  }
}

void PanelBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  int x = 0;
  for (int i = 0; i < texts_.size(); ++i) {
    const int width = int(mainwindow::kPanelWidths[i] * kScale);
    const QRect cell(x, 1, width - 2, height() - 2);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(cell);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(cell.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(texts_[i], Qt::ElideRight, cell.width() - 6));
    x += width;
  }
}

void PanelBar::mousePressEvent(QMouseEvent* event) {
  Q_EMIT panelClicked(mainwindow::statusPanelAt(int(event->position().x() / kScale)));
}

}  // namespace fd
