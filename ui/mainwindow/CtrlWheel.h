// Ctrl+wheel over the board's scroll box: a zoom step a notch, the wheel alone still scrolling.
#pragma once

#include <functional>

class QWidget;

namespace lee {

// Makes Ctrl+wheel over Viewport call Step with the whole notches turned (up positive), keeping
// what a fine-grained wheel turns short of a notch for the next turn; the wheel without Ctrl
// scrolls as before.
void ZoomOnCtrlWheel(QWidget *Viewport, std::function<void(int Notches)> Step);

} // namespace lee
