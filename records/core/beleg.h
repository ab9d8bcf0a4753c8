#pragma once
// The receipt picture the booking dialogs and the picture viewer work on.
#include <QString>

// The receipt file name of the booking being entered or changed.
extern QString Belegname;
// A scanned receipt waiting in a booking dialog: its name without ".bmp",
// 1 while it waits to be saved, and 1 when the receipt file list already
// holds Belegname.
extern QString Scanname;
extern qint32 Scan_offen;
extern qint32 Bild_in_Liste;
