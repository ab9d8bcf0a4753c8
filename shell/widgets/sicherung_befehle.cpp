// The main window's backup, information and vendor commands.
#include <QStringList>

#include "platform/widgets/messages.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "shell/core/netzadressen.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/infofenster.h"
#include "shell/widgets/sicherung_dialog.h"

namespace {

const QString kHomepagefrage = QStringLiteral(
    "  Im Internet finden Sie immer die neusten Versionen  \n"
    "  all unserer Programme zum sofortigen Download.       \n"
    "  Sie können von hier aus direkt ins Internet wechseln, \n"
    "  um nach neuen Updates zu schauen.                   \n\n"
    "  Möchten Sie jetzt unsere Homepage aufrufen?         \n");

}  // namespace

// Back5 is null until the dialog is built and again once it is destroyed. The command then has
// nothing to open and only calls Datenbild_wieder_zeigen().
void TForm1::Datensicherung2Click() {
  // The dialog hides the data screen, reads the options and presets itself.
  if (!Back5) return Datenbild_wieder_zeigen();
  Back5->Oeffnen();
}

void TForm1::Info1Click() {
  // The three callbacks run the same handlers as this form's own commands. Each lambda captures
  // this, so none may be called after the form is gone.
  TInv::Oeffnen({.Homepage = [this] { WebseitedesAutorsbesuchen1Click(); },
                 .Weitere_Programme = [this] { WeitereProgrammedesAutors2Click(); },
                 .Updates = [this] { AufverfgbareUpdatesprfen2Click(); }});
}

void TForm1::Autor2Click() {
  Befehl_vorbereiten(true);
  const Netzadressen a = Netzadressen_lesen(Datenordner);
  // A fixed name stands in for an empty author entry, so the message has at least one line. The
  // entries below add a line only when they are filled: with just a telephone number stored, the
  // text has two lines.
  QStringList zeilen{a.Autor.isEmpty() ? QStringLiteral("Das Domivo-Projekt") : a.Autor};
  if (!a.Anschrift.isEmpty()) zeilen << a.Anschrift;
  if (!a.Telefon.isEmpty()) zeilen << QStringLiteral("  Tel. ") + a.Telefon;
  if (!a.Homepage.isEmpty()) zeilen << QStringLiteral("  Homepage: ") + a.Homepage.toString();
  if (!a.EMail.isEmpty()) zeilen << QStringLiteral("  e-Mail: ") + a.EMail;
  messages::information(zeilen.join(QLatin1Char('\n')));
  if (Optionen.int32(Optionssatz::Datenbild_aus) == 1)
    Panel2->hide();
  else
    Titel_setzen();
}

void TForm1::WebseitedesAutorsbesuchen1Click() {
  Befehl_vorbereiten(true);
  // The addresses are read only after a yes, so a declined question reads nothing and opens no
  // page.
  if (messages::question(kHomepagefrage)) Webseite_oeffnen(Netzadressen_lesen(Datenordner).Homepage);
  // The title labels stay away until the next refresh.
  if (Optionen.int32(Optionssatz::Datenbild_aus) != 1) Panel2->show();
}

void TForm1::WeitereProgrammedesAutors2Click() { TProgramm::Oeffnen(); }

void TForm1::SpeedButton17Click() { TSonder::Oeffnen(); }
