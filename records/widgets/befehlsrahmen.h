#pragma once
// The end of every command, run by the window the command opens: the
// window shown modally, then the main window's data screen back.
class QDialog;

// Centres `dialog` on the primary screen `tiefer` pixels low (when
// `zentrieren`), shows it modally and afterwards brings the data screen
// back, however the dialog was closed. Returns the dialog's result.
int Dialog_zeigen(QDialog* dialog, bool zentrieren, int tiefer = 50);
