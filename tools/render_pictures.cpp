// SPDX-License-Identifier: GPL-3.0-or-later
// Draws pictures at build time, at their natural size, with the program's
// own drawing code, and writes each as bare rows of QImage::Format_RGB32
// (prerenderedStride). The program compiles them in and only copies them to
// the window: drawing the menu's two pictures was a third of what the first
// frame cost on top of an empty window, and converting packed RGB rows at
// paint time started a thread pool before the first frame.
//
//   odnotakt_render_pictures out-dir name...
//
// Writes out-dir/<name>.rgb32 for each picture name.
#include "assets/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

std::optional<PictureId> pictureNamed(const char* name)
{
    for (PictureId id : {PictureId::Emblem, PictureId::Tubes, PictureId::PentodeLoadLine,
             PictureId::ScreenCurrent, PictureId::PentodeRi, PictureId::TriodeLoadLine,
             PictureId::TriodeRi, PictureId::ShellCore, PictureId::CoreTypeCore})
        if (std::strcmp(pictureName(id), name) == 0)
            return id;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: odnotakt_render_pictures out-dir name...\n");
        return 2;
    }
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "odnotakt_render_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const std::optional<PictureId> id = pictureNamed(argv[i]);
        if (!id) {
            std::fprintf(stderr, "odnotakt_render_pictures: no picture is named %s\n", argv[i]);
            return 2;
        }
        QImage image(pictureSize(*id), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintPicture(*id, painter);
        painter.end();
        // Only a picture that covers its whole rectangle can be stored
        // without its alpha.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 255) {
                    std::fprintf(stderr,
                        "odnotakt_render_pictures: %s leaves pixel (%d, %d) uncovered\n", argv[i],
                        x, y);
                    return 1;
                }
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        const int stride = prerenderedStride(rgb.width());
        QByteArray bytes(qsizetype(stride) * rgb.height(), '\0');
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(bytes.data() + qsizetype(stride) * y, rgb.constScanLine(y),
                size_t(rgb.width()) * 4);
        QFile file(out.filePath(QStringLiteral("%1.rgb32").arg(QLatin1String(argv[i]))));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(
                stderr, "odnotakt_render_pictures: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
