#pragma once
// "Mise à Jour": the published results file replaces the local one, then what
// it announces is read (newer program, newer season data, news, last save).

#include "panel/Block.h"

class Main;

namespace panel {

// The update command's block. Stop when the lock refuses the request, when the
// download fails (the local file is back) or when the program has ended.
Suite MiseAJour(Main& m);

// What the freshly downloaded results file announces: a newer program (the
// question; yes ends the program), a newer season data file (downloaded for
// the next start), the news banner and the update stamp.
void ControleVersions(Main& m);

// Whether the update button is within its lock after the last request.
bool UpdateLocked(const Main& m);

}  // namespace panel
