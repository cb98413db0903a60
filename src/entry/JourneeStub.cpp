#include "app/Main.h"
#include "entry/Journee.h"

namespace entry {

// Stand-in until the match-day display lands.
void AfficheJournee(Main& m, int journee) {
    (void)m;
    (void)journee;
}

}  // namespace entry
