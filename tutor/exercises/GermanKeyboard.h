// The German exercise is typed on a Danish keyboard as if it had the German layout.
#pragma once

#include <QChar>

namespace fd {

// æ Æ ø Ø å Å become ö Ö ä Ä ü Ü, y and z change places in both cases, "+" becomes "ß";
// every other character stays.
QChar germanKeystroke(QChar typed);

}  // namespace fd
