// KeyPicture: a set of on-screen keys (the keyboard or the numeric pad) as coloured key buttons,
// scaled to the widget's size so the keys stay in proportion and their captions grow with them.
#pragma once

#include <QHash>
#include <QSizeF>
#include <QWidget>

#include <vector>

#include "common/widgets/ColouredKeyButton.h"
#include "tutor/keyboard/KeyboardLayout.h"
#include "tutor/keyboard/KeyboardModel.h"

namespace fd {

class KeyPicture : public QWidget {
  Q_OBJECT

 public:
  // Key buttons get the keys' control names (`zBt...`, `zNumBtn...`), or with `drillNames` the
  // names of the drill tab's picture (`zColorBtn...`).
  KeyPicture(const std::vector<KeyDef>& keys, QSizeF units, bool drillNames,
             QWidget* parent = nullptr);

  // The button of key `keyName` (always the keyboard's name, `zBt...`), or nullptr.
  ColouredKeyButton* button(const QString& keyName) const;
  const std::vector<KeyDef>& keys() const { return keys_; }
  void applyLook(const QString& keyName, const KeyLook& look);

  // The size of one key unit in pixels and the keys' rectangle at the current size.
  double unit() const;
  QRect keysRect() const;
  // The unit that fits `size`, and the picture's size (keys and frame) for a unit.
  double unitFor(const QSize& size) const;
  QSize sizeForUnit(double unit) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void placeKeys();
  void applyCaptionSize(ColouredKeyButton* button, int pointSize) const;

  std::vector<KeyDef> keys_;
  QSizeF units_;
  QHash<QString, ColouredKeyButton*> buttons_;
  QHash<QString, int> pointSizes_;
  double unit_ = 0.0;  // as last laid out; captions are sized by it
};

}  // namespace fd
