#pragma once
// The start-up sequence and the end of the run.

class Main;

namespace app {

// The Load handler of Main.
void MainLoad(Main& m);
// The Unload handler of Main: saves the options, the pseudo and the password.
void MainUnload(Main& m);

}  // namespace app
