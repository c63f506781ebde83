// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

// Whether a text has Cyrillic a user of the English interface would read
// as untranslated. Designations are names and stay: a word that carries a
// digit (6П3С, 6Н13С, Ш16×20, ШЛ25×32) is one, and so are the names of the
// kinds of core (Ш, ШЛ, ПЛ, ОЛ).
inline bool hasUntranslatedCyrillic(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[^\\s,;:()«»\"'/.]+"));
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    static const QStringList coreKinds {
        QStringLiteral("Ш"), QStringLiteral("ШЛ"), QStringLiteral("ПЛ"), QStringLiteral("ОЛ")};
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.contains(cyrillic) && !w.contains(digit) && !coreKinds.contains(w))
            return true;
    }
    return false;
}

namespace cyrillic_detail {

inline void check(QStringList& found, const QObject* where, const char* what, const QString& text)
{
    if (hasUntranslatedCyrillic(text))
        found << QStringLiteral("%1 %2: %3")
                     .arg(where->objectName().isEmpty()
                             ? QString::fromLatin1(where->metaObject()->className())
                             : where->objectName(),
                         QLatin1String(what), text);
}

inline void checkModel(QStringList& found, const QObject* where, const QAbstractItemModel* model)
{
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c)
        check(found, where, "header", model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r) {
        check(found, where, "row header", model->headerData(r, Qt::Vertical).toString());
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex i = model->index(r, c);
            check(found, where, "item", model->data(i, Qt::DisplayRole).toString());
            check(found, where, "item tooltip", model->data(i, Qt::ToolTipRole).toString());
        }
    }
}

inline void checkAction(QStringList& found, const QAction* a)
{
    // Each language is named in itself in the language menu.
    if (a->objectName().startsWith(QLatin1String("actionLanguage")))
        return;
    check(found, a, "action", a->text());
    check(found, a, "action tooltip",
        a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
    check(found, a, "status tip", a->statusTip());
    if (const QMenu* m = a->menu()) {
        check(found, m, "menu", m->title());
        for (const QAction* sub : m->actions())
            checkAction(found, sub);
    }
}

} // namespace cyrillic_detail

// Every text under a window that a user reads or a screen reader says and
// that still has Cyrillic: the window's title, texts, tooltips, placeholder
// texts, accessible names and descriptions, menus and their actions, the
// items and headers of tables, lists and combo boxes. Each as "name what:
// text".
inline QStringList cyrillicLeft(const QWidget* root)
{
    using cyrillic_detail::check;
    QStringList found;
    QList<const QWidget*> widgets {root};
    for (const QWidget* w : root->findChildren<const QWidget*>())
        widgets << w;
    check(found, root, "title", root->windowTitle());
    for (const QWidget* w : widgets) {
        check(found, w, "tooltip", w->toolTip());
        check(found, w, "whats this", w->whatsThis());
        check(found, w, "accessible name", w->accessibleName());
        check(found, w, "accessible description", w->accessibleDescription());
        if (auto* l = qobject_cast<const QLabel*>(w))
            check(found, w, "text", l->text());
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            check(found, w, "text", b->text());
        else if (auto* e = qobject_cast<const QLineEdit*>(w))
            check(found, w, "placeholder", e->placeholderText());
        else if (auto* g = qobject_cast<const QGroupBox*>(w))
            check(found, w, "title", g->title());
        else if (auto* t = qobject_cast<const QTextEdit*>(w))
            check(found, w, "text", t->toPlainText());
        else if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
            check(found, w, "text", p->toPlainText());
        else if (auto* c = qobject_cast<const QComboBox*>(w))
            cyrillic_detail::checkModel(found, w, c->model());
        else if (auto* v = qobject_cast<const QAbstractItemView*>(w);
                 v && !qobject_cast<const QHeaderView*>(w))
            cyrillic_detail::checkModel(found, w, v->model());
        else if (auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                check(found, w, "tab", tabs->tabText(i));
        if (auto* m = qobject_cast<const QMenu*>(w))
            check(found, w, "menu", m->title());
        for (const QAction* a : w->actions())
            cyrillic_detail::checkAction(found, a);
    }
    found.removeDuplicates();
    return found;
}
