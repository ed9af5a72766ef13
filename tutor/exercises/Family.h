// Family: which exercises the typing tab runs, the A list, the B list or the correction drills.
#pragma once

namespace fd {

enum class Family { A, B, Correction };

}  // namespace fd
