/*
 * Builds a settings dialog whose list and edit field serve two modes, choosing a visual style or
 * choosing a font. The current mode is kept in Optionen as Dialogmodus (1 for styles, 2 for
 * fonts), and the list and save handlers read it back to decide what an entry means. Check boxes
 * and colour buttons write to Optionen at once, while sizes and the font name are copied there by
 * the save button, which then calls opt_speichern. Oeffnen has to be called after construction,
 * because the constructor creates and connects the widgets but loads no settings.
 */
#include "watcher/widgets/farbwahl.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/core/programme.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/hilfefenster.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "watcher/widgets/anzeigefenster.h"

namespace waechter {
namespace {

constexpr int kKnopfbreite = 90;
constexpr int kLeistenhoehe = 41;

// Qt's colour dialog shows an empty custom slot as white.
const QColor kLeererPlatz = QColor(Qt::white);

}  // namespace

// CustomizeWindowHint drops the default title bar hints, so the bar has just the parts listed
// here. WA_DeleteOnClose makes the dialog destroy itself after close(), so a pointer to it must
// not be used afterwards.
TForm15::TForm15(Tanzeigen* fenster)
    : QDialog(fenster, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      fenster_(fenster) {
  setWindowTitle(QStringLiteral("Farb- und Schriftwahl"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Farbe_waehlen = [this]() -> std::optional<QColor> {
    QColorDialog d(this);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.selectedColor();
  };

  auto* haupt = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  haupt->addLayout(oben, 1);

  auto* links = new QGridLayout;
  oben->addLayout(links);
  Button5 = new QPushButton(QStringLiteral("Style ändern"), this);
  Button6 = new QPushButton(QStringLiteral("Schriften ändern"), this);
  links->addWidget(Button5, 0, 0, 1, 2);
  links->addWidget(Button6, 1, 0, 1, 2);
  Label2 = new QLabel(QStringLiteral("Schriftgrösse Überschrift "), this);
  RxSpinEdit1 = new QSpinBox(this);
  Label3 = new QLabel(QStringLiteral("Schriftgrösse Termine"), this);
  RxSpinEdit2 = new QSpinBox(this);
  // The range must be in place before Oeffnen sets values, since a spin box clamps them: with Qt's
  // default maximum of 99, a stored size of 120 would show as 99. A stored 0 shows as 1.
  for (QSpinBox* s : {RxSpinEdit1, RxSpinEdit2}) s->setRange(1, 200);
  Label2->setBuddy(RxSpinEdit1);
  Label3->setBuddy(RxSpinEdit2);
  links->addWidget(Label2, 2, 0);
  links->addWidget(RxSpinEdit1, 2, 1);
  links->addWidget(Label3, 3, 0);
  links->addWidget(RxSpinEdit2, 3, 1);
  CheckBox2 = new QCheckBox(QStringLiteral("Eigene Schriftfarben"), this);
  links->addWidget(CheckBox2, 4, 0, 1, 2);
  Label4 = new QLabel(QStringLiteral("Schriftfarbe Überschriften"), this);
  Label5 = new QLabel(QStringLiteral("Schriftfarbe Überschriften Termin"), this);
  Label6 = new QLabel(QStringLiteral("Schriftfarbe Termine"), this);
  SpeedButton1 = new QToolButton(this);
  SpeedButton2 = new QToolButton(this);
  SpeedButton3 = new QToolButton(this);
  QLabel* farbtexte[] = {Label4, Label5, Label6};
  QToolButton* farbknoepfe[] = {SpeedButton1, SpeedButton2, SpeedButton3};
  // The two arrays are paired by index, so their order must match. Index 0 lands in grid row 5 and
  // index 2 in row 7, just above CheckBox1 in row 8.
  for (int i = 0; i < 3; ++i) {
    farbknoepfe[i]->setText(QStringLiteral("..."));
    // "..." says nothing of what the button chooses; its label does.
    farbknoepfe[i]->setAccessibleName(farbtexte[i]->text() + QStringLiteral(" wählen"));
    links->addWidget(farbtexte[i], 5 + i, 0);
    links->addWidget(farbknoepfe[i], 5 + i, 1);
  }
  CheckBox1 = new QCheckBox(QStringLiteral("Melodie abschalten"), this);
  links->addWidget(CheckBox1, 8, 0, 1, 2);
  // The empty row 9 takes the spare height and keeps the controls above it together at the top.
  links->setRowStretch(9, 1);

  auto* rechts = new QVBoxLayout;
  oben->addLayout(rechts, 1);
  Label1 = new QLabel(this);
  Edit5 = new QLineEdit(this);
  Label1->setBuddy(Edit5);
  Panel3 = new QLabel(this);
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel3->setAlignment(Qt::AlignCenter);
  Panel3->setMinimumHeight(23);
  ListBox1 = new QListWidget(this);
  rechts->addWidget(Label1);
  rechts->addWidget(Edit5);
  rechts->addWidget(Panel3);
  rechts->addWidget(ListBox1, 1);

  leiste_ = new QWidget(this);
  leiste_->setFixedHeight(kLeistenhoehe);
  haupt->addWidget(leiste_);
  Button1 = new QPushButton(QStringLiteral("Speichern >>"), leiste_);
  Button2 = new QPushButton(QStringLiteral("Beenden"), leiste_);
  Button3 = new QPushButton(QStringLiteral("Grundeinst."), leiste_);
  Button4 = new QPushButton(QStringLiteral("Hilfe"), leiste_);
  for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
    b->setFixedSize(kKnopfbreite, 28);
    // Push buttons in a QDialog are auto-default unless told otherwise and would claim Return,
    // which eventFilter uses to move the focus.
    b->setAutoDefault(false);
  }

  connect(Button5, &QPushButton::clicked, this, &TForm15::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TForm15::Button6Click);
  connect(ListBox1, &QListWidget::itemClicked, this, &TForm15::ListBox1Click);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm15::ListBox1DblClick);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm15::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm15::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm15::SpeedButton3Click);
  // The boxes use clicked, not toggled, so setChecked in Oeffnen and Grundwerte_zeigen does not
  // run these handlers and write the options back.
  connect(CheckBox1, &QCheckBox::clicked, this, &TForm15::CheckBox1Click);
  connect(CheckBox2, &QCheckBox::clicked, this, &TForm15::CheckBox2Click);
  connect(Button1, &QPushButton::clicked, this, &TForm15::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm15::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm15::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm15::Button4Click);

  // The dialog sees every key first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  setMinimumSize(427, 342);
  // Comes last because it sizes the dialog from its finished layout and places buttons that must
  // already exist.
  FormCreate();
}

// The buttons sit in leiste_ without a layout, so they need placing again after each size change.
// The centre is rounded up: a strip 401 pixels wide gives 201.
void TForm15::Knoepfe_legen() {
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}, {Button4}}, (leiste_->width() + 1) / 2);
}

void TForm15::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// The size is settled first because the position depends on it. On an available area of 1920 x
// 1040 at the origin, a 427 x 342 dialog goes to x = 746 and y = 349 + 50 = 399. Adding r.x() and
// r.y() keeps it on its own screen when that does not start at 0, 0.
void TForm15::FormCreate() {
  adjustSize();
  Knoepfe_legen();
  if (const QScreen* s = screen()) {
    const QRect r = s->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2 + 50);
  }
}

void TForm15::Farbbeschriftungen_zeigen() {
  Schriftfarbe_setzen(Label4, Optionen.int32(Optionssatz::Farbe_Ueberschrift));
  Schriftfarbe_setzen(Label5, Optionen.int32(Optionssatz::Farbe_Terminueberschrift));
  Schriftfarbe_setzen(Label6, Optionen.int32(Optionssatz::Farbe_Termine));
}

void TForm15::Oeffnen() {
  // Fills the list and sets Dialogmodus to 1, so a font mode left over in Optionen does not carry
  // into this opening.
  Button5Click();
  Button5->setFocus();
  RxSpinEdit1->setValue(Optionen.int32(Optionssatz::Groesse_Ueberschrift));
  RxSpinEdit2->setValue(Optionen.int32(Optionssatz::Groesse_Termine));
  Farbbeschriftungen_zeigen();
  Panel3->setText(Stilname);
  const qint32 melodie = Optionen.int32(Optionssatz::Melodie);
  CheckBox1->setChecked(melodie == 1);
  // The caption names what the next click will do, so it reads "ausschalten" while the melody is
  // on. A value other than 0 or 1 leaves the previous caption and an unchecked box.
  if (melodie == 1) CheckBox1->setText(QStringLiteral("Melodie ausschalten"));
  if (melodie == 0) CheckBox1->setText(QStringLiteral("Melodie einschalten"));
  CheckBox2->setChecked(Optionen.int32(Optionssatz::Eigene_Farben) == 1);
  const bool an = CheckBox2->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, Label6, SpeedButton1, SpeedButton2, SpeedButton3})
    w->setEnabled(an);
}

// Sizes, colours and font name are reread from Optionen, so the defaults must be there before the
// call. The melody box is set to off directly, without reading its option.
void TForm15::Grundwerte_zeigen() {
  RxSpinEdit1->setValue(Optionen.int32(Optionssatz::Groesse_Ueberschrift));
  RxSpinEdit2->setValue(Optionen.int32(Optionssatz::Groesse_Termine));
  Farbbeschriftungen_zeigen();
  CheckBox1->setChecked(false);
  CheckBox1->setText(QStringLiteral("Melodie einschalten"));
  Edit5->setText(Optionen.text(Optionssatz::Schriftname));
}

void TForm15::Button5Click() {
  ListBox1->clear();
  Optionen.setInt32(Optionssatz::Dialogmodus, 1);
  // Sizes are saved only in font mode, so their fields are locked here and released by
  // Button6Click.
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, RxSpinEdit1, RxSpinEdit2}) w->setEnabled(false);
  QStringList namen = styles::names();
  namen.removeDuplicates();
  ListBox1->addItems(namen);
  ListBox1->setAccessibleName(QStringLiteral("Styles"));
  Label1->setText(QStringLiteral("Aktiver Style"));
  Edit5->setText(Stilname);
  // Undoes the preview font that ListBox1Click may have put on the field in font mode.
  Edit5->setFont(font());
}

void TForm15::Button6Click() {
  Optionen.setInt32(Optionssatz::Dialogmodus, 2);
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, RxSpinEdit1, RxSpinEdit2}) w->setEnabled(true);
  ListBox1->clear();
  Label1->setText(QStringLiteral("Aktive Schrift"));
  Edit5->setText(Optionen.text(Optionssatz::Schriftname));
  QStringList schriften = QFontDatabase::families();
  // Ignoring case keeps a family with a lower-case name among its neighbours instead of after all
  // the capitals.
  schriften.sort(Qt::CaseInsensitive);
  ListBox1->addItems(schriften);
  ListBox1->setAccessibleName(QStringLiteral("Schriften"));
}

// Only previews the entry; nothing is stored until Button1Click reads Edit5. The preview font
// starts from the field's own font, so size and weight stay, and it is applied in font mode alone
// because a style name is no font family.
void TForm15::ListBox1Click() {
  const QListWidgetItem* eintrag = ListBox1->currentItem();
  if (!eintrag) return;
  Edit5->setText(eintrag->text());
  QFont f = Edit5->font();
  f.setFamilies({eintrag->text()});
  if (Optionen.int32(Optionssatz::Dialogmodus) == 2) Edit5->setFont(f);
  Panel3->setText(eintrag->text());
}

// A known style in style mode takes effect and is stored at once, without the save button. With no
// current entry the first row is used, and an empty list does nothing.
void TForm15::ListBox1DblClick() {
  if (ListBox1->count() == 0) return;
  if (!ListBox1->currentItem()) ListBox1->setCurrentRow(0);
  const QString eintrag = ListBox1->currentItem()->text();
  // In font mode the list holds fonts: a double click takes the font.
  if (Optionen.int32(Optionssatz::Dialogmodus) != 1 || !styles::isKnown(eintrag)) {
    ListBox1Click();
    return;
  }
  Stilname = styles::apply(eintrag);
  fenster_->style_speichern();
}

void TForm15::colored() {
  // No file, or an unreadable one, simply means no custom colours yet.
  Eigene_Farben_setzen(Eigene_Farben_lesen());
}

void TForm15::Farbe_aendern(Int32Field feld, QLabel* beschriftung, const QList<QLabel*>& fensterteile) {
  // The stored custom colours have to be loaded before the chooser opens, because the loop below
  // reads the slots back and saves them over the stored list.
  colored();
  if (const auto farbe = Farbe_waehlen()) Optionen.setInt32(feld, Farbwert(*farbe));
  // Reading the option again serves both outcomes: after a choice it holds the new colour, after a
  // cancel the old one, and the labels are painted either way.
  const qint32 wert = Optionen.int32(feld);
  Schriftfarbe_setzen(beschriftung, wert);
  for (QLabel* l : fensterteile) Schriftfarbe_setzen(l, wert);
  // The list starts value-initialised and white slots are skipped, so a slot deliberately set to
  // white is stored just like an empty one. This also runs after a cancel, which keeps custom
  // colours defined before cancelling.
  Farbliste farben{};
  for (int i = 0; i < int(farben.size()); ++i) {
    const QColor c = QColorDialog::customColor(i);
    if (c != kLeererPlatz) farben[i] = Farbwert(c);
  }
  Eigene_Farben_speichern(farben);
}

// The three colour handlers differ only in the option, the caption in this dialog and the watcher
// labels they recolour.
void TForm15::SpeedButton1Click() {
  Farbe_aendern(Optionssatz::Farbe_Ueberschrift, Label4, fenster_->Ueberschriften());
}
void TForm15::SpeedButton2Click() {
  Farbe_aendern(Optionssatz::Farbe_Terminueberschrift, Label5, fenster_->Bandbeschriftungen());
}
void TForm15::SpeedButton3Click() { Farbe_aendern(Optionssatz::Farbe_Termine, Label6, fenster_->Werte()); }

void TForm15::CheckBox1Click() {
  // clicked arrives after the box has changed, so this is the new state: ticking an empty box
  // stores 1 and shows "Melodie ausschalten".
  const bool an = CheckBox1->isChecked();
  Optionen.setInt32(Optionssatz::Melodie, an ? 1 : 0);
  CheckBox1->setText(an ? QStringLiteral("Melodie ausschalten") : QStringLiteral("Melodie einschalten"));
}

void TForm15::CheckBox2Click() {
  const bool an = CheckBox2->isChecked();
  Optionen.setInt32(Optionssatz::Eigene_Farben, an ? 1 : 0);
  for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, Label6, SpeedButton1, SpeedButton2, SpeedButton3})
    w->setEnabled(an);
}

// What is saved depends on the mode: the style name, or both sizes and the font name cut to 30
// characters. An unknown style name leaves Stilname as it was, but the other options are still
// written. If opt_speichern fails, the values already set in Optionen stay and the user can try
// again.
void TForm15::Button1Click() {
  if (Optionen.int32(Optionssatz::Dialogmodus) == 1) {
    // Only a style the program offers is stored.
    if (styles::isKnown(Edit5->text())) {
      Stilname = Edit5->text();
      fenster_->style_speichern();
    }
  } else {
    Optionen.setInt32(Optionssatz::Groesse_Ueberschrift, RxSpinEdit1->value());
    Optionen.setInt32(Optionssatz::Groesse_Termine, RxSpinEdit2->value());
    Optionen.setText(Optionssatz::Schriftname, Edit5->text().left(30));
  }
  if (!waechter::opt_speichern()) return;  // the user was told; the dialog stays
  // Copied so that nothing after close() has to read a member of a dialog that is due for
  // deletion.
  Tanzeigen* fenster = fenster_;
  close();
  Naechster_Signal = 1;
  fenster->Daten_setzen();
}

// Skips opt_speichern but does not roll back: what the check boxes and colour buttons wrote to
// Optionen stays there.
void TForm15::Button2Click() {
  close();
  Naechster_Signal = 1;
}

void TForm15::Button3Click() {
  fenster_->opt_anlegen();
  // Set before style_speichern and apply, so both run with the new name. The style changes at
  // once, without "Speichern >>".
  Stilname = QStringLiteral("Lavender Classico");
  fenster_->style_speichern();
  styles::apply(Stilname);
  Panel3->setText(Stilname);
}

void TForm15::Button4Click() {
  // The same help as Domivo's, beside both programs.
  if (!Hilfe_zeigen(Datenordner + QStringLiteral("Domivo-Hilfe.chm"), 1600)) messages::information(Startfehlertext(2));
}

// Installed on every child, including the line edits inside the spin boxes. Returning true
// swallows the key, so Up and Down walk through the controls instead of stepping a number or
// moving in the list, and Return does not press the focused button. Other keys, such as Space,
// pass through unchanged.
bool TForm15::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up) {
      focusPreviousChild();
      return true;
    }
    if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace waechter
