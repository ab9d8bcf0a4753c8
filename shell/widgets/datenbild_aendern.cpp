/*
 * Edits the stored layout of the data screen while the screen follows at once. Oeffnen loads the
 * table Datenbild and puts the current screen's entry into four spin fields, with Datenbild_Sperre
 * holding the handlers back. After that each change runs through aendern, which checks all four
 * fields, writes them into the table in memory and places the panel. Button1Click then has only to
 * save the table, and Button2Click replaces it with the presets. The data screen may be null:
 * values are still stored, but nothing is placed.
 */
#include "shell/widgets/datenbild_aendern.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <limits>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenbild.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "records/widgets/befehlsrahmen.h"

TForm52* Form52 = nullptr;

namespace {

const QString kGrundeinstellung = QStringLiteral(
    "Durch die Grundeinstellung werden von Ihnen bereits geänderte    \n"
    " Einstellungen gelöscht und die vordefinierten Werte eingestellt.\n"
    "        Möchten Sie die Grundeinstellung vornehmen??             \n");

QSpinBox* spinfeld(QWidget* eltern, const QString& name, int von, int bis) {
  auto* s = Benannt(new QSpinBox(eltern), name);
  s->setRange(von, bis);
  // A spin box writes its text at the first change of its value; until then
  // it would read as empty.
  s->setValue(1);
  s->setValue(0);
  s->setFixedWidth(100);
  return s;
}

// QSpinBox keeps its lineEdit() protected, so the text field is looked up as a child widget.
QLineEdit* textfeld(QSpinBox* feld) { return feld->findChild<QLineEdit*>(); }

}  // namespace

QString Kein_Integerwert_Text(const QString& text) {
  return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
}

TForm52::TForm52(QWidget* parent, TDatenbildschirm* datenbild) : QDialog(parent), datenbild_(datenbild) {
  setObjectName(QStringLiteral("TForm52"));
  setWindowTitle(QStringLiteral("Datenbildschirm verändern"));
  setAutoFillBackground(true);
  // Measured anew at each call, so a changed screen or resolution counts from the next use on.
  Bildschirm_geben = [this] { return TDatenbildschirm::Bildschirm_messen(this); };

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // The width is held to 0 to 100000. The other three fields take the whole int range, so negative
  // offsets can be entered.
  RxSpinEdit1 = spinfeld(Panel2, QStringLiteral("RxSpinEdit1"), 0, 100000);
  RxSpinEdit2 = spinfeld(Panel2, QStringLiteral("RxSpinEdit2"), kMin, kMax);
  RxSpinEdit3 = spinfeld(Panel2, QStringLiteral("RxSpinEdit3"), kMin, kMax);
  RxSpinEdit4 = spinfeld(Panel2, QStringLiteral("RxSpinEdit4"), kMin, kMax);
  Label4 = Beschriftung(QStringLiteral("Datenbildschirm in der Breite ändern"), Panel2, QStringLiteral("Label4"),
                        RxSpinEdit1);
  Label1 = Beschriftung(QStringLiteral("Datenbildschirm in der Höhe ändern."), Panel2, QStringLiteral("Label1"),
                        RxSpinEdit2);
  Label2 = Beschriftung(QStringLiteral("Datenbildschirm  nach rechts oder links verschieben. "), Panel2,
                        QStringLiteral("Label2"), RxSpinEdit3);
  Label3 = Beschriftung(QStringLiteral("Datenbildschirm nach oben oder unten verschieben."), Panel2,
                        QStringLiteral("Label3"), RxSpinEdit4);
  auto* raster = new QGridLayout(Panel2);
  raster->setContentsMargins(12, 10, 12, 10);
  raster->setHorizontalSpacing(12);
  int zeile = 0;
  for (const auto& [label, feld] : {std::pair{Label4, RxSpinEdit1}, std::pair{Label1, RxSpinEdit2},
                                    std::pair{Label2, RxSpinEdit3}, std::pair{Label3, RxSpinEdit4}}) {
    raster->addWidget(label, zeile, 0);
    raster->addWidget(feld, zeile, 1);
    ++zeile;
  }
  // Spare width goes to the labels, as the spin fields are fixed at 100 pixels.
  raster->setColumnStretch(0, 1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Speichern"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Grundeinstellung"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  // The longest caption gets its room; the slots keep one width.
  const int breite = std::max(Button1->width(), Button2->sizeHint().width());
  for (QPushButton* b : {Button1, Button2, Button3}) b->setFixedWidth(breite);

  // Every change of a field's text, an emptied field included: the spin
  // box signals only texts that are whole numbers, its text field only what
  // is typed. Running twice for one change stores the same values.
  const std::pair<QSpinBox*, void (TForm52::*)()> felder[] = {{RxSpinEdit1, &TForm52::RxSpinEdit1Change},
                                                              {RxSpinEdit2, &TForm52::RxSpinEdit2Change},
                                                              {RxSpinEdit3, &TForm52::RxSpinEdit3Change},
                                                              {RxSpinEdit4, &TForm52::RxSpinEdit4Change}};
  for (const auto& [feld, handler] : felder) {
    connect(feld, &QSpinBox::textChanged, this, handler);
    connect(textfeld(feld), &QLineEdit::textChanged, this, [this, feld, handler] {
      // Example: a lone "-" in RxSpinEdit3 is an unfinished input, so hasAcceptableInput() is
      // false and the handler runs, which lets aendern report the text.
      if (feld->cleanText().trimmed().isEmpty() || !feld->hasAcceptableInput()) (this->*handler)();
    });
  }
  connect(Button1, &QPushButton::clicked, this, &TForm52::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm52::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm52::Button3Click);

  Form52 = this;
  FormCreate();
}

TForm52::~TForm52() {
  // A newer instance may have taken over the global pointer; only the one it still points to
  // clears it.
  if (Form52 == this) Form52 = nullptr;
}

void TForm52::FormCreate() {
  // The style and its fonts must be applied first, otherwise sizeHint() would measure with the
  // wrong font.
  ensurePolished();
  // 423 x 207 is the least; larger fonts get the room they need.
  setFixedSize(sizeHint().expandedTo(QSize(423, 207)));
  Fenster_mittig_platzieren(this, 50);
}

void TForm52::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width()));
}

void TForm52::Oeffnen() {
  // Without the lock the first setValue below would run aendern, which would write the new width
  // together with the old contents of the other three fields into the table. The lock must be off
  // again before the dialog is shown, or the user's changes would be ignored.
  Datenbild_Sperre = 1;
  Datenbild_lesen();
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  const Bildschirmmass b = Bildschirm_geben();
  // The fields show this one entry, but aendern later writes to every entry that
  // Datenbild_Eintraege returns for the screen.
  const int k = Datenbild_Index(b.breite, b.hoehe, b.dpi);
  RxSpinEdit1->setValue(Datenbild.int32(Datenbildsatz::Breite(k)));
  RxSpinEdit2->setValue(Datenbild.int32(Datenbildsatz::Hoehe(k)));
  RxSpinEdit3->setValue(Datenbild.int32(Datenbildsatz::Links(k)));
  RxSpinEdit4->setValue(Datenbild.int32(Datenbildsatz::Oben(k)));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));
  Datenbild_Sperre = 0;
  Dialog_zeigen(this, false);
}

// --- live change ----------------------------------------------------------------------

void TForm52::RxSpinEdit1Change() { aendern(false); }
void TForm52::RxSpinEdit2Change() { aendern(true); }
void TForm52::RxSpinEdit3Change() { aendern(true); }
void TForm52::RxSpinEdit4Change() { aendern(true); }

// Parses, then stores, then places. Nothing is written before all four texts have been read as
// whole numbers, so the table never gets a half-changed entry from here. The change is in memory
// only until Button1Click saves it.
void TForm52::aendern(bool knoepfe) {
  if (Datenbild_Sperre == 1) return;
  // All four fields first: a field that holds no whole number (emptied, a
  // lone minus sign) stores nothing of the four and leaves the panel.
  qint32 werte[4];
  const QSpinBox* felder[4] = {RxSpinEdit1, RxSpinEdit2, RxSpinEdit3, RxSpinEdit4};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    werte[i] = felder[i]->cleanText().trimmed().toInt(&ok);
    if (!ok) {
      messages::error(Kein_Integerwert_Text(felder[i]->cleanText()));
      return;
    }
  }
  const Bildschirmmass b = Bildschirm_geben();
  for (const int k : Datenbild_Eintraege(b.breite, b.hoehe, b.dpi)) {
    Datenbild.setInt32(Datenbildsatz::Breite(k), werte[0]);
    Datenbild.setInt32(Datenbildsatz::Hoehe(k), werte[1]);
    Datenbild.setInt32(Datenbildsatz::Links(k), werte[2]);
    Datenbild.setInt32(Datenbildsatz::Oben(k), werte[3]);
    if (!datenbild_) continue;
    // Placed once per entry in the order of the list, so the position of the last entry is the one
    // that stays.
    const int breite = datenbild_->Platzieren(b, k);
    if (!knoepfe) continue;
    const int m = numbers::half(breite);
    // Example for a panel 800 wide: m is 400, so Button5 is set to 300 for entry 0 and to 320 for
    // any other entry, and Button6 to 400 in both cases.
    TDatenbildschirm::Artknopf_setzen(datenbild_->Button5, k == 0 ? m - 100 : m - 80, b);
    TDatenbildschirm::Artknopf_setzen(datenbild_->Button6, m, b);
  }
}

// --- buttons --------------------------------------------------------------------------

void TForm52::Panel_zeigen() {
  if (!datenbild_) return;
  // With 0 the data screen itself is shown, with 1 its Panel5; any other value shows nothing.
  switch (Optionen.int32(Optionssatz::Datenbild_Rahmen)) {
    case 0: datenbild_->show(); break;
    case 1: datenbild_->Panel5->show(); break;
    default: break;
  }
}

void TForm52::Button1Click() {
  // The fields need no reading here, since aendern has already put each accepted change into
  // Datenbild.
  close();
  // Written again when the file was removed meanwhile.
  Datenbild_speichern();
  Panel_zeigen();
}

void TForm52::Button2Click() {
  if (messages::informationQuestion(kGrundeinstellung)) {
    // Created first, then read, so that Datenbild holds the presets when the panel is placed from
    // it. The spin fields keep their old numbers until the next Oeffnen loads them again.
    Datenbild_anlegen();
    Datenbild_lesen();
    if (datenbild_) datenbild_->Datenbild_setzen(Bildschirm_geben());
  }
  // Closes after either answer; a "no" leaves the table as it is, live changes included.
  close();
  if (datenbild_ && Optionen.int32(Optionssatz::Datenbild_Rahmen) <= 1 &&
      Optionen.int32(Optionssatz::Datenbild_Rahmen) >= 0)
    datenbild_->show();
}

void TForm52::Button3Click() { Hilfe_aufrufen(2550); }
