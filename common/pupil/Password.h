// The pupil's password as the settings file keeps it: character i (from 1) raised by i, mod 256.
#pragma once

#include <QByteArray>
#include <QString>

namespace fd {

inline constexpr int kPasswordMaxLength = 10;

QByteArray scramblePassword(const QString& password);
QString descramblePassword(const QByteArray& scrambled);

}  // namespace fd
