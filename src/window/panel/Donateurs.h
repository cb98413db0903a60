#pragma once
// The partners-and-donors panel: the donors list, its ticker and the donation
// page.

#include "panel/Block.h"

class Main;

namespace panel {

// Downloads the donors list when the local one is missing or half a day old,
// fills List5 and starts the ticker.
void ChargeDonateurs(Main& m);

// Downloads the donors list again; when that succeeds, opens the
// partners-and-donors panel.
void MajDonateurs(Main& m);

// One step of the ticker (Timer1's tick).
void Timer1_Timer(Main& m);

// The pointer over the panel's background: the ticker goes on.
void FraDon_MouseMove(Main& m);

// Block 16, "Partenaires et Donateurs": opens the panel, or closes it and stops.
Suite Partenaires(Main& m);
// Block 17, its "Fermer".
Suite FermerPartenaires(Main& m);

// Connects the ticker, Label18 and the donation picture.
void wireDonateurs(Main& m);

}  // namespace panel
