#include "standings/Classement.h"

#include "app/Main.h"

namespace standings {

void CalculClassement(Main& m, int& JourneeFin, bool OrdreSeul) {
    (void)m;
    (void)JourneeFin;
    (void)OrdreSeul;
}

void AfficheEvol(Main& m, int J) {
    (void)m;
    (void)J;
}

}  // namespace standings
