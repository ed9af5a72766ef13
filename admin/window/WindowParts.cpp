#include "admin/window/WindowParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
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
  label->setBuddy(box);
  column->addWidget(label);
  column->addWidget(box);
  return column;
}

QLabel* laterNote(QWidget* parent, const QString& what) {
  auto* note = new QLabel(what + QStringLiteral(" kommer i en senere version af Administrator "
                                                "Tools. Her kan du se klasserne og deres brugere."),
                          parent);
  note->setObjectName(QStringLiteral("LbSenereVersion"));
  note->setWordWrap(true);
  note->setMinimumWidth(300);
  return note;
}

QHBoxLayout* bottomRow(QPushButton* luk, QWidget* left) {
  auto* row = new QHBoxLayout;
  if (left) {
    row->addWidget(left);
  }
  row->addStretch();
  row->addWidget(luk);
  return row;
}

}  // namespace fd::admin::parts
