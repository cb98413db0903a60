#pragma once
// The partners-and-donors list.

class Main;

namespace panel {

// Downloads the donors list again; when that succeeds, opens the
// partners-and-donors panel.
void MajDonateurs(Main& m);

// Stops the donors ticker.
void StopDefilDon(Main& m);

}  // namespace panel
