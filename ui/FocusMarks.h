#pragma once

// Where the keyboard focus is, shown on controls the style leaves unmarked.

class QWidget;

// Marks the keyboard focus in `window`: a frame in the highlight colour
// around a focused read-only memo (the style marks none), and the focus
// marks of the style shown from the start rather than only after the first
// Tab key.
void ShowKeyboardFocus(QWidget *window);
