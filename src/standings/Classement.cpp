#include "standings/Classement.h"

#include "app/Main.h"
#include "entry/JourneeCourante.h"
#include "platform/Numbers.h"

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

namespace {

int currentMatchDay(const Main& m) {
    return int(platform::roundHalfEven(platform::val(m.Label25->Caption())));
}

}  // namespace

void ClassementGeneral(Main& m) {
    int whole = 0;
    CalculClassement(m, whole, false);
    AfficheEvol(m, currentMatchDay(m));
    m.Frame12->SetVisible(true);
}

void TableauComplet(Main& m) {
    m.BtN(33).Tag.clear();
    entry::AfficheJourneeCourante(m);
    ClassementGeneral(m);
}

}  // namespace standings
