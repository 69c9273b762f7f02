#pragma once
// Modal message boxes.

#include <QString>

// A modal box with the text and an OK button.
void ShowMessage(const QString& text);
