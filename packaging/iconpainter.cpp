// Writes the application's icon as PNG files at build time, painted by the
// game's own icon code: zozo_iconpainter SIZE FILE [SIZE FILE...]

#include "app/desktop/appicon.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s SIZE FILE [SIZE FILE...]\n", argv[0]);
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 1 || size > 4096) {
            std::fprintf(stderr, "%s: not a size in pixels: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QString file = QString::fromLocal8Bit(argv[i + 1]);
        QFileInfo(file).dir().mkpath(QStringLiteral("."));
        if (!PaintAppIcon(static_cast<int>(size)).save(file, "PNG")) {
            std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
