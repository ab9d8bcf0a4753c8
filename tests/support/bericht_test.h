#pragma once
// A report test: print settings from their defaults, the report written as
// PDF into the data folder, and the page unit of a report's header.
#include "printing/core/drucker.h"
#include "printing/widgets/berichtsfenster.h"
#include "tests/support/dialog_test.h"
#include "tests/support/pdf_text.h"

// PDF points per page unit, from two left-aligned texts of the header whose
// x the report fixes: "Seite" at 720 and another text at 8.
inline double massstab(const QList<Wort>& liste, const char* bei8) {
  return (Erstes_Wort(liste, "Seite").x0 - Erstes_Wort(liste, bei8).x0) / 712.0;
}

class BerichtTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Druckersatz = Druckersatzdaten();
  }

  // One value of a print settings entry, stored in "Drucker.drk".
  void einstellen(Druckbericht k, Int32Field (*feld)(int), qint32 wert) {
    Drucker_lesen();
    Druckersatz.setInt32(feld(k), wert);
    ASSERT_TRUE(Drucker_speichern());
  }

  QString pdf(TForm14& fenster, const QString& name = QStringLiteral("bericht.pdf")) {
    const QString datei = path(name);
    EXPECT_TRUE(fenster.Pdf_schreiben(datei));
    return datei;
  }
};
