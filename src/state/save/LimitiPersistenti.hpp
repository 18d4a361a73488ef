// The ranges a loaded save record must keep: a damaged or hand-edited file may hold a level index
// past the planet list, a star count of a million or a NaN volume, which the screens would index
// or compute with. Main thread only.
#pragma once
#include "state/save/Persistenti.hpp"

namespace zv {

class LimitiPersistenti {
public:
    // Brings every bounded value back into its range, or to its new-record value where no nearer
    // value means anything (a language code, a NaN volume), with one warning per value changed.
    // Everything else in the record stays as it was read. Returns the number of values changed.
    static int riportaNeiLimiti(Persistenti& p);
};

}  // namespace zv
