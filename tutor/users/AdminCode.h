// The administrator's access code: a setting, not a constant in the program. TastoTools.ini in
// the program folder keeps its SHA-256 hash under [Adgang] Kode; without it the school's
// default code applies. The administration tool reads the same entry.
#pragma once

#include <QString>

namespace fd {

inline constexpr char kDefaultAdminCode[] = "TASTEBORDSKUNST";
inline constexpr char kAdminSettingsFile[] = "TastoTools.ini";

// Lower-case hex of the SHA-256 of the code's upper-case form in UTF-8.
QString adminCodeHash(const QString& code);

// The hash kept in TastoTools.ini, or that of the default code when the file or key is missing.
QString storedAdminCodeHash(const QString& programFolder);

// The entry is accepted in any letter case.
bool acceptsAdminCode(const QString& entry, const QString& programFolder);

}  // namespace fd
