/*
 * Status bar of seven text cells. Each cell is framed, and its text is cut off with an ellipsis
 * when it does not fit. widths() recomputes the panel widths from the current font and bar width
 * every time they are needed, and both panelRect (for painting) and statusPanelAt (for clicks) use
 * that result. The texts are held in texts_ and can only be replaced, never added or removed.
 * setPanelText repaints only when a text actually changes.
 */
#include "tutor/mainwindow/PanelBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <numeric>

namespace fd {

PanelBar::PanelBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StatusBar1"));
  // Seven entries, one per panel of PanelWidths. Panel 4 starts empty.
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
  // With QWIDGETSIZE_MAX the scale is capped at 1.45, and the needed widths are all zero, so no
  // panel shrinks. The hint is 217 + 72 + 290 + 145 + 145 + 72 + 72 = 1013 pixels wide.
  const mainwindow::PanelWidths w = mainwindow::fittedPanelWidths(QWIDGETSIZE_MAX, {});
  return {std::accumulate(w.begin(), w.end(), 0), fontMetrics().height() + 8};
}

mainwindow::PanelWidths PanelBar::widths() const {
  mainwindow::PanelWidths needed{};
  for (std::size_t i = 0; i < needed.size(); ++i) {
    // The frame's two pixels, and one more as the text's width is rounded down.
    needed[i] = fontMetrics().horizontalAdvance(texts_.value(int(i))) + 2 * kTextMargin + 3;
  }
  return mainwindow::fittedPanelWidths(width(), needed);
}

QRect PanelBar::panelRect(int panel) const {
  const mainwindow::PanelWidths w = widths();
  // panel must be between 0 and 6; x is the sum of the widths of the panels to its left.
  const int x = std::accumulate(w.begin(), w.begin() + panel, 0);
  // The cell is inset by one pixel at the top and bottom and narrowed by two pixels, which is the
  // frame allowed for in widths().
  return {x, 1, w[std::size_t(panel)] - 2, height() - 2};
}

void PanelBar::setPanelText(int panel, const QString& text) {
  // An out-of-range panel is ignored. Setting a text that is already shown causes no repaint.
  if (panel >= 0 && panel < texts_.size() && texts_[panel] != text) {
    texts_[panel] = text;
    update();
  }
}

void PanelBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < texts_.size(); ++i) {
    const QRect cell = panelRect(i);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(cell);
    p.setPen(palette().color(QPalette::WindowText));
    // The margins are removed before eliding, so a clipped text ends in "…" inside the cell
    // instead of running over its frame.
    const QRect room = cell.adjusted(kTextMargin, 0, -kTextMargin, 0);
    p.drawText(room, Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(texts_[i], Qt::ElideRight, room.width()));
  }
}

void PanelBar::mousePressEvent(QMouseEvent* event) {
  // Gives -1 when the click is to the right of the last panel.
  Q_EMIT panelClicked(mainwindow::statusPanelAt(int(event->position().x()), widths()));
}

}  // namespace fd
