// Pictures drawn by the program itself: the Fingerdans emblem and the tool bar icons.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

namespace fd {

enum class ToolIcon { Stop, Top20, Internet, ErrorTypes, Game, Lane, Exam, Print, Help };
inline constexpr std::array kToolIcons{ToolIcon::Stop,       ToolIcon::Top20, ToolIcon::Internet,
                                       ToolIcon::ErrorTypes, ToolIcon::Game,  ToolIcon::Lane,
                                       ToolIcon::Exam,       ToolIcon::Print, ToolIcon::Help};

QIcon toolIcon(ToolIcon kind);

// The pictures drawn at build time (tools/artwork), in the resources under ":/artwork/" as raw
// pixels (32-bit premultiplied ARGB, uncompressed), so a start neither decodes nor copies them:
// "tool-<name>.argb" per tool icon and "emblem.argb".
inline constexpr int kToolIconSize = 64;
inline constexpr QSize kEmblemSize(400, 250);
QString toolIconName(ToolIcon kind);
QString toolIconResource(ToolIcon kind);
inline constexpr char kEmblemResource[] = ":/artwork/emblem.argb";
// The raw bytes of `image` as stored, and the picture of a stored resource (null when the
// resource is missing, compressed or not of `size`).
QByteArray rawArtwork(const QImage& image);
QImage builtArtwork(const QString& resource, const QSize& size);
// A picture whose size is only known when it is drawn (the whole splash window, whose text
// follows the font) keeps its width and height in front of the pixels, as two 32-bit
// little-endian numbers: "splash.argb".
inline constexpr char kSplashResource[] = ":/artwork/splash.argb";
QByteArray rawPicture(const QImage& image);
QImage builtPicture(const QString& resource);

// A keyboard with coloured finger keys and the program's name, `size` pixels.
QPixmap emblem(const QSize& size);

}  // namespace fd
