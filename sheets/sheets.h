// The sheets of the nine programs, and the list of all of them.
#pragma once

#include <vector>

#include "engine/exercise.h"

namespace sheets {

extern const ex::Sheet krab;
extern const ex::Sheet dinozavr;
extern const ex::Sheet redezoz;
extern const ex::Sheet velmor;
extern const ex::Sheet dazerer;
extern const ex::Sheet ruzivazu;
extern const ex::Sheet sobaka;
extern const ex::Sheet delfin;
extern const ex::Sheet porosenok;

// Every sheet that is built into this project, in the order of the programs.
const std::vector<const ex::Sheet*>& all();

}  // namespace sheets
