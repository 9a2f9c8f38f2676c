#pragma once
// Keyboard order of the window: Tab walks the controls as a reader sees
// them. Where a container holds only panels, panels standing side by side
// are taken left to right, each from top to bottom (the columns of a page);
// controls go row by row, each row left to right.
#include <QList>

class QWidget;

// The controls under root that Tab can reach, in reading order.
QList<QWidget *> reading_order(QWidget *root);

// Sets the Tab order of root's controls: those under `first` (when given)
// come first, then the rest in reading order.
void apply_reading_tab_order(QWidget *root, QWidget *first = nullptr);
