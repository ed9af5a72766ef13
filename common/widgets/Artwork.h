// Pictures drawn by the program itself: the Fingerdans emblem and the tool bar icons.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace fd {

enum class ToolIcon { Stop, Top20, Internet, ErrorTypes, Game, Lane, Exam, Print, Help };

QIcon toolIcon(ToolIcon kind);

// A keyboard with coloured finger keys and the program's name, `size` pixels.
QPixmap emblem(const QSize& size);

}  // namespace fd
