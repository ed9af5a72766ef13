// Texts the administration tool uses in more than one room.
#pragma once

namespace fd::admin {

// The application title: the caption of messages that have none of their own.
inline constexpr char16_t kAdminTitle[] = u"Administrator Tools";
inline constexpr char16_t kErrorCaption[] = u" Fejl ";
inline constexpr char16_t kEndCaption[] = u" Programmet afsluttes  ";

}  // namespace fd::admin
