#include "platform/widgets/scanner.h"

#include <pthread.h>
#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QByteArray>
#include <QMetaObject>
#include <QMetaType>
#include <QStringLiteral>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

// Choices:
// - Every scan asks for 150 dpi (the nearest value the source offers): enough
//   to read a receipt, small enough for a quick scan and a small file. All
//   other options stay at the source's defaults, so the backend's own
//   configuration decides mode and depth. (The test backend of SANE 1.2.1
//   defaults to 50/65536 dpi, which would give a single pixel.)
// - Grey and colour come back as Format_Grayscale8 and Format_RGB888; 16-bit
//   samples keep their high byte, 1-bit samples become 0 or 255.
// - A second Quellen_suchen while a search runs starts nothing; the running
//   search's Quellen_gefunden answers both.
// - The destructor stops a running scan at its next read and sends nothing.
//   It waits kNachAbbruch at most for the search and the scan to end (a
//   driver may hang); one still running then is left to end by itself.

namespace {

constexpr int kAufloesung = 150;
// Limits on what a backend may announce or send, so that a faulty driver
// cannot make us allocate without bound.
constexpr SANE_Int kMaxPunkte = 100000;
constexpr qsizetype kMaxDaten = qsizetype(1) << 30;
constexpr SANE_Int kLesepuffer = 64 * 1024;
// How long a use of SANE waits for the one before it.
constexpr auto kSaneFrei = std::chrono::seconds(30);
// How long the destructor waits for a stopped job (a driver may take a while
// to give the device back), and Warten for one to end.
constexpr auto kNachAbbruch = std::chrono::seconds(3);
constexpr auto kWarten = std::chrono::seconds(60);

// SANE is not re-entrant: one lock for every use in the process. Never
// destroyed: a thread a Scanner left behind may still hold it at exit.
std::timed_mutex& sane_sperre() {
  static auto* sperre = new std::timed_mutex;
  return *sperre;
}

// glibc loads its unwinder (libgcc_s) the first time a thread ends through
// pthread_exit or is cancelled. SANE backends end their reader threads so and
// cancel them asynchronously; a cancel that meets a reader inside that first
// load kills it holding the dynamic loader's lock, and every later dlopen and
// dlclose (sane_exit's among them) then waits for ever. A thread of our own
// ended first has the unwinder loaded before any backend runs.
void abwickler_laden() {
  static const bool geladen = [] {
    pthread_t faden;
    if (pthread_create(
            &faden, nullptr, [](void*) -> void* { pthread_exit(nullptr); }, nullptr) == 0)
      pthread_join(faden, nullptr);
    return true;
  }();
  Q_UNUSED(geladen);
}

// SANE started for one use, under the lock; ended again afterwards so that
// the next use reads the configuration afresh. A use still holding the lock
// after kSaneFrei (one left behind in a driver that hangs) makes the scanner
// count as busy instead of blocking this one too.
class Sitzung {
 public:
  Sitzung() : sperre_(sane_sperre(), kSaneFrei) {
    if (!sperre_.owns_lock()) return;
    abwickler_laden();
    SANE_Int version = 0;
    status_ = sane_init(&version, nullptr);
  }
  ~Sitzung() {
    if (status_ == SANE_STATUS_GOOD) sane_exit();
  }
  Sitzung(const Sitzung&) = delete;
  Sitzung& operator=(const Sitzung&) = delete;
  SANE_Status status() const { return status_; }

 private:
  std::unique_lock<std::timed_mutex> sperre_;
  SANE_Status status_ = SANE_STATUS_DEVICE_BUSY;
};

class Geraet {
 public:
  explicit Geraet(SANE_Handle h) : h_(h) {}
  ~Geraet() {
    sane_cancel(h_);
    sane_close(h_);
  }
  Geraet(const Geraet&) = delete;
  Geraet& operator=(const Geraet&) = delete;
  SANE_Handle handle() const { return h_; }

 private:
  SANE_Handle h_;
};

QString status_text(SANE_Status status) {
  switch (status) {
    case SANE_STATUS_UNSUPPORTED: return QStringLiteral("Der Vorgang wird nicht unterstützt.");
    case SANE_STATUS_CANCELLED: return QStringLiteral("Der Vorgang wurde abgebrochen.");
    case SANE_STATUS_DEVICE_BUSY: return QStringLiteral("Der Scanner ist belegt.");
    case SANE_STATUS_INVAL: return QStringLiteral("Ungültige Angabe oder unbekannter Scanner.");
    case SANE_STATUS_JAMMED: return QStringLiteral("Papierstau im Vorlageneinzug.");
    case SANE_STATUS_NO_DOCS: return QStringLiteral("Keine Vorlage im Einzug.");
    case SANE_STATUS_COVER_OPEN: return QStringLiteral("Die Abdeckung ist offen.");
    case SANE_STATUS_IO_ERROR: return QStringLiteral("Ein-/Ausgabefehler.");
    case SANE_STATUS_NO_MEM: return QStringLiteral("Nicht genügend Speicher.");
    case SANE_STATUS_ACCESS_DENIED: return QStringLiteral("Zugriff verweigert.");
    default: return QString::fromUtf8(sane_strstatus(status));
  }
}

QString fehler_text(SANE_Status status) {
  return QStringLiteral("Der Scanner meldet einen Fehler: ") + status_text(status);
}

QString format_fehler() { return QStringLiteral("Das Bildformat des Scanners wird nicht unterstützt."); }
QString speicher_fehler() { return QStringLiteral("Nicht genügend Speicher für das gescannte Bild."); }

QList<Scannerquelle> quellen_lesen() {
  QList<Scannerquelle> quellen;
  Sitzung sitzung;
  if (sitzung.status() != SANE_STATUS_GOOD) return quellen;
  const SANE_Device** liste = nullptr;
  if (sane_get_devices(&liste, SANE_TRUE) != SANE_STATUS_GOOD || !liste) return quellen;
  for (const SANE_Device** d = liste; *d; ++d) {
    if (!(*d)->name) continue;
    Scannerquelle q;
    q.name = QString::fromUtf8((*d)->name);
    const QString hersteller = QString::fromUtf8((*d)->vendor ? (*d)->vendor : "");
    const QString modell = QString::fromUtf8((*d)->model ? (*d)->model : "");
    q.produkt = QString(hersteller + QLatin1Char(' ') + modell).trimmed();
    if (q.produkt.isEmpty()) q.produkt = q.name;
    quellen.append(q);
  }
  return quellen;
}

// Sets the resolution option to the allowed value nearest to `dpi`; returns
// the resolution the source then reports, 0 when it has none.
double aufloesung_setzen(SANE_Handle h, int dpi) {
  for (SANE_Int i = 1;; ++i) {
    const SANE_Option_Descriptor* o = sane_get_option_descriptor(h, i);
    if (!o) return 0;
    if (!o->name || std::strcmp(o->name, SANE_NAME_SCAN_RESOLUTION) != 0) continue;
    if ((o->type != SANE_TYPE_INT && o->type != SANE_TYPE_FIXED) || o->size != SANE_Int(sizeof(SANE_Word)) ||
        !SANE_OPTION_IS_ACTIVE(o->cap))
      return 0;
    const bool fest = o->type == SANE_TYPE_FIXED;
    if (SANE_OPTION_IS_SETTABLE(o->cap)) {
      SANE_Word wert = fest ? SANE_FIX(dpi) : dpi;
      if (o->constraint_type == SANE_CONSTRAINT_RANGE && o->constraint.range) {
        const SANE_Range* r = o->constraint.range;
        wert = std::clamp(wert, r->min, r->max);
        if (r->quant > 0) {
          const long long schritte = std::llround(double(wert - r->min) / r->quant);
          wert = SANE_Word(std::min<long long>(r->max, r->min + schritte * r->quant));
        }
      } else if (o->constraint_type == SANE_CONSTRAINT_WORD_LIST && o->constraint.word_list &&
                 o->constraint.word_list[0] > 0) {
        const SANE_Word* liste = o->constraint.word_list;
        SANE_Word best = liste[1];
        for (SANE_Int k = 1; k <= liste[0]; ++k)
          if (std::llabs(static_cast<long long>(liste[k]) - wert) < std::llabs(static_cast<long long>(best) - wert))
            best = liste[k];
        wert = best;
      }
      SANE_Int info = 0;
      sane_control_option(h, i, SANE_ACTION_SET_VALUE, &wert, &info);  // on failure the default stays
    }
    SANE_Word jetzt = 0;
    if (sane_control_option(h, i, SANE_ACTION_GET_VALUE, &jetzt, nullptr) != SANE_STATUS_GOOD) return 0;
    return fest ? SANE_UNFIX(jetzt) : double(jetzt);
  }
}

struct Ebene {
  SANE_Parameters p{};
  QByteArray daten;
};

int kanaele(const SANE_Parameters& p) { return p.format == SANE_FRAME_RGB ? 3 : 1; }

// The shortest line the announced format needs, 0 for a format we cannot read.
qsizetype zeilenlaenge(const SANE_Parameters& p) {
  if (p.pixels_per_line <= 0 || p.pixels_per_line > kMaxPunkte) return 0;
  const qsizetype proben = qsizetype(p.pixels_per_line) * kanaele(p);
  switch (p.depth) {
    case 1: return (proben + 7) / 8;
    case 8: return proben;
    case 16: return proben * 2;
    default: return 0;
  }
}

bool lesbar(const SANE_Parameters& p) {
  switch (p.format) {
    case SANE_FRAME_GRAY:
    case SANE_FRAME_RGB:
    case SANE_FRAME_RED:
    case SANE_FRAME_GREEN:
    case SANE_FRAME_BLUE: break;
    default: return false;
  }
  const qsizetype noetig = zeilenlaenge(p);
  return noetig > 0 && p.bytes_per_line >= noetig && p.bytes_per_line <= kMaxDaten / 16 &&
         (p.lines == -1 || (p.lines > 0 && p.lines <= kMaxPunkte));
}

// Sample `index` of a line as 0 (dark) to 255 (bright). A set bit is black in
// a grey frame and full intensity in a colour frame.
inline uchar probe(const uchar* zeile, qsizetype index, int tiefe, bool grau) {
  switch (tiefe) {
    case 8: return zeile[index];
    case 16: {
      std::uint16_t wert;
      std::memcpy(&wert, zeile + 2 * index, 2);
      return uchar(wert >> 8);
    }
    default: {
      const bool gesetzt = (zeile[index / 8] >> (7 - index % 8)) & 1;
      return gesetzt != grau ? 255 : 0;
    }
  }
}

int ganze_zeilen(const Ebene& e) {
  qsizetype n = e.daten.size() / e.p.bytes_per_line;
  if (e.p.lines > 0) n = std::min<qsizetype>(n, e.p.lines);
  return int(std::min<qsizetype>(n, kMaxPunkte));
}

struct Ergebnis {
  QImage bild;
  QString fehler;
};

Ergebnis bild_bauen(const QVector<Ebene>& ebenen) {
  const SANE_Parameters& p = ebenen.front().p;
  const int breite = p.pixels_per_line;
  int hoehe = ganze_zeilen(ebenen.front());

  if (ebenen.size() == 1 && (p.format == SANE_FRAME_GRAY || p.format == SANE_FRAME_RGB)) {
    if (hoehe == 0) return {{}, QStringLiteral("Der Scanner hat kein Bild geliefert.")};
    const bool grau = p.format == SANE_FRAME_GRAY;
    QImage bild(breite, hoehe, grau ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (bild.isNull()) return {{}, speicher_fehler()};
    const qsizetype proben = qsizetype(breite) * kanaele(p);
    for (int y = 0; y < hoehe; ++y) {
      const auto* quelle =
          reinterpret_cast<const uchar*>(ebenen.front().daten.constData()) + qsizetype(y) * p.bytes_per_line;
      uchar* ziel = bild.scanLine(y);
      for (qsizetype i = 0; i < proben; ++i) ziel[i] = probe(quelle, i, p.depth, grau);
    }
    return {bild, {}};
  }

  // Three-pass colour: one frame per channel, in the order the source likes.
  const Ebene* kanal[3] = {nullptr, nullptr, nullptr};
  for (const Ebene& e : ebenen) {
    int k = e.p.format == SANE_FRAME_RED     ? 0
            : e.p.format == SANE_FRAME_GREEN ? 1
            : e.p.format == SANE_FRAME_BLUE  ? 2
                                             : -1;
    if (k < 0 || kanal[k] || e.p.pixels_per_line != breite || e.p.depth != p.depth) return {{}, format_fehler()};
    kanal[k] = &e;
    hoehe = std::min(hoehe, ganze_zeilen(e));
  }
  if (!kanal[0] || !kanal[1] || !kanal[2]) return {{}, format_fehler()};
  if (hoehe == 0) return {{}, QStringLiteral("Der Scanner hat kein Bild geliefert.")};
  QImage bild(breite, hoehe, QImage::Format_RGB888);
  if (bild.isNull()) return {{}, speicher_fehler()};
  for (int y = 0; y < hoehe; ++y) {
    uchar* ziel = bild.scanLine(y);
    for (int k = 0; k < 3; ++k) {
      const auto* quelle =
          reinterpret_cast<const uchar*>(kanal[k]->daten.constData()) + qsizetype(y) * kanal[k]->p.bytes_per_line;
      for (int x = 0; x < breite; ++x) ziel[3 * x + k] = probe(quelle, x, p.depth, false);
    }
  }
  return {bild, {}};
}

// One scan with the source's defaults; a null image with an empty text when
// it was cancelled.
Ergebnis scannen(const QByteArray& name, const std::atomic<bool>& abbrechen) {
  Sitzung sitzung;
  if (sitzung.status() != SANE_STATUS_GOOD)
    return {{}, QStringLiteral("SANE lässt sich nicht starten: ") + status_text(sitzung.status())};
  SANE_Handle h = nullptr;
  const SANE_Status offen = sane_open(name.constData(), &h);
  if (offen != SANE_STATUS_GOOD || !h)
    return {{}, QStringLiteral("Der Scanner lässt sich nicht öffnen: ") + status_text(offen)};
  Geraet geraet(h);
  const double dpi = aufloesung_setzen(h, kAufloesung);

  QVector<Ebene> ebenen;
  QByteArray puffer(kLesepuffer, Qt::Uninitialized);
  qsizetype gesamt = 0;
  for (;;) {
    if (abbrechen) return {};
    SANE_Status st = sane_start(h);
    if (st == SANE_STATUS_CANCELLED) return {};
    if (st != SANE_STATUS_GOOD) return {{}, fehler_text(st)};
    Ebene e;
    st = sane_get_parameters(h, &e.p);
    if (st != SANE_STATUS_GOOD) return {{}, fehler_text(st)};
    if (!lesbar(e.p)) return {{}, format_fehler()};
    // A source that does not know the height (a hand scanner) sends -1;
    // then the buffer grows as lines arrive.
    const qsizetype erwartet = e.p.lines > 0 ? qsizetype(e.p.lines) * e.p.bytes_per_line : 0;
    if (erwartet > kMaxDaten - gesamt) return {{}, speicher_fehler()};
    if (erwartet > 0) e.daten.reserve(erwartet);
    for (;;) {
      if (abbrechen) return {};
      SANE_Int n = 0;
      st = sane_read(h, reinterpret_cast<SANE_Byte*>(puffer.data()), kLesepuffer, &n);
      if (st == SANE_STATUS_EOF) break;
      if (st == SANE_STATUS_CANCELLED) return {};
      if (st != SANE_STATUS_GOOD) return {{}, fehler_text(st)};
      if (n <= 0) continue;
      n = std::min(n, kLesepuffer);
      if (gesamt + n > kMaxDaten) return {{}, speicher_fehler()};
      // Data beyond the announced height is dropped.
      const qsizetype nimm = erwartet > 0 ? std::min<qsizetype>(n, erwartet - e.daten.size()) : n;
      if (nimm > 0) {
        e.daten.append(puffer.constData(), nimm);
        gesamt += nimm;
      }
    }
    const bool letzte = e.p.last_frame;
    ebenen.append(std::move(e));
    if (letzte) break;
    if (ebenen.size() >= 3) return {{}, format_fehler()};
  }
  Ergebnis ergebnis = bild_bauen(ebenen);
  if (!ergebnis.bild.isNull() && dpi > 0) {
    const int punkte_je_meter = int(std::lround(dpi / 0.0254));
    ergebnis.bild.setDotsPerMeterX(punkte_je_meter);
    ergebnis.bild.setDotsPerMeterY(punkte_je_meter);
  }
  return ergebnis;
}

// What a job's thread shares with its Scanner. The thread keeps its own
// share to the end, so a thread the Scanner left behind touches nothing of
// the Scanner.
struct Auftrag {
  std::atomic<bool> abbrechen{false};
  std::mutex sperre;
  std::condition_variable ende;
  bool fertig = false;           // the signal is set, the thread is ending
  bool verlassen = false;        // the Scanner went without waiting: post nothing
  std::function<void()> signal;  // set by the thread when it is done
};

using Frist = std::chrono::steady_clock::time_point;

// One kind of job of a Scanner, on the GUI thread: the running job, if any.
struct Platz {
  std::shared_ptr<Auftrag> auftrag;
  std::thread faden;
};

}  // namespace

QList<Scannerquelle> Scannerquellen() { return quellen_lesen(); }

struct Scanner::Impl {
  explicit Impl(Scanner* scanner) : q(scanner) {}

  // Runs `arbeit` on a thread of its own; what it returns is called on the
  // GUI thread to send the signal.
  bool starten(Platz& p, std::function<std::function<void()>(const std::atomic<bool>& abbrechen)> arbeit) {
    auto a = std::make_shared<Auftrag>();
    try {
      p.faden = std::thread([this, &p, a, arbeit = std::move(arbeit)] {
        std::function<void()> signal = arbeit(a->abbrechen);
        std::lock_guard<std::mutex> lock(a->sperre);
        a->signal = std::move(signal);
        a->fertig = true;
        a->ende.notify_all();
        // Posted to the Scanner: dropped with it when it is destroyed first.
        // When Warten has sent the signal already, the event finds the job gone.
        if (!a->verlassen)
          QMetaObject::invokeMethod(
              q,
              [this, &p, a] {
                if (p.auftrag == a && abwarten(p, {})) liefern(p);
              },
              Qt::QueuedConnection);
      });
    } catch (const std::system_error&) {
      return false;
    }
    p.auftrag = std::move(a);
    return true;
  }

  // Waits until `bis` for the running job's thread to end; true when it has
  // and is joined.
  static bool abwarten(Platz& p, Frist bis) {
    Auftrag& a = *p.auftrag;
    {
      std::unique_lock<std::mutex> lock(a.sperre);
      if (!a.ende.wait_until(lock, bis, [&a] { return a.fertig; })) return false;
    }
    p.faden.join();
    return true;
  }

  // Sends the signal of the job whose thread was joined.
  static void liefern(Platz& p) {
    // Cleared before the signal, so that its slot may start again.
    const std::shared_ptr<Auftrag> a = std::move(p.auftrag);
    std::function<void()> signal = std::move(a->signal);
    if (signal) signal();
  }

  Scanner* q;
  Platz suche;
  Platz scan;
};

Scanner::Scanner(QObject* parent) : QObject(parent), d_(std::make_unique<Impl>(this)) {
  static const bool registriert = [] {
    qRegisterMetaType<Scannerquelle>();
    qRegisterMetaType<QList<Scannerquelle>>();
    return true;
  }();
  Q_UNUSED(registriert);
}

Scanner::~Scanner() {
  Platz* plaetze[] = {&d_->suche, &d_->scan};
  for (Platz* p : plaetze)
    if (p->auftrag) p->auftrag->abbrechen = true;
  const Frist bis = std::chrono::steady_clock::now() + kNachAbbruch;
  for (Platz* p : plaetze) {
    if (!p->auftrag || Impl::abwarten(*p, bis)) continue;
    // Left to end by itself: it still ends SANE and gives its lock back.
    std::lock_guard<std::mutex> lock(p->auftrag->sperre);
    p->auftrag->verlassen = true;
    p->faden.detach();
  }
}

void Scanner::Quellen_suchen() {
  if (d_->suche.auftrag) return;
  const bool gestartet = d_->starten(d_->suche, [this](const std::atomic<bool>&) {
    QList<Scannerquelle> quellen = quellen_lesen();
    return std::function<void()>([this, quellen] { Q_EMIT Quellen_gefunden(quellen); });
  });
  if (!gestartet) Q_EMIT Quellen_gefunden(quellen_lesen());
}

bool Scanner::Scannen(const QString& name) {
  if (name.isEmpty() || d_->scan.auftrag) return false;
  return d_->starten(d_->scan, [this, geraet = name.toUtf8()](const std::atomic<bool>& abbrechen) {
    Ergebnis e;
    try {
      e = scannen(geraet, abbrechen);
    } catch (const std::bad_alloc&) {
      e = {{}, speicher_fehler()};
    }
    return std::function<void()>([this, e] { Q_EMIT Fertig(e.bild, e.fehler); });
  });
}

bool Scanner::Laeuft() const { return d_->scan.auftrag != nullptr; }

bool Scanner::Warten() {
  const Frist bis = std::chrono::steady_clock::now() + kWarten;
  bool alle = true;
  for (Platz* p : {&d_->suche, &d_->scan}) {
    if (!p->auftrag) continue;
    if (Impl::abwarten(*p, bis))
      Impl::liefern(*p);
    else
      alle = false;
  }
  return alle;
}
