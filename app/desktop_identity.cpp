// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_identity.h"

#include "assets/compiled_image.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

void nameApplication()
{
    QGuiApplication::setApplicationDisplayName(
        QCoreApplication::translate("DesktopIdentity", "Однотакт"));
}

// The program's name follows the interface's language.
class LanguageFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            nameApplication();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void applyDesktopIdentity()
{
    nameApplication();
    const QString follower = QStringLiteral("nameFollowsLanguage");
    if (!qApp->findChild<QObject*>(follower, Qt::FindDirectChildrenOnly)) {
        auto* f = new LanguageFollower(qApp);
        f->setObjectName(follower);
        qApp->installEventFilter(f);
    }
    QGuiApplication::setDesktopFileName(desktopId());
    QCoreApplication::setApplicationVersion(QStringLiteral(ODNOTAKT_VERSION));
    // The SVG icon drawn at build time at each size a window system asks for,
    // as bare pixels; the window system scales the nearest for any other.
    QIcon icon;
    for (const int size : {ODNOTAKT_ICON_SIZES}) {
        const QImage pixels
            = compiledInImage(QStringLiteral(":/icons/%1-%2.argb32").arg(desktopId()).arg(size),
                QSize(size, size), size * 4, QImage::Format_ARGB32_Premultiplied);
        if (!pixels.isNull())
            icon.addPixmap(QPixmap::fromImage(pixels));
    }
    QApplication::setWindowIcon(icon);
}
