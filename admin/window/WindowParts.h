// The pieces the tabs of the main window are built from: named labels, class lists and name
// lists, captioned groups, and the row with "&Luk".
#pragma once

#include <QString>
#include <QStringList>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace fd::admin::parts {

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = QString());
QComboBox* classBox(QWidget* parent, const char* name);
// A list of pupils' names; the line with the cursor is always the marked one.
QListWidget* nameList(QWidget* parent, const char* name);
QGroupBox* namedGroup(QWidget* parent, const char* name, const QString& caption);
// The class list with its label above it.
QVBoxLayout* labelledClassBox(QWidget* parent, QComboBox* box,
                              const QString& caption = QStringLiteral("Kl&asse:"));
// The items of a choice as radio buttons "<group>_<i>" in `layout`, numbered from 0; `checked`
// marked.
QButtonGroup* radioChoice(QGroupBox* group, const QStringList& items, int checked,
                          QBoxLayout* layout);
// A tab: the class list column `side` at the left, `right` taking the rest, and below them
// `bottomLeft` (if any) and "&Luk" at the right.
void layOutTab(QWidget* tab, QLayout* side, QLayout* right, QPushButton* luk,
               QWidget* bottomLeft = nullptr);

}  // namespace fd::admin::parts
