#pragma once
// The sending panel "Expédition fichier", the bonus/malus list of the rankings
// menu, the dated backup and the contributor mode.

#include "panel/Block.h"

class Main;

namespace panel {

// Blocks of the dispatcher.
Suite ExpeFichier(Main& m);       // 13: opens the sending panel
Suite Envoyer(Main& m);           // 14: the sending; Stop without pseudo or password
Suite FermerExpedition(Main& m);  // 15: closes the sending panel
Suite Inserer(Main& m);           // 30: one club's bonus/malus points
Suite BonusMalus(Main& m);        // 31: shows the list, or hides it and stops
Suite Sauvegarde(Main& m);        // 32: the dated copy of the results file
Suite DreamTeam(Main& m);         // 39: DemandeMDP

// Asks for the access code; the right one goes into the password box.
void DemandeMDP(Main& m);

// The news box's change rule: the six accents go, the banner follows the box.
void Text1_Change(Main& m);

// The title label's click: shows the sending button in contributor mode, or hides it.
void Label8_Click(Main& m);

// Connects the panel's own controls and the title label.
void wireSending(Main& m);

}  // namespace panel
