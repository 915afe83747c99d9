#pragma once

// How the desktop knows the running program.
namespace DesktopIdentity {

// Tells the desktop which desktop entry the program is, so docks and task bars show the entry's
// name and icon for its windows, and gives every window the program's icon. Call once, after
// the application object is made.
void apply();

}
