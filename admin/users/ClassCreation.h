// Creating a class: its folder under the statistics folder, its folder under the top-20 folder
// and the six high-score lists from the templates of the program folder.
#pragma once

#include <QString>

#include "admin/startup/StartupChecks.h"

namespace fd {
class Prompter;
}

namespace fd::admin {

enum class ClassCreation {
  Created,
  Refused,    // a check failed after its message: the name field gets the focus
  Cancelled,  // "Nej" to the question
  Failed,     // the folders could not be made: the message was shown, nothing is left behind
};

// "&Ny klasse " with the text of the class field. Missing templates, or lists that cannot be
// made, end the program after their messages, leaving no half-made class behind.
ClassCreation createClass(const QString& className, const StorageRoots& roots,
                          const QString& programFolder, Prompter& prompter);

}  // namespace fd::admin
