// zozo_key_probe: how soon a key pressed shows on the screen, for the window
// tests on a real X server. It finds a disc of the colour given in the first
// window, waits until the square around it stands still, presses the key
// (through xdotool, into the window that has the keyboard), then grabs that
// square in each window as fast as it can until its pixels change, and
// prints one JSON line: for each window, the milliseconds from the press to
// the first picture that shows it, and how many new pictures the window drew
// before it (the first new picture that shows it counts 1). The key is let
// go at the end. Exit status 0 when every window showed the key in time, 1
// when one did not, 2 for bad usage or a disc that is not there.
//
//   zozo_key_probe --key KEYSYM --color RRGGBB --window ID [--window ID...]
//                  [--area X,Y,W,H] [--timeout-ms MS]
//
// --area: where in each window the disc is looked for (its arena); by
// default the whole window. Each window shows the same game at the same
// place, so the square is found once, in the first.

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct TWatched {
    WId id = 0;
    QByteArray still;       // the square before the press
    QByteArray last;        // the last picture of the whole area
    int pictures = 0;       // new pictures since the press: frames drawn
    std::optional<double> shown_ms;
    std::optional<int> shown_picture;
};

QImage Grab(QScreen& screen, WId id, const QRect& r)
{
    return screen.grabWindow(id, r.x(), r.y(), r.width(), r.height()).toImage().convertToFormat(QImage::Format_RGB32);
}

QByteArray Fingerprint(const QImage& image)
{
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// The middle of the pixels of that colour, if there are enough of them to
// be a disc.
std::optional<QPoint> FindDisc(const QImage& image, QRgb color)
{
    long long x = 0, y = 0, n = 0;
    for (int j = 0; j < image.height(); ++j) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(j));
        for (int i = 0; i < image.width(); ++i)
            if ((row[i] & 0xFFFFFF) == (color & 0xFFFFFF)) {
                x += i;
                y += j;
                ++n;
            }
    }
    if (n < 40)
        return std::nullopt;
    return QPoint(static_cast<int>(x / n), static_cast<int>(y / n));
}

int Usage()
{
    std::fprintf(stderr, "usage: zozo_key_probe --key KEYSYM --color RRGGBB --window ID [--window ID...] "
                         "[--area X,Y,W,H] [--timeout-ms MS]\n");
    return 2;
}

double MsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QString key;
    std::optional<QRgb> color;
    std::optional<QRect> area;
    std::vector<TWatched> windows;
    int timeout_ms = 3000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& a = args[i];
        const QString& v = args[i + 1];
        bool ok = true;
        if (a == QLatin1String("--key")) {
            key = v;
        } else if (a == QLatin1String("--color")) {
            color = v.toUInt(&ok, 16);
        } else if (a == QLatin1String("--window")) {
            TWatched w;
            w.id = static_cast<WId>(v.toULongLong(&ok, 0));
            windows.push_back(w);
        } else if (a == QLatin1String("--timeout-ms")) {
            timeout_ms = v.toInt(&ok);
        } else if (a == QLatin1String("--area")) {
            const QStringList n = v.split(QLatin1Char(','));
            ok = n.size() == 4;
            if (ok)
                area = QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        } else {
            return Usage();
        }
        if (!ok)
            return Usage();
    }
    if (key.isEmpty() || !color || windows.empty() || args.size() % 2 == 0)
        return Usage();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return Usage();

    // The disc, and the square around it, once it has stood still for a
    // while (nothing flies through it).
    const Clock::time_point begun = Clock::now();
    const QRect whole = area.value_or(QRect(0, 0, 4096, 4096));
    QRect square;
    for (;;) {
        if (MsSince(begun) > timeout_ms) {
            std::fprintf(stderr, "zozo_key_probe: no disc of colour %06x stands still in window %llu\n",
                         static_cast<unsigned>(*color), static_cast<unsigned long long>(windows[0].id));
            return 2;
        }
        const QImage arena = Grab(*screen, windows[0].id, whole);
        const std::optional<QPoint> disc = FindDisc(arena, *color);
        if (!disc) {
            if (std::getenv("ZOZO_PROBE_DEBUG"))
                std::fprintf(stderr, "no disc in %dx%d, first pixel %08x\n", arena.width(), arena.height(),
                             arena.isNull() ? 0u : arena.pixel(0, 0));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        square = QRect(whole.x() + disc->x() - 24, whole.y() + disc->y() - 24, 48, 48);
        if (std::getenv("ZOZO_PROBE_DEBUG"))
            std::fprintf(stderr, "disc at %d,%d in %dx%d\n", disc->x(), disc->y(), arena.width(), arena.height());
        const QRect in_area = square.translated(-whole.topLeft());
        bool still = true;
        for (TWatched& w : windows)
            w.still = Fingerprint(Grab(*screen, w.id, whole).copy(in_area));
        for (int n = 0; n < 20 && still; ++n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            for (const TWatched& w : windows)
                still &= Fingerprint(Grab(*screen, w.id, whole).copy(in_area)) == w.still;
        }
        if (still)
            break;
    }

    // The whole area changes with each frame drawn (the other discs move);
    // the square only once the key shows.
    const QRect in_area = square.translated(-whole.topLeft());
    for (TWatched& w : windows)
        w.last = Fingerprint(Grab(*screen, w.id, whole));
    const Clock::time_point pressed = Clock::now();
    QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key});
    bool all = false;
    while (!all && MsSince(pressed) < timeout_ms) {
        all = true;
        for (TWatched& w : windows) {
            if (w.shown_ms)
                continue;
            all = false;
            const QImage picture = Grab(*screen, w.id, whole);
            const QByteArray now = Fingerprint(picture);
            if (now == w.last)
                continue;
            w.last = now;
            ++w.pictures;
            if (Fingerprint(picture.copy(in_area)) != w.still) {
                w.shown_ms = MsSince(pressed);
                w.shown_picture = w.pictures;
            }
        }
    }
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key});

    std::string json = "{";
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const TWatched& w = windows[i];
        char part[160];
        std::snprintf(part, sizeof part, "%s\"window_%zu_ms\": %s, \"window_%zu_picture\": %d", i ? ", " : "", i + 1,
                      w.shown_ms ? std::to_string(*w.shown_ms).c_str() : "null", i + 1, w.shown_picture.value_or(0));
        json += part;
    }
    std::printf("%s}\n", json.c_str());
    for (const TWatched& w : windows)
        if (!w.shown_ms)
            return 1;
    return 0;
}
