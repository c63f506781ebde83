// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's SVG icon at build time, once per window-icon size, as
// bare pixels: premultiplied ARGB32 rows in this machine's byte order, the
// layout of QImage::Format_ARGB32_Premultiplied. The program then needs no
// image decoder at start-up: reading the SVG and drawing it at four sizes
// was a sixth of the start-up's work, and even decoding PNGs cost 3 ms.
//
//   odnotakt_render_icon icon.svg out-dir name size...
//
// Writes out-dir/name-<size>.argb32 for each size.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: odnotakt_render_icon icon.svg out-dir name size...\n");
        return 2;
    }
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "odnotakt_render_icon: cannot create %s\n", argv[2]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "odnotakt_render_icon: bad size %s\n", argv[i]);
            return 2;
        }
        QImageReader reader(svg, "svg");
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr,
                "odnotakt_render_icon: cannot draw %s at %d px: %s\n"
                "Qt's SVG plugin comes with the Debian package libqt6svg6.\n",
                argv[1], size, qPrintable(reader.errorString()));
            return 1;
        }
        QFile file(out.filePath(QStringLiteral("%1-%2.argb32").arg(name).arg(size)));
        const auto bytes = qint64(image.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
            std::fprintf(
                stderr, "odnotakt_render_icon: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
