// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start.h"

#include "app/design_document.h"
#include "app/desktop_identity.h"
#include "app/screens.h"
#include "framework/screen.h"
#include "framework/shell.h"
#include "stage/ui/tube_window.h"

#include <QApplication>
#include <QFont>

std::unique_ptr<Shell> startOdnotakt(const QString& designFile)
{
    // A declaration that names a control it lacks or leaves a field unbound
    // stops the program here, in every build, before any screen exists.
    for (int id = 1; id <= kScreenCount; ++id)
        validate(declarationOf(ScreenId(id)));
    // The design's captions are in MS Sans Serif, which Linux lacks; a narrow
    // face with Cyrillic glyphs keeps them inside their controls.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
            QStringLiteral("DejaVu Sans")});
    QApplication::setQuitOnLastWindowClosed(false);
    prepareScreenStyle();
    applyDesktopIdentity();
    auto shell = std::make_unique<Shell>([](Shell& s, ScreenId id) {
        std::unique_ptr<Screen> screen = createScreen(s, id);
        s.findChild<DesignDocument*>(QString(), Qt::FindDirectChildrenOnly)
            ->addFileActions(*screen);
        return screen;
    });
    listenToTubeTools(*shell);
    auto* document = new DesignDocument(*shell);
    if (designFile.isEmpty() || !document->open(nullptr, designFile))
        shell->show(ScreenId::Form1);
    return shell;
}
