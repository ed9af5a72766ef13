// Names and captions that several rooms of the game share.
#pragma once

#include <QString>

namespace fd::game {

// The program's name: caption of the messages that have none of their own, and the
// identifier the top-20 viewer gets.
inline QString gameTitle() {
  return QStringLiteral("Bogstavregn");
}

inline constexpr char kGameVersion[] = "Version 1.1.0.4";

// Caption of the messages after which the game ends at start.
inline constexpr char kAbortTitle[] = " Programmet afbrydes ";

}  // namespace fd::game
