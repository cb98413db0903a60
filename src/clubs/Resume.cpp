/*
 * Takes the main window and a club name and changes neither.
 */
#include "clubs/Resume.h"

#include "app/Main.h"

namespace clubs {

void AfficheResumeEquipe(Main& m, const QString& club) {
    (void)m;
    (void)club;
}

}  // namespace clubs
