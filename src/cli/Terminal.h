#pragma once
// What the command line says: results on standard output, and the one line
// that tells why something failed.

#include <QString>

// "tarnwick: WHAT: WHY" on stderr, on one line; returns 1, the status of a
// failure.
int complain(const QString& what, const QString& why);

// Text for the user's terminal, in UTF-8 as the puzzle files are.
void printOut(const QString& text);

// From now on Qt keeps its remarks about the session (a missing runtime
// folder under root or in a container) and its debug lines off the user's
// terminal; warnings and errors still show.
void quietQtRemarks();
