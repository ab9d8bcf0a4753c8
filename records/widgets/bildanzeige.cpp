/*
 * Keeps receipt pictures in the folder below Datenordner, shows them in one viewer window and
 * prints them. The free functions do the folder and file work and report failures to the user;
 * TBild puts what they read on screen or paper. Which receipt is meant travels in Belegname, which
 * is no member of TBild and must be set before the viewer is called. The print scale travels in
 * Optionen: the spin box writes it, Drucken reads it, and Button1Click saves the options after
 * printing.
 */
#include "records/widgets/bildanzeige.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "records/core/beleg.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"

// Set by the constructor and reset by the destructor, so it is null outside the viewer's lifetime
// and callers test it first.
TBild* Bild = nullptr;

namespace {

// Joined without a separator, so Datenordner has to end with its own slash. Built anew on each
// call and thus follows a change of Datenordner.
QString Belegpfad() { return Datenordner + QString::fromUtf16(Belegordner); }

// Writes through QSaveFile so that a failed write leaves no half picture.
bool Bild_schreiben(const QImage& bild, const QString& pfad, const char* format, int qualitaet) {
  QSaveFile out(pfad);
  if (!files::openRewrite(out)) return false;
  // A negative quality leaves the format's own default, as for the bitmap in Scan_umwandeln.
  QImageWriter writer(&out, format);
  if (qualitaet >= 0) writer.setQuality(qualitaet);
  if (!writer.write(bild)) {
    out.cancelWriting();
    files::reportWriteError(pfad, QFileDevice::WriteError);
    return false;
  }
  return files::commitRewrite(out);
}

constexpr int Knopfbreite = 120;

}  // namespace

void Bildname_ablehnen(const QString& name) {
  messages::hint(
      QStringLiteral("  Der Bildname >") + name + QStringLiteral("< ist als Dateiname nicht zulässig.    \n") +
      QStringLiteral(
          "  Er darf weder \"/\" noch \"\\\" noch Steuerzeichen enthalten, nicht \".\" oder \"..\" sein    \n") +
      QStringLiteral("  und nicht mit einem Leerzeichen beginnen oder enden.    \n"));
}

// mkpath also succeeds when the folder is already there, so this can be called before every write.
bool Belegordner_anlegen() {
  const QString ordner = Belegpfad();
  if (QDir().mkpath(ordner)) return true;
  messages::error(QStringLiteral("  Der Ordner >") + QDir::toNativeSeparators(ordner) +
                  QStringLiteral("< kann nicht angelegt werden.    "));
  return false;
}

QRect Druckrechteck(QSize bild, qint32 massstab) {
  // 0 and negative scales count as 1. The 64-bit type matters for the products below, which are
  // formed before they are clamped.
  const qint64 s = massstab < 1 ? 1 : massstab;
  // Clamped so that a huge scale cannot wrap around into a small rectangle.
  constexpr qint64 grenze = std::numeric_limits<int>::max() / 2;
  // 800 pixels at scale 3 give 2400. 3000 pixels at scale 1000000 would give 3000000000, beyond
  // int, and become 1073741823. Half the int range also leaves room for the offset of 200 that
  // QRect adds. Width and height are clamped separately, so the proportions hold only below the
  // limit.
  const int breite = int(std::min(qint64(bild.width()) * s, grenze));
  const int hoehe = int(std::min(qint64(bild.height()) * s, grenze));
  return QRect(200, 100, breite, hoehe);
}

QImage Bild_lesen(const QString& pfad) {
  // Opened by the file layer: a pipe named like a picture would block
  // QImageReader's own open.
  QFile datei;
  // Stays null when the file cannot be opened, so that a failed open and a failed decode end in
  // the same message below.
  QImage bild;
  if (files::openRead(datei, pfad).ok()) {
    QImageReader reader(&datei, QFileInfo(pfad).suffix().toLatin1());
    bild = reader.read();
  }
  if (bild.isNull())
    messages::error(QStringLiteral("  Das Bild >") + QDir::toNativeSeparators(pfad) +
                    QStringLiteral("< kann nicht gelesen werden.    "));
  return bild;
}

Umwandlung Scan_umwandeln(const QImage& vorschau, const QString& scanname, bool scan_offen, const QString& belegname,
                          const std::function<void()>& liste_auffrischen) {
  const QString bmp_name = scanname + QStringLiteral(".bmp");
  // The receipt name must still be the one the scan gave: scan "Ofen" needs "Ofen.bmp", compared
  // with case. Once the user has typed another name, the pending scan is left alone.
  if (!scan_offen || scanname.isEmpty() || belegname != bmp_name) return Umwandlung::Keine;
  if (!files::isSafeName(scanname) || !files::isSafeName(bmp_name)) {
    Bildname_ablehnen(scanname);
    return Umwandlung::Abgelehnt;
  }
  if (!Belegordner_anlegen()) return Umwandlung::Fehler;
  const QString ordner = Belegpfad();
  const QString jpg_name = scanname + QStringLiteral(".jpg");
  // Either file may be the receipt of another booking.
  if (files::existsAnyCase(ordner, bmp_name) || files::existsAnyCase(ordner, jpg_name)) return Umwandlung::Keine;
  if (vorschau.isNull()) return Umwandlung::Keine;

  auto auffrischen = [&] {
    if (liste_auffrischen) liste_auffrischen();
  };
  const QString bmp = ordner + bmp_name;
  // When this fails the folder holds no new picture, so the list needs no refreshing.
  if (!Bild_schreiben(vorschau, bmp, "bmp", -1)) return Umwandlung::Fehler;
  auffrischen();
  // The JPEG is made from the bitmap as read back from disk, not from the preview, so an
  // unreadable bitmap ends as Fehler.
  const QImage gelesen = Bild_lesen(bmp);
  const bool ok = !gelesen.isNull() && Bild_schreiben(gelesen, ordner + jpg_name, "jpg", 20);
  // Removed whether or not the JPEG was written; the second refresh then takes the bitmap off the
  // list.
  QFile::remove(bmp);
  auffrischen();
  return ok ? Umwandlung::Umgewandelt : Umwandlung::Fehler;
}

TBild::TBild(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Bild anzeigen."));

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  Image1 = new QLabel;
  // Scaled contents together with the ignored size policy let the label fill the viewport whatever
  // the picture's size; otherwise the pixmap's size hint would bring scroll bars into the whole
  // view.
  Image1->setScaledContents(true);
  Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  Image1->setMinimumSize(1, 1);
  Image2 = new QLabel(this);
  Image2->hide();
  ScrollBox1->setWidgetResizable(true);
  ScrollBox1->setWidget(Image1);

  Panel1 = new QFrame(this);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setFixedHeight(50);
  Label1 = new QLabel(QStringLiteral("Ausdruck verkleinern"), Panel1);
  Label2 = new QLabel(QStringLiteral("oder vergrössern."), Panel1);
  RxSpinEdit1 = new QSpinBox(Panel1);
  RxSpinEdit1->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // The two labels stacked beside the scale input are its one caption.
  RxSpinEdit1->setAccessibleName(Label1->text() + QLatin1Char(' ') + Label2->text());
  Button1 = new QPushButton(QStringLiteral("Drucken >>"), Panel1);
  Button3 = new QPushButton(QStringLiteral("Originalgrösse"), Panel1);
  Button4 = new QPushButton(QStringLiteral("Gesamtansicht"), Panel1);
  Button2 = new QPushButton(QStringLiteral("Beenden"), Panel1);
  Button4->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ScrollBox1, 1);
  layout->addWidget(Panel1);

  connect(Button1, &QPushButton::clicked, this, &TBild::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TBild::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TBild::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TBild::Button4Click);
  connect(RxSpinEdit1, &QSpinBox::valueChanged, this, &TBild::RxSpinEdit1Change);

  // Without a default printer the result is null, which Drucken reports to the user.
  Drucker_erzeugen = []() -> std::unique_ptr<QPrinter> {
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull()) return nullptr;
    return std::make_unique<QPrinter>(standard, QPrinter::HighResolution);
  };

  FormCreate();
  Bild = this;
}

TBild::~TBild() {
  // A viewer created later may have taken the pointer over; that one stays registered.
  if (Bild == this) Bild = nullptr;
}

void TBild::FormCreate() {
  move(0, 0);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
  const int labelbreite = std::max(Label1->sizeHint().width(), Label2->sizeHint().width());
  Label1->setGeometry(8, 6, labelbreite, 18);
  Label2->setGeometry(8, 25, labelbreite, 18);
  RxSpinEdit1->setGeometry(16 + labelbreite, 12, 80, 25);
  for (QPushButton* knopf : {Button1, Button2, Button3, Button4})
    knopf->resize(std::max(Knopfbreite, knopf->sizeHint().width()), 30);
  Knoepfe_setzen();
}

void TBild::Knoepfe_setzen() {
  // Right of the middle by 65 pixels, clear of the scale input on the left;
  // the two view buttons take each other's place.
  Knoepfe_um_Mitte({{Button1}, {Button3, Button4}, {Button2}}, numbers::half(width()), 65);
}

void TBild::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Knoepfe_setzen();
}

// Both labels share one scroll area, and setWidget deletes the widget it replaces. The old label
// is therefore taken out first and given back to this window as parent, so that it survives for
// the next switch.
void TBild::Gesamtansicht_zeigen() {
  if (ScrollBox1->widget() != Image1) {
    QWidget* alt = ScrollBox1->takeWidget();
    if (alt) {
      alt->setParent(this);
      alt->hide();
    }
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setWidget(Image1);
  }
  Image2->hide();
  Image1->show();
}

void TBild::Anzeigen(const QImage& bild) {
  // Fires RxSpinEdit1Change, which writes the same value back into Optionen.
  RxSpinEdit1->setValue(Optionen.int32(Optionssatz::Bildmassstab));
  Button3->show();
  Button4->hide();
  setWindowTitle(QStringLiteral("Angezeigtes Bild = ") + Belegname);
  ScrollBox1->show();
  Gesamtansicht_zeigen();
  Image1->setPixmap(QPixmap::fromImage(bild));
  showMaximized();
  raise();
  activateWindow();
}

bool TBild::Belegdatei_anzeigen() {
  // A name read from the booking file is never used as a path when unsafe.
  if (!files::isSafeName(Belegname)) return false;
  const QString ordner = Belegpfad();
  if (!files::existsAnyCase(ordner, Belegname)) return false;
  // A missing file was a quiet false above; a file that exists but cannot be read brings the
  // message of Bild_lesen.
  const QImage bild = Bild_lesen(files::resolve(ordner, Belegname));
  if (bild.isNull()) return false;
  Anzeigen(bild);
  return true;
}

void TBild::Button3Click() {
  Button3->hide();
  Button4->show();
  if (!files::isSafeName(Belegname)) return;
  const QString ordner = Belegpfad();
  if (!files::existsAnyCase(ordner, Belegname)) return;
  const QImage bild = Bild_lesen(files::resolve(ordner, Belegname));
  if (bild.isNull()) return;
  Image2->setPixmap(QPixmap::fromImage(bild));
  // The scroll area does not resize this label, so it must take the picture's own size here to be
  // shown unscaled with scroll bars.
  Image2->adjustSize();
  if (ScrollBox1->widget() != Image2) {
    QWidget* alt = ScrollBox1->takeWidget();
    if (alt) {
      alt->setParent(this);
      alt->hide();
    }
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setWidget(Image2);
  }
  ScrollBox1->show();
  Image1->hide();
  Image2->show();
}

void TBild::Button4Click() {
  ScrollBox1->show();
  Gesamtansicht_zeigen();
  Button3->show();
  Button4->hide();
}

void TBild::Button2Click() {
  close();
  // The window is hidden, not destroyed, so it is put back to the whole view for the next picture.
  // Anzeigen shows the scroll area again.
  Gesamtansicht_zeigen();
  ScrollBox1->hide();
  Button3->show();
  Button4->hide();
}

void TBild::RxSpinEdit1Change(int wert) { Optionen.setInt32(Optionssatz::Bildmassstab, wert); }

bool TBild::Drucken(const QString& pfad) {
  // Read before a printer is created, so an unreadable picture starts no print job.
  const QImage bild = Bild_lesen(pfad);
  if (bild.isNull()) return false;
  std::unique_ptr<QPrinter> drucker = Drucker_erzeugen ? Drucker_erzeugen() : nullptr;
  if (!drucker) {
    messages::error(QStringLiteral("  Es ist kein Drucker eingerichtet.    "));
    return false;
  }
  QPainter maler;
  if (!maler.begin(drucker.get())) {
    messages::error(QStringLiteral("  Der Druck konnte nicht begonnen werden.    "));
    return false;
  }
  // The image is stretched into the rectangle: 600 x 400 at scale 4 covers 2400 x 1600 printer
  // pixels.
  maler.drawImage(Druckrechteck(bild.size(), Optionen.int32(Optionssatz::Bildmassstab)), bild);
  return maler.end();
}

void TBild::Button1Click() {
  if (!Belegname.isEmpty() && !files::isSafeName(Belegname)) {
    Bildname_ablehnen(Belegname);
  } else if (Belegname.size() > 4) {
    // Cuts the suffix, "Ofen.jpg" to "Ofen"; the length test above keeps the base from being
    // empty.
    const QString basis = Belegname.chopped(4);
    const QString ordner = Belegpfad();
    // The bitmap first, then the JPEG of the same name, each a job of its own.
    for (const QString& endung : {QStringLiteral(".bmp"), QStringLiteral(".jpg")}) {
      const QString name = basis + endung;
      if (files::isSafeName(name) && files::existsAnyCase(ordner, name)) Drucken(files::resolve(ordner, name));
    }
  }
  opt_speichern();
}
