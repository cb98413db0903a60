#pragma once
// The program's run, from the application made to the end of its event loop:
// main calls it, and so does the launch benchmark, in a process of its own.

int appMain(int argc, char* argv[]);
