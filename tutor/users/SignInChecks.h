// The rules for the class and pupil names typed into the sign-in dialog, and the refusal of
// characters that the Windows-1252 files cannot hold.
#pragma once

#include <QString>

#include <optional>

namespace fd {

inline constexpr int kClassNameMaxLength = 5;
inline constexpr int kPupilNameMaxLength = 20;

// The caption of every refusal of the sign-in checks.
inline constexpr char kSignInErrorCaption[] = " Fejl ";

struct SignInRefusal {
  QString message;
  bool clearName = false;  // the name box is emptied (too many spaces)
};

// The class as the box holds it: upper case, at most 5 characters.
QString normaliseClassName(const QString& classText);

// The checks of an OK press, in their fixed order; the first that fails is returned.
// `className` is already upper case. After them come the characters outside Windows-1252.
std::optional<SignInRefusal> checkSignIn(const QString& name, const QString& className);

// A name that starts or ends with a space or holds two spaces in a row.
bool hasBadSpaces(const QString& text);

}  // namespace fd
