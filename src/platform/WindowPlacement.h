#pragma once

class QWidget;

namespace bw {

// Keeps a window's size and place from one run to the next, under its object
// name: restored when it is first shown, kept whenever it is hidden or
// closed. A window the user never moved opens at the size its code gives it.
void RememberPlacement(QWidget* window);

}  // namespace bw
