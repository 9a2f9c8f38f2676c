#pragma once
// What screen readers are told of the program's own controls. Qt describes
// its stock widgets itself; the program's buttons, links and list boxes are
// described here, through one accessible factory:
// - a VbButton or VbLink is named by spoken_name (area and caption, read
//   when asked, so a caption the server text sets is read as it stands) and
//   tells whether it is checkable and checked (the choice buttons);
// - a VbListBox gives its text through the text interface, a range at a
//   time from its own storage, with its lines, caret and selection;
// - a widget passed to hide_from_accessibility is left out of its parent's
//   children (the focus sink Cf, which nobody should land on).
class QWidget;

// Installs the factory; once, on the first control that needs it.
void install_accessibility();

// Leaves `widget` out of the accessibility tree; it keeps working as before.
// Called as the widget is built: a parent already described to a screen
// reader keeps the children it was described with.
void hide_from_accessibility(QWidget *widget);
