#pragma once
// The crest strip.

class Main;

namespace clubs {

// Lays the crests out in standings order and starts the strip.
void AfficheBlasons(Main& m);

}  // namespace clubs
