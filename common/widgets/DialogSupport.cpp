/*
 * Gathers dialog helpers that change existing widgets instead of subclassing them. onKey hangs a
 * key-filter object on a widget, setHint and the font helpers set properties, and the button and
 * layout helpers build or arrange widgets that Qt then owns through their parents. Help topics are
 * stored as a dynamic property and looked up by walking up the object tree.
 */
#include "common/widgets/DialogSupport.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace fd {
namespace {

// Parented to the watched widget, so the filter is deleted together with it.
class KeyAction : public QObject {
 public:
  KeyAction(QObject* parent, int key, std::function<void()> action)
      : QObject(parent), key_(key), action_(std::move(action)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // ShortcutOverride arrives before KeyPress; accepting it stops the key from firing a shortcut
    // or default button, and returning false for it lets the KeyPress follow, which this filter
    // then swallows after running the action.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
      auto* keyEvent = static_cast<QKeyEvent*>(event);
      if (matches(keyEvent->key())) {
        if (event->type() == QEvent::KeyPress) {
          action_();
        }
        // Claiming the shortcut keeps a dialog's default button from taking the key.
        event->accept();
        return event->type() == QEvent::KeyPress;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // With key_ set to Return or Enter, either key matches; any other key must match exactly.
  bool matches(int key) const {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool wantEnter = key_ == Qt::Key_Return || key_ == Qt::Key_Enter;
    return wantEnter ? enter : key == key_;
  }

  int key_;
  std::function<void()> action_;
};

}  // namespace

void onKey(QWidget* target, int key, std::function<void()> action) {
  // Each call adds another filter, and Qt consults the most recently installed filter first.
  target->installEventFilter(new KeyAction(target, key, std::move(action)));
}

void setHint(QWidget* widget, const QString& hint, const QString& accessibleName) {
  widget->setToolTip(hint);
  widget->setAccessibleDescription(hint);
  if (!accessibleName.isEmpty()) {
    widget->setAccessibleName(accessibleName);
  }
}

void useReadableFont(QWidget* dialog, int pointSize) {
  // Only the point size changes; the family and weight stay, and children that have no font of
  // their own inherit the new size.
  QFont font = dialog->font();
  font.setPointSize(pointSize);
  dialog->setFont(font);
}

void useFieldFont(QWidget* field, int pointSize) {
  QFont font = field->font();
  font.setPointSize(pointSize);
  field->setFont(font);
}

void makePasswordField(QLineEdit* field, int maxLength) {
  field->setEchoMode(QLineEdit::Password);
  field->setMaxLength(maxLength);
  field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  useFieldFont(field);
  // Measured after useFieldFont so the width matches the larger font; for example, maxLength 8
  // gives room for twelve 'W' characters.
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(maxLength + 4, u'W')));
}

void makeRoomyButton(QPushButton* button) {
  button->setMinimumSize(100, 36);
}

QPushButton* roomyButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  makeRoomyButton(button);
  setHint(button, hint);
  return button;
}

void layOutMessage(QDialog* dialog, QLabel* text, QPushButton* ok, int gap) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  // Installing the layout on the dialog makes the dialog own it and both buttons, so this can be
  // done once per dialog.
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->addWidget(text);
  layout->addSpacing(gap);
  layout->addLayout(buttons);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
}

void setHelpContext(QWidget* widget, int topic) {
  widget->setProperty("helpTopic", topic);
}

int helpContextOf(const QObject* object, int fallback) {
  // The nearest object with a valid property wins, even when its topic is 0, so a control's topic
  // overrides its window's.
  for (const QObject* o = object; o; o = o->parent()) {
    const QVariant topic = o->property("helpTopic");
    if (topic.isValid()) {
      return topic.toInt();
    }
  }
  return fallback;
}

QValidator::State UpperCaseValidator::validate(QString& input, int& /*pos*/) const {
  // The text is never rejected; every edit is simply replaced by its upper-case form.
  input = input.toUpper();
  return Acceptable;
}

}  // namespace fd
