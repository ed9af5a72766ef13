// Small helpers the programs' dialogs share: key handling without subclassing a control,
// hints that also serve screen readers, a text size children read easily, and upper-case entry.
#pragma once

#include <QString>
#include <QValidator>

#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fd {

// Swallows the key (Return and Enter count as one) on `target` and calls `action` instead.
void onKey(QWidget* target, int key, std::function<void()> action);

// Sets the hint: tool tip and accessible description. An empty `accessibleName` keeps the
// caption-derived name.
void setHint(QWidget* widget, const QString& hint, const QString& accessibleName = QString());

// A larger base font for the whole dialog, so a ten-year-old reads it without effort.
void useReadableFont(QWidget* dialog, int pointSize = 12);

// A larger font for a field a pupil types into or reads from.
void useFieldFont(QWidget* field, int pointSize = 15);

// A password field: every character shown as "*", at most `maxLength` characters.
void makePasswordField(QLineEdit* field, int maxLength);

// Buttons a child hits without aiming: a comfortable height and width.
void makeRoomyButton(QPushButton* button);
// A named, roomy button with its hint.
QPushButton* roomyButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& hint);

// A message dialog: the text on top, `gap` pixels, and the OK button at the right.
void layOutMessage(QDialog* dialog, QLabel* text, QPushButton* ok, int gap);

// The help topic F1 opens for this window and its controls ("helpTopic" property).
void setHelpContext(QWidget* widget, int topic);
// The topic of the nearest of `object` and its parents that has one, else `fallback`.
int helpContextOf(const QObject* object, int fallback);

// Turns whatever is typed or pasted into upper case.
class UpperCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace fd
