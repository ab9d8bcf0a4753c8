// A column layout file as the layout dialog and the reports read it: the
// columns shown and printed, the orientation, a change and the save.
#include <cstdlib>

#include "fuzz/fuzzordner.h"
#include "printing/core/drucklayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString datei = Layoutdatei(Layout_Objekt);
  fuzz::Datei_schreiben(datei, bytes);
  const Layoutlesung lesung = Objekt_druck_lesen();
  // Only an empty file, which holds nothing to keep, gets the defaults written.
  if (!bytes.isEmpty()) fuzz::Unveraendert(datei, bytes);
  // A record naming another kind must never send a load elsewhere.
  if (Spaltenlayout.int32(Drucklayout::Layoutart) != Layout_Objekt) std::abort();
  if (lesung == Layoutlesung::Gelesen && bytes.size() < Drucklayout::Size) std::abort();
  for (int i = 1; i <= Drucklayout::Spalten; ++i) {
    fuzz::Verwenden(Spaltenlayout.text(Drucklayout::Spaltennummer(i)) + Spaltenlayout.name(i) +
                    QString::number(Spaltenlayout.position(i)));
  }
  const QStringList liste = Layout_Auswahlliste(Layout_Objekt);
  fuzz::Verwenden(liste.join(u'|'));

  // The dialog's save: a typed name reads back as written.
  Spaltenlayout.setText(Drucklayout::Spaltenname(3), u"Gezahlt an");
  if (!Objekt_druck_speichern()) std::abort();
  const Drucklayout geschrieben = Spaltenlayout;
  if (Objekt_druck_lesen() != Layoutlesung::Gelesen || !(Spaltenlayout == geschrieben)) std::abort();
  return 0;
}
