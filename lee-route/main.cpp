// lee-route: routes a course netlist on a two-layer grid, grades a routes file, or draws one.
#include "lee-route/Commands.h"

int main(int Argc, char **Argv) { return lee::route::Dispatch(Argc, Argv); }
