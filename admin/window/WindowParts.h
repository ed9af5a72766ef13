// The pieces the tabs of the main window are built from: named labels, class lists and name
// lists, captioned groups, the note of a tab whose work comes later, and the row with "&Luk".
#pragma once

#include <QString>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace fd::admin::parts {

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = QString());
QComboBox* classBox(QWidget* parent, const char* name);
QListWidget* nameList(QWidget* parent, const char* name);
QGroupBox* namedGroup(QWidget* parent, const char* name, const QString& caption);
// The class list with its label above it.
QVBoxLayout* labelledClassBox(QWidget* parent, QComboBox* box,
                              const QString& caption = QStringLiteral("Kl&asse:"));
// A tab whose commands come with a later version says so instead of offering buttons.
QLabel* laterNote(QWidget* parent, const QString& what);
// The bottom row of every tab: whatever `left` holds, then "&Luk" at the right.
QHBoxLayout* bottomRow(QPushButton* luk, QWidget* left = nullptr);

}  // namespace fd::admin::parts
