#pragma once
// Editing the entry grid and saving it into the results file.

#include "forms/Units.h"

class Main;

namespace forms {
class TextBox;
}

namespace entry {

// Colours of the club names by result.
constexpr forms::Bgr NameNeutral = 0x400000;
constexpr forms::Bgr NameWinner = 0x0000C0;
constexpr forms::Bgr NameLoser = 0xAAAAAA;
constexpr forms::Bgr NameDraw = 0x808000;

// Hides a box of the grid. A box hidden while it has the focus drops it
// rather than passing it on: the next box would take it and run its GotFocus
// rule, showing the card boxes of a row nobody clicked.
void hideBox(forms::TextBox& box);

// The card boxes of row i at their standard places (red outermost); with
// outerYellow, a side without a red card has its yellow box outermost.
void placeCards(Main& m, int i, bool outerYellow);

// The card boxes of row i in their slots, a side without a red card with its
// yellow box outermost, each shown when it holds a count and hidden otherwise.
void ShowFilledCards(Main& m, int i);

// Change of R1(i) (home) or R2(i): card places, "Valider", colours and weights.
void Score_Change(Main& m, int i, bool home);
// Change of a card box: "Valider" shown, one character kept.
void Carton_Change(Main& m, forms::TextBox& box);
// Click on R1(i) or R2(i).
void Score_Click(Main& m, forms::TextBox& box);
// Focus on a card box of row i.
void Carton_GotFocus(Main& m, forms::TextBox& box, bool homeYellow);

// "Valider": writes the grid's rows with a home score, then recomputes the
// standings and the match day's arrows.
void ValideResultats(Main& m);

}  // namespace entry
