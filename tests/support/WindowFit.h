// Test helper: does a window fit a school's 1024 x 768 screen, and does every text in it fit the
// control that shows it? Also writes the window's picture when FINGERDANS_SCREENSHOT_DIR is set.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace fd::test {

// Compared with the frame geometry, so the title bar and borders count against the screen.
inline constexpr QSize kSchoolScreen{1024, 768};

// The text as a button or a label with a buddy shows it: "&" marks the mnemonic, "&&" is one "&".
inline QString shownText(QString text) {
  // "&&" is parked as \x01 so removing single "&" leaves it, e.g. "Save && &Quit" becomes "Save &
  // Quit".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  text.replace(u'\x01', u'&');
  return text;
}

// The width a multi-line text needs is that of its widest newline-separated line.
inline int widestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(u'\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

inline QString nameOf(const QWidget* widget) {
  // The class name stands in for an unnamed widget. It is prefixed with the nearest named
  // ancestor, or with the window even if unnamed, e.g. "panel/QLabel".
  QString name = widget->objectName();
  if (name.isEmpty()) {
    name = QString::fromLatin1(widget->metaObject()->className());
  }
  const QWidget* parent = widget->parentWidget();
  while (parent && parent->objectName().isEmpty() && !parent->isWindow()) {
    parent = parent->parentWidget();
  }
  return parent ? parent->objectName() + u'/' + name : name;
}

// Inside a scroll area's viewport a widget may be larger than what is shown: it scrolls.
inline bool scrolls(const QWidget* widget) {
  // Starts at the parent, so a widget placed straight in a viewport also counts as scrolling.
  for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget())) {
      if (area->viewport() == w) {
        return true;
      }
    }
  }
  return false;
}

inline void checkLabel(const QLabel* label, QStringList& problems) {
  // Mnemonics are only stripped when the label has a buddy; otherwise "&" is shown as written.
  const QString text = label->buddy() ? shownText(label->text()) : label->text();
  // Rich text, and auto text that might be rich, is skipped, since font metrics cannot measure its
  // layout.
  if (text.isEmpty() || label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
    return;
  }
  // The room left is the contents rectangle less the margin on each side.
  const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
  const QFontMetrics metrics = label->fontMetrics();
  if (label->wordWrap()) {
    // A wrapping label can always fit its width, so only the height its current width needs is
    // checked.
    if (label->heightForWidth(label->width()) > label->height()) {
      problems << QStringLiteral("%1: \"%2\" needs %3 pixels height, has %4")
                      .arg(nameOf(label), text)
                      .arg(label->heightForWidth(label->width()))
                      .arg(label->height());
    }
    return;
  }
  const int lines = int(text.count(u'\n')) + 1;
  // Height gets two pixels of slack: three lines of 15 pixels (45) pass in a room 43 pixels high.
  if (widestLine(metrics, text) > room.width() || lines * metrics.height() > room.height() + 2) {
    problems << QStringLiteral("%1: \"%2\" needs %3 x %4 pixels, has %5 x %6")
                    .arg(nameOf(label), text)
                    .arg(widestLine(metrics, text))
                    .arg(lines * metrics.height())
                    .arg(room.width())
                    .arg(room.height());
  }
}

// Buttons drawn by the style; buttons that draw their own caption fit it themselves.
inline void checkButton(const QAbstractButton* button, QStringList& problems) {
  const QString text = shownText(button->text());
  // Only the four style-drawn button classes are measured.
  if (text.isEmpty() ||
      !(qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button) ||
        qobject_cast<const QRadioButton*>(button) || qobject_cast<const QToolButton*>(button))) {
    return;
  }
  QSize needed;
  if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
    // For check and radio buttons the size hint width includes the indicator, and the height
    // needed is one text line.
    needed = button->sizeHint();
    needed.setHeight(button->fontMetrics().height());
  } else {
    const bool icon = !button->icon().isNull();
    // Text width plus 8, plus icon width and 4 when there is an icon: 60 pixels of text with a
    // 16-pixel icon needs 88.
    needed = QSize(button->fontMetrics().horizontalAdvance(text) + 8 +
                       (icon ? button->iconSize().width() + 4 : 0),
                   button->fontMetrics().height() + 2);
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
      if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
        // An icon-only tool button shows no caption, so there is nothing to fit.
        return;
      }
    }
  }
  if (needed.width() > button->width() || needed.height() > button->height()) {
    problems << QStringLiteral("%1: \"%2\" needs %3 x %4 pixels, has %5 x %6")
                    .arg(nameOf(button), text)
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(button->width())
                    .arg(button->height());
  }
}

inline void checkWidget(const QWidget* widget, QStringList& problems) {
  const QWidget* parent = widget->parentWidget();
  // Every visible control must lie wholly inside its parent, unless it sits in a scroll area's
  // viewport.
  if (parent && !scrolls(widget) && !parent->rect().contains(widget->geometry())) {
    problems << QStringLiteral("%1: lies partly outside %2 (%3,%4 %5 x %6 in %7 x %8)")
                    .arg(nameOf(widget), nameOf(parent))
                    .arg(widget->x())
                    .arg(widget->y())
                    .arg(widget->width())
                    .arg(widget->height())
                    .arg(parent->width())
                    .arg(parent->height());
  }
  // Only labels, buttons, group boxes, tab bars and combo boxes get a text check; any other widget
  // gets only the geometry check above.
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    checkLabel(label, problems);
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    checkButton(button, problems);
  } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    const int needed = group->fontMetrics().horizontalAdvance(shownText(group->title())) + 16;
    if (needed > group->width()) {
      problems << QStringLiteral("%1: title \"%2\" needs %3 pixels, has %4")
                      .arg(nameOf(group), group->title())
                      .arg(needed)
                      .arg(group->width());
    }
  } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      const int needed = tabs->fontMetrics().horizontalAdvance(shownText(tabs->tabText(i))) + 8;
      // A tab counts as cut when it is narrower than its text plus 8 or reaches past the bar's
      // edge.
      if (tabs->tabRect(i).width() < needed || !tabs->rect().contains(tabs->tabRect(i))) {
        problems << QStringLiteral("%1: tab \"%2\" is cut").arg(nameOf(tabs), tabs->tabText(i));
      }
    }
  } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
    // Only the current item's text is measured, plus 28 pixels beyond it.
    const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText()) + 28;
    if (needed > combo->width()) {
      problems << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                      .arg(nameOf(combo), combo->currentText())
                      .arg(needed)
                      .arg(combo->width());
    }
  }
}

// What does not fit, one line each: the window against the screen, each visible control against
// its parent, each text against its control. Empty when everything fits.
inline QStringList fitProblems(const QWidget* window, QSize screen = kSchoolScreen) {
  QStringList problems;
  const QSize size = window->frameGeometry().size();
  if (size.width() > screen.width() || size.height() > screen.height()) {
    problems << QStringLiteral("%1: %2 x %3 pixels is larger than the screen")
                    .arg(nameOf(window))
                    .arg(size.width())
                    .arg(size.height());
  }
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    // findChildren reaches every descendant; child windows, controls hidden in this window and
    // zero-sized ones are skipped.
    if (widget->isWindow() || !widget->isVisibleTo(window) || widget->size().isEmpty()) {
      continue;
    }
    checkWidget(widget, problems);
  }
  return problems;
}

// The window's picture in FINGERDANS_SCREENSHOT_DIR, when that names a folder.
inline void savePicture(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("FINGERDANS_SCREENSHOT_DIR");
  // Without the variable nothing is written.
  if (!folder.isEmpty()) {
    window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
  }
}

}  // namespace fd::test
