#pragma once

class QWidget;

// Closes `window` the ordinary way (asking about unsaved text) when the
// process is told to terminate, as a session logout does.
void closeOnTerminate(QWidget* window);
