// Pictures drawn by the program itself: the Fingerdans emblem and the tool bar icons.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>

namespace fd {

enum class ToolIcon { Stop, Top20, Internet, ErrorTypes, Game, Lane, Exam, Print, Help };
inline constexpr std::array kToolIcons{ToolIcon::Stop,       ToolIcon::Top20, ToolIcon::Internet,
                                       ToolIcon::ErrorTypes, ToolIcon::Game,  ToolIcon::Lane,
                                       ToolIcon::Exam,       ToolIcon::Print, ToolIcon::Help};

QIcon toolIcon(ToolIcon kind);

// The pictures drawn at build time (tools/artwork), in the resources under ":/artwork/":
// "tool-<name>.png" per tool icon (64 pixels) and "emblem-400x250.png".
QString toolIconName(ToolIcon kind);
QString toolIconResource(ToolIcon kind);
inline constexpr char kEmblemResource[] = ":/artwork/emblem-400x250.png";

// A keyboard with coloured finger keys and the program's name, `size` pixels.
QPixmap emblem(const QSize& size);

}  // namespace fd
