/*
 * Builds and runs the modal news window that appears on the way out of the program.
 * Nachrichten_zeigen is the way in: it reads the addresses into Adressen, has three loaders fetch
 * two texts and a picture, and opens the window only if at least one of them succeeded. Loaders
 * and buttons share one piece of state, the hidden flags of the three memos, which tell what page
 * is on show, so the loaders depend on being run in order. The home page and downloads are left to
 * the callbacks Webseite and Download.
 */
#include "shell/widgets/nachrichten.h"

#include <QBuffer>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "shell/widgets/herunterladen.h"
#include "shell/widgets/stil.h"

namespace {

// The first two limits are bytes and go to Herunterladen: 65536 for a text, 2097152 for the
// picture. The other two bound the decoded picture, because a small JPEG can unpack into a huge
// image. At 4 bytes a pixel, 4096 × 4096 pixels need exactly 64 MiB, so both bounds meet at the
// largest square picture.
constexpr qint64 kTexthoechstens = 64 * 1024;
constexpr qint64 kBildhoechstens = 2 * 1024 * 1024;
constexpr int kBildseite = 4096;
constexpr int kBildspeicher_mb = 64;

// These captions double as the state of Button4: Button4Click compares the button's text with
// kHilfe to learn whether the help is open. Code that sets the caption has to use these constants.
const QString kHilfe = QStringLiteral("Hilfe");
const QString kZurueck = QStringLiteral("Zurück");

const QString kHilfetext = QStringLiteral(
    "Dieses Fenster erscheint höchstens einmal am Tag, wenn Sie das Programm mit "
    "„Beenden“ verlassen, und zeigt Neuigkeiten aus der Redaktion.\n\n"
    "„Programmversionen“ zeigt die erste Nachricht, „Angebot“ die zweite "
    "zusammen mit ihrem Bild.\n\n"
    "„Website“ führt auf Wunsch zu unserer Homepage.\n\n"
    "„Zurück“ kehrt zur ersten Nachricht zurück, „Schliessen“ beendet das Programm.");

// The box is plain text, so markup in a downloaded message would show as ordinary characters. The
// scroll bar is permanently on, which keeps the line width the same for short and long texts. The
// parent owns the box.
QPlainTextEdit* neues_memo(QWidget* eltern, const QString& name, const QString& zweck) {
  auto* memo = new QPlainTextEdit(eltern);
  memo->setObjectName(name);
  memo->setAccessibleName(zweck);
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

// A control of `Art` with its object name and caption.
template <typename Art>
Art* benannter(QWidget* eltern, const QString& name, const QString& text) {
  auto* knopf = Benannt(new Art(eltern), name);
  knopf->setText(text);
  return knopf;
}

}  // namespace

// Leaves the window in its starting state: Memo1 on show, Memo2, Memo3 and Image1 hidden, nothing
// fetched yet. The pointer members own nothing; the Qt parents delete the controls.
TWebs::TWebs(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TWebs"));
  setWindowTitle(QStringLiteral("Neues aus der Redaktion."));
  // A title bar without any border icon: the window is left by its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setMinimumSize(499, 756);
  resize(499, 756);

  Panel1 = new QLabel(QStringLiteral("Aktuelles aus der Redaktion."), this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFixedHeight(65);
  QFont ueberschrift;
  // Systems without Comic Sans get a similar hand-written face, else any.
  ueberschrift.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                            QStringLiteral("Comic Relief"), QStringLiteral("URW Chancery L")});
  ueberschrift.setStyleHint(QFont::Cursive);
  // Sized in pixels, not points, so the heading fits the fixed 65 pixels of Panel1 whatever the
  // screen's resolution.
  ueberschrift.setPixelSize(32);
  Panel1->setFont(ueberschrift);
  QPalette schrift = Panel1->palette();
  schrift.setColor(QPalette::WindowText, Farbe(0x800000));
  Panel1->setPalette(schrift);

  // The three texts share one place; the visible one is on top.
  Memo1 = neues_memo(this, QStringLiteral("Memo1"), QStringLiteral("Erste Nachricht"));
  Memo2 = neues_memo(this, QStringLiteral("Memo2"), QStringLiteral("Zweite Nachricht"));
  Memo3 = neues_memo(this, QStringLiteral("Memo3"), QStringLiteral("Hilfetext"));
  Memo3->setPlainText(kHilfetext);
  Memo2->hide();
  Memo3->hide();
  auto* texte = new QGridLayout;
  texte->setContentsMargins(0, 0, 0, 0);
  texte->addWidget(Memo1, 0, 0);
  texte->addWidget(Memo2, 0, 0);
  texte->addWidget(Memo3, 0, 0);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedHeight(268);
  // The picture is stretched to the label, 268 pixels high and as wide as the window, without
  // keeping its proportions. The explicit minimum width of 1 replaces the pixmap's own width as
  // the lower bound, so a wide picture can't force the window wider.
  Image1->setScaledContents(true);
  Image1->setMinimumWidth(1);
  Image1->hide();

  Panel3 = Farbpanel(this, QStringLiteral("Panel3"));
  SpeedButton1 = benannter<QToolButton>(Panel3, QStringLiteral("SpeedButton1"), QStringLiteral("  Programmversionen"));
  SpeedButton2 = benannter<QToolButton>(Panel3, QStringLiteral("SpeedButton2"), QStringLiteral("Angebot"));
  for (QToolButton* knopf : {SpeedButton1, SpeedButton2}) {
    knopf->setAutoRaise(true);
    knopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  auto* umschalter = new QHBoxLayout(Panel3);
  umschalter->setContentsMargins(4, 2, 4, 2);
  umschalter->addWidget(SpeedButton1);
  umschalter->addWidget(SpeedButton2);

  GroupBox1 = new QGroupBox(QStringLiteral("Hier können Sie unsere neusten Programme kostenlos herunterladen. "), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* liste = new QGridLayout(GroupBox1);
  // Holds the addresses of the members, so that one loop can fill both the named pointers and
  // programme_. The order must follow the numbers, because Button2Click derives the program number
  // from the index.
  QRadioButton** knoepfe[] = {
      &RadioButton1,  &RadioButton2,  &RadioButton3,  &RadioButton4,  &RadioButton5,  &RadioButton6,  &RadioButton7,
      &RadioButton8,  &RadioButton9,  &RadioButton10, &RadioButton11, &RadioButton12, &RadioButton13, &RadioButton14,
      &RadioButton15, &RadioButton16, &RadioButton17, &RadioButton18, &RadioButton19, &RadioButton20, &RadioButton21};
  bool programme_bekannt = false;
  for (int i = 0; i < 21; ++i) {
    auto* knopf = benannter<QRadioButton>(GroupBox1, QStringLiteral("RadioButton%1").arg(i + 1), QString());
    *knoepfe[i] = knopf;
    programme_[i] = knopf;
    // Fills three columns of seven from top to bottom: i = 8, RadioButton9, goes to row 1, column
    // 1.
    liste->addWidget(knopf, i % 7, i / 7);
    // A program is offered only under its name; no names are configured.
    knopf->setVisible(!knopf->text().isEmpty());
    programme_bekannt = programme_bekannt || !knopf->text().isEmpty();
  }
  // With no named program the whole group disappears, instead of leaving an empty frame with a
  // heading.
  GroupBox1->setVisible(programme_bekannt);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Button1 = benannter<QPushButton>(Panel2, QStringLiteral("Button1"), QStringLiteral("Website"));
  Button3 = benannter<QPushButton>(Panel2, QStringLiteral("Button3"), QStringLiteral("Schliessen"));
  Button4 = benannter<QPushButton>(Panel2, QStringLiteral("Button4"), kHilfe);
  Button2 = benannter<QPushButton>(Panel2, QStringLiteral("Button2"), QStringLiteral("Download"));
  auto* leiste = new QHBoxLayout(Panel2);
  for (QPushButton* knopf : {Button1, Button3, Button4, Button2}) {
    // Without autoDefault, Return presses none of these buttons, so a stray Return can't close the
    // program.
    knopf->setAutoDefault(false);
    leiste->addWidget(knopf);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Panel1);
  // Only the texts have a stretch factor, so they take the extra height when the window is
  // enlarged.
  layout->addLayout(texte, 1);
  layout->addWidget(Image1);
  layout->addWidget(Panel3);
  layout->addWidget(GroupBox1);
  layout->addWidget(Panel2);

  connect(SpeedButton1, &QToolButton::clicked, this, &TWebs::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TWebs::SpeedButton2Click);
  connect(Button1, &QPushButton::clicked, this, &TWebs::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TWebs::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TWebs::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TWebs::Button4Click);
  connect(RadioButton1, &QRadioButton::clicked, this, &TWebs::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TWebs::RadioButton2Click);
  connect(RadioButton3, &QRadioButton::clicked, this, &TWebs::RadioButton3Click);
  connect(RadioButton4, &QRadioButton::clicked, this, &TWebs::RadioButton4Click);
  connect(RadioButton5, &QRadioButton::clicked, this, &TWebs::RadioButton5Click);
  connect(RadioButton6, &QRadioButton::clicked, this, &TWebs::RadioButton6Click);
  connect(RadioButton7, &QRadioButton::clicked, this, &TWebs::RadioButton7Click);
  connect(RadioButton8, &QRadioButton::clicked, this, &TWebs::RadioButton8Click);
  connect(RadioButton9, &QRadioButton::clicked, this, &TWebs::RadioButton9Click);
  connect(RadioButton10, &QRadioButton::clicked, this, &TWebs::RadioButton10Click);
  connect(RadioButton11, &QRadioButton::clicked, this, &TWebs::RadioButton11Click);
  connect(RadioButton12, &QRadioButton::clicked, this, &TWebs::RadioButton12Click);
  connect(RadioButton13, &QRadioButton::clicked, this, &TWebs::RadioButton13Click);
  connect(RadioButton14, &QRadioButton::clicked, this, &TWebs::RadioButton14Click);
  connect(RadioButton15, &QRadioButton::clicked, this, &TWebs::RadioButton15Click);
  connect(RadioButton17, &QRadioButton::clicked, this, &TWebs::RadioButton17Click);
  connect(RadioButton18, &QRadioButton::clicked, this, &TWebs::RadioButton18Click);
  connect(RadioButton19, &QRadioButton::clicked, this, &TWebs::RadioButton19Click);
  connect(RadioButton20, &QRadioButton::clicked, this, &TWebs::RadioButton20Click);
  connect(RadioButton21, &QRadioButton::clicked, this, &TWebs::RadioButton21Click);
}

// Centres the window each time it is shown, frame included, on its own screen or else the primary
// one. With neither, the position is left alone.
void TWebs::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frei = screen->availableGeometry();
  const QSize groesse = frameGeometry().size();
  // The area's own x and y are added because it need not start at 0, for example beside a task bar
  // or on a second screen. For an area of 1920 × 1040 at 0,0 and a frame of 499 × 800 the result
  // is 710,120.
  move(frei.x() + (frei.width() - groesse.width()) / 2, frei.y() + (frei.height() - groesse.height()) / 2);
}

// Blocks until the window is closed, and returns at once when there is nothing to show. The
// addresses are read anew on each call.
void TWebs::Nachrichten_zeigen() {
  Adressen = Netzadressen_lesen(Datenordner);
  if (Adressen.Nachricht1.isEmpty() && Adressen.Nachricht2.isEmpty() && Adressen.Nachrichtenbild.isEmpty()) return;
  // All three are fetched, whichever fails.
  const bool text1 = ladeNachrichten();
  const bool text2 = ladeNachrichten2();
  const bool bild = ladeNachrichten3();
  if (!text1 && !text2 && !bild) return;
  raise();
  exec();
}

// The failure check comes before any change, so an earlier text stays in place. On success Memo1
// comes to the front.
bool TWebs::ladeNachrichten() {
  const Ladeergebnis antwort = Herunterladen(Adressen.Nachricht1, Adressen.Zeitlimit_ms, kTexthoechstens);
  if (!antwort.ok) return false;
  Memo1->setPlainText(Nachrichtentext(antwort.Daten));
  setWindowTitle(QStringLiteral("Neues aus der Redaktion."));
  Memo1->show();
  Memo2->hide();
  return true;
}

// Works like ladeNachrichten for the other memo, and takes the front place from Memo1. If this
// download fails, Memo1 stays on show.
bool TWebs::ladeNachrichten2() {
  const Ladeergebnis antwort = Herunterladen(Adressen.Nachricht2, Adressen.Zeitlimit_ms, kTexthoechstens);
  if (!antwort.ok) return false;
  Memo2->setPlainText(Nachrichtentext(antwort.Daten));
  Memo2->show();
  Memo1->hide();
  return true;
}

// Image1 is touched only after the download, the size check and the decoding have all succeeded; a
// failure at one of these steps leaves the old picture.
bool TWebs::ladeNachrichten3() {
  const Ladeergebnis antwort = Herunterladen(Adressen.Nachrichtenbild, Adressen.Zeitlimit_ms, kBildhoechstens);
  if (!antwort.ok) return false;
  QBuffer puffer;
  // The data must be set before opening, since QBuffer ignores setData while open. The buffer is
  // declared before the reader so that it outlives it.
  puffer.setData(antwort.Daten);
  puffer.open(QIODevice::ReadOnly);
  QImageReader leser(&puffer, "jpeg");
  leser.setDecideFormatFromContent(false);
  // A picture that claims huge dimensions is refused before it is decoded.
  leser.setAllocationLimit(kBildspeicher_mb);
  const QSize groesse = leser.size();
  // The size is asked for before the pixels are decoded. An invalid size means that it could not
  // be determined; 4096 on a side is still accepted, 4097 is not.
  if (!groesse.isValid() || groesse.width() > kBildseite || groesse.height() > kBildseite) return false;
  const QImage bild = leser.read();
  // A readable header doesn't promise intact pixels; a damaged picture shows up here as a null
  // image.
  if (bild.isNull()) return false;
  Image1->setPixmap(QPixmap::fromImage(bild));
  // The picture belongs to the second text.
  Image1->setVisible(!Memo2->isHidden());
  return true;
}

// Acts only while the second text is on show. With the help open both message memos are hidden, so
// neither this button nor SpeedButton2 changes the page.
void TWebs::SpeedButton1Click() {
  if (!Memo2->isHidden()) {
    Memo1->show();
    Memo2->hide();
    Image1->hide();
  }
}

// The counterpart of SpeedButton1Click, acting only while Memo1 is on show; the picture comes and
// goes with the second text.
void TWebs::SpeedButton2Click() {
  if (!Memo1->isHidden()) {
    Memo1->hide();
    Memo2->show();
    Image1->show();
  }
}

void TWebs::Button1Click() {
  if (Webseite) Webseite();
}

// Radio buttons under one parent exclude each other, so the first checked one is the only one.
// Index 4 calls Download(5), for RadioButton5. With none checked nothing happens.
void TWebs::Button2Click() {
  for (int i = 0; i < int(programme_.size()); ++i) {
    if (programme_[i]->isChecked()) {
      if (Download) Download(i + 1);
      return;
    }
  }
}

// close() ends the modal loop, but exec() returns only after this slot has finished. When opened
// through Nachrichten_zeigen, the main window is therefore told to close before that call returns.
void TWebs::Button3Click() {
  close();
  Memo1->hide();
  if (QWidget* haupt = Hauptfenster()) haupt->close();
}

// Switches between help and messages by the caption. The way back leads to the first text, even if
// the second was on show before.
void TWebs::Button4Click() {
  if (Button4->text() == kHilfe) {
    Memo1->hide();
    Memo2->hide();
    Memo3->show();
    Button4->setText(kZurueck);
  } else {
    Memo1->show();
    Memo2->hide();
    Memo3->hide();
    Button4->setText(kHilfe);
  }
}

// Shared by the radio button slots: once a program is picked, the focus moves to the download
// button, so the space bar can press it.
void TWebs::Download_waehlen() { Button2->setFocus(); }

void TWebs::RadioButton1Click() { Download_waehlen(); }
void TWebs::RadioButton2Click() { Download_waehlen(); }
void TWebs::RadioButton3Click() { Download_waehlen(); }
void TWebs::RadioButton4Click() { Download_waehlen(); }
void TWebs::RadioButton5Click() { Download_waehlen(); }
void TWebs::RadioButton6Click() { Download_waehlen(); }
void TWebs::RadioButton7Click() { Download_waehlen(); }
void TWebs::RadioButton8Click() { Download_waehlen(); }
void TWebs::RadioButton9Click() { Download_waehlen(); }
void TWebs::RadioButton10Click() { Download_waehlen(); }
void TWebs::RadioButton11Click() { Download_waehlen(); }
void TWebs::RadioButton12Click() { Download_waehlen(); }
void TWebs::RadioButton13Click() { Download_waehlen(); }
void TWebs::RadioButton14Click() { Download_waehlen(); }
void TWebs::RadioButton15Click() { Download_waehlen(); }
void TWebs::RadioButton17Click() { Download_waehlen(); }
void TWebs::RadioButton18Click() { Download_waehlen(); }
void TWebs::RadioButton19Click() { Download_waehlen(); }
void TWebs::RadioButton20Click() { Download_waehlen(); }
void TWebs::RadioButton21Click() { Download_waehlen(); }
