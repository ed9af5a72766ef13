/*
 * Helpers that build the widgets and layouts of the main window's tabs, each parented to the given
 * widget and given a Latin-1 object name so it can be found by name. labelledClassBox and
 * radioChoice fill layouts the caller still has to place, and layOutTab installs the final
 * arrangement on a tab.
 */
#include "admin/window/WindowParts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/widgets/DialogSupport.h"

namespace fd::admin::parts {

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QComboBox* classBox(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMinimumWidth(140);
  box->setMaxVisibleItems(20);
  box->setAccessibleName(QStringLiteral("Klasse"));
  setHint(box, QStringLiteral("Vælg en klasse"));
  return box;
}

QListWidget* nameList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setMinimumWidth(260);
  list->setAccessibleName(QStringLiteral("Brugere i klassen"));
  // The line with the cursor is the marked one, also when the list is reached with Tab.
  QObject::connect(list, &QListWidget::currentRowChanged, list, [list](int row) {
    // currentRowChanged sends -1 when no line has the cursor, for example after the list is
    // cleared, and there is then no item to mark.
    if (row >= 0) {
      list->item(row)->setSelected(true);
    }
  });
  return list;
}

QGroupBox* namedGroup(QWidget* parent, const char* name, const QString& caption) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

QVBoxLayout* labelledClassBox(QWidget* parent, QComboBox* box, const QString& caption) {
  auto* column = new QVBoxLayout;
  auto* label = new QLabel(caption, parent);
  // The buddy lets the mnemonic in the caption, Alt+A for the default "Kl&asse:", move focus to
  // the box.
  label->setBuddy(box);
  column->addWidget(label);
  column->addWidget(box);
  return column;
}

void layOutTab(QWidget* tab, QLayout* side, QLayout* right, QPushButton* luk, QWidget* bottomLeft) {
  auto* body = new QHBoxLayout;
  body->addLayout(side);
  body->addSpacing(16);
  // The side column keeps its natural width, while `right` gets stretch 1 and takes all the extra
  // width.
  body->addLayout(right, 1);
  auto* bottom = new QHBoxLayout;
  if (bottomLeft) {
    bottom->addWidget(bottomLeft);
  }
  // The stretch pushes luk to the right edge, after bottomLeft when one is given.
  bottom->addStretch();
  bottom->addWidget(luk);
  auto* layout = new QVBoxLayout(tab);
  layout->addLayout(body, 1);
  layout->addLayout(bottom);
}

QButtonGroup* radioChoice(QGroupBox* group, const QStringList& items, int checked,
                          QBoxLayout* layout) {
  auto* buttons = new QButtonGroup(group);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items.at(i), group);
    // Each id equals the item's index, so checkedId() gives the chosen item; in a group named g
    // the third button is named g_2.
    button->setObjectName(group->objectName() + QStringLiteral("_%1").arg(i));
    buttons->addButton(button, i);
    layout->addWidget(button);
  }
  // `checked` must be one of these ids, 0 to items.size() - 1.
  buttons->button(checked)->setChecked(true);
  return buttons;
}

}  // namespace fd::admin::parts
