// The checks of every pupil name and class name that the teacher creates or changes: the first
// rule a name breaks gives its message, pupil name before class name.
#pragma once

#include <QString>

#include <optional>

namespace fd {
class Prompter;
}

namespace fd::admin {

inline constexpr int kPupilNameMaxLength = 20;
inline constexpr int kClassNameMaxLength = 5;
// The pupil name passed where only a class name is being checked.
inline constexpr char16_t kClassOnlyPupilName[] = u"XX";

// The message of the first rule the name breaks, or std::nullopt.
std::optional<QString> pupilNameProblem(const QString& name);
std::optional<QString> classNameProblem(const QString& className);

// Checks the pupil name, then the class name; the first problem is shown with the caption
// " Fejl ". True when both names pass.
bool checkNames(const QString& pupilName, const QString& className, Prompter& prompter);

}  // namespace fd::admin
