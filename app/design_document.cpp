// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/design_document.h"

#include "core/translate.h"
#include "files/write_whole.h"
#include "framework/screen.h"
#include "framework/shell.h"
#include "report/report.h"
#include "transformer/ui/check_window.h"
#include "transformer/ui/core_window.h"
#include "transformer/ui/response_window.h"
#include "tubes/tube_library.h"
#include "tubes/user_tubes.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kRecentCount = 6;
const QString kRecentKey = QStringLiteral("recentFiles");
// The dialogs' filter, in the language of the moment.
QString designFilter()
{
    return QCoreApplication::translate(
        "DesignDocument", "Расчёты Однотакт (*.odnotakt);;Все файлы (*)");
}
const QString kSuffix = QStringLiteral(".odnotakt");

// Read only when the «Файл» menu opens or a file is saved or opened.
QStringList readRecent()
{
    const QSettings settings(QStringLiteral("odnotakt"), QStringLiteral("odnotakt"));
    return settings.value(kRecentKey).toStringList().mid(0, kRecentCount);
}

void writeRecent(const QStringList& files)
{
    QSettings settings(QStringLiteral("odnotakt"), QStringLiteral("odnotakt"));
    settings.setValue(kRecentKey, files.mid(0, kRecentCount));
}

QString shownName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The entries DesignDocument adds to each screen's «Файл» menu, by object
// name: the texts are set again when the language changes.
struct FileAction {
    const char* name;
    const char* text;
};
constexpr FileAction kFileActions[] = {
    {"actionNew", QT_TRANSLATE_NOOP("DesignDocument", "&Новый расчёт")},
    {"actionOpen", QT_TRANSLATE_NOOP("DesignDocument", "&Открыть…")},
    {"actionSave", QT_TRANSLATE_NOOP("DesignDocument", "&Сохранить")},
    {"actionSaveAs", QT_TRANSLATE_NOOP("DesignDocument", "Сохранить &как…")},
    {"actionReport", QT_TRANSLATE_NOOP("DesignDocument", "&Отчёт PDF…")},
    {"actionPrint", QT_TRANSLATE_NOOP("DesignDocument", "&Печать…")},
};

void translateFileActions(QMenu* menu)
{
    for (QAction* a : menu->actions())
        for (const FileAction& f : kFileActions)
            if (a->objectName() == QLatin1String(f.name))
                a->setText(QCoreApplication::translate("DesignDocument", f.text));
}

QAction* addAction(QMenu* menu, QAction* before, const char* name, const QKeySequence& keys = {})
{
    auto* action = new QAction(menu);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    menu->insertAction(before, action);
    return action;
}

} // namespace

DesignFile loadDesignFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DesignFileError(file.errorString().toStdString());
    // A file larger than the limit is refused unread.
    const QByteArray bytes = file.read(kDesignFileMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw DesignFileError(file.errorString().toStdString());
    DesignFile design = readDesign(bytes);
    designTube(design);
    checkDesignSteel(design);
    return design;
}

const Tube* designTube(const DesignFile& design)
{
    if (!design.tube)
        return nullptr;
    if (const std::optional<QJsonObject>& model = design.tube->model) {
        // The user's own tube, if it has this one; else the design's copy,
        // kept for the run.
        try {
            const TubeFile file = tubeFileFromJson(*model, design.tube->id);
            UserTubes& user = UserTubes::instance();
            if (const UserTube* same = user.sameAs(file.tube))
                return &same->tube;
            return &user.carry(file).tube;
        } catch (const TubeDataError& e) {
            throw DesignFileError(e.what());
        }
    }
    const Tube* tube = tubeLibrary().find(design.tube->id);
    if (!tube)
        throw DesignFileError(lang::format(
            lang::translate("DesignDocument", "в библиотеке нет лампы «%1»"), {design.tube->id}));
    return tube;
}

void checkDesignSteel(const DesignFile& design)
{
    if (design.check && !CheckWindow::knowsSteel(QString::fromStdString(design.check->steel)))
        throw DesignFileError(lang::format(
            lang::translate("DesignDocument", "в таблице сталей нет «%1»"), {design.check->steel}));
}

DesignDocument::DesignDocument(Shell& shell)
    : QObject(&shell)
    , shell_(shell)
{
    shell_.setEndGuard([this] { return mayDiscard(shell_.front()); });
}

DesignFile DesignDocument::capture() const
{
    DesignFile design;
    for (int i = 1; i <= kScreenCount; ++i) {
        const Screen* s = shell_.find(ScreenId(i));
        if (!s)
            continue;
        SavedScreen saved {ScreenId(i), s->isVisible(), {}, {}};
        if (const ScreenDeclaration* d = keptDeclaration(ScreenId(i))) {
            for (const ControlDeclaration& c : d->controls) {
                if (c.quantity.isNone())
                    continue;
                if (c.kind == ControlKind::Text)
                    saved.fields.push_back({c.quantity, s->text(c), false});
                else if (c.kind == ControlKind::Label)
                    saved.results.push_back({c.quantity, s->text(c), s->warned(c)});
            }
        }
        design.screens.push_back(std::move(saved));
    }
    if (const Screen* front = shell_.front())
        design.front = front->id();
    TubeSession& session = shell_.tubeSession();
    if (const Tube* tube = session.tube()) {
        design.tube = SavedTube {
            tube->id, session.connection(), session.screenVoltage(), session.point(), {}};
        // A user's tube goes with the design, with its fit while that is
        // small beside the design's size limit.
        if (const UserTube* own = UserTubes::instance().entryOf(tube)) {
            TubeFile file = own->file();
            if (file.fit
                && QJsonDocument(fitJson(*file.fit)).toJson(QJsonDocument::Compact).size()
                    > kDesignFileMaxBytes / 4)
                file.fit.reset();
            design.tube->model = tubeFileJson(file);
        }
    }
    if (const auto check = CheckWindow::changedSettings(shell_))
        design.check = SavedCheck {check->steel.toStdString(), check->saturation.toStdString()};
    design.build = ResponseWindow::savedBuild(shell_);
    design.state = shell_.state();
    return design;
}

void DesignDocument::restore(const DesignFile& design)
{
    const Tube* tube = designTube(design);
    checkDesignSteel(design);
    // Screens the file has too are kept and written over: building and
    // painting a screen anew costs far more than its texts.
    for (int i = 1; i <= kScreenCount; ++i)
        if (!design.screen(ScreenId(i)))
            shell_.discard(ScreenId(i));
    shell_.state() = design.state;
    shell_.tubeSession().replace(tube, design.tube ? design.tube->connection : Connection::Pentode,
        design.tube ? design.tube->ug2 : 0, design.tube ? design.tube->point : OperatingPoint {});

    // Texts as saved, not as a load step would write them afresh; what the
    // file lacks is left empty.
    for (const SavedScreen& saved : design.screens) {
        Screen& s = shell_.screen(saved.id);
        const auto find = [](const std::vector<SavedText>& texts, Quantity q) {
            const auto it = std::find_if(
                texts.begin(), texts.end(), [q](const SavedText& t) { return t.quantity == q; });
            return it == texts.end() ? SavedText {q, {}, false} : *it;
        };
        for (const ControlDeclaration& c : s.declaration().controls) {
            if (c.quantity.isNone())
                continue;
            if (c.kind == ControlKind::Text) {
                s.setText(c, find(saved.fields, c.quantity).text);
            } else if (c.kind == ControlKind::Label) {
                const SavedText t = find(saved.results, c.quantity);
                s.setText(c, t.text);
                s.setColour(c, t.warning ? ScreenTexts::Colour::Red : ScreenTexts::Colour::Black);
            }
        }
    }
    for (const SavedScreen& saved : design.screens)
        if (!saved.visible)
            shell_.hide(saved.id);
    bool shown = false;
    for (const SavedScreen& saved : design.screens) {
        if (saved.visible && saved.id != design.front) {
            shell_.show(saved.id);
            shown = true;
        }
    }
    if (design.front) {
        shell_.show(*design.front);
        shown = true;
    }
    if (!shown)
        shell_.show(ScreenId::Form1);
    std::optional<CheckWindow::Settings> check;
    if (design.check)
        check = CheckWindow::Settings {QString::fromStdString(design.check->steel),
            QString::fromStdString(design.check->saturation)};
    showInWindows(check, design.build);
}

void DesignDocument::offerCarriedTube(QWidget* parent)
{
    TubeSession& session = shell_.tubeSession();
    const Tube* tube = session.tube();
    if (!tube || tubeLibrary().find(tube->id) == tube)
        return;
    const UserTube* carried = UserTubes::instance().entryOf(tube);
    if (!carried || carried->listed)
        return;
    QMessageBox box(QMessageBox::Question, tr("Однотакт"),
        tr("Расчёт сделан с лампой «%1», которой нет среди ваших ламп. Её модель "
           "сохранена в файле расчёта. Добавить лампу в ваши лампы?")
            .arg(QString::fromStdString(tube->names.front())),
        QMessageBox::Yes | QMessageBox::No, parent && parent->isVisible() ? parent : nullptr);
    box.setObjectName(QStringLiteral("AddTubeQuestion"));
    box.button(QMessageBox::Yes)->setText(tr("Добавить"));
    box.button(QMessageBox::No)->setText(tr("Не добавлять"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes)
        return;
    try {
        const UserTube& added = UserTubes::instance().add(carried->file());
        // The design goes on with the tube now in the user's list.
        session.choose(&added.tube, session.connection());
    } catch (const UserTubeError& e) {
        shell_.showMessage(parent, QString::fromUtf8(e.what()));
    }
}

void DesignDocument::showInWindows(
    const std::optional<CheckWindow::Settings>& check, const std::optional<SavedBuild>& build)
{
    // After the record and the screens, from which both are computed. The
    // tube and sweep windows follow the session by themselves.
    CheckWindow::applySettings(shell_, check);
    CoreWindow::refreshIfMade(shell_);
    ResponseWindow::applyBuild(shell_, build);
}

QString DesignDocument::displayName() const
{
    return path_.isEmpty() ? tr("без названия") : shownName(path_);
}

bool DesignDocument::modified() const
{
    return !sameWork(capture(), saved_);
}

bool DesignDocument::open(QWidget* parent, const QString& path)
{
    try {
        const DesignFile design = loadDesignFile(path);
        restore(design);
        offerCarriedTube(parent);
        // What the screens show now is the file's.
        saved_ = capture();
        path_ = path;
        remember(path);
        showName();
        return true;
    } catch (const DesignFileError& e) {
        shell_.showMessage(parent,
            tr("Не удалось открыть файл «%1»: %2.")
                .arg(shownName(path), QString::fromStdString(e.what())));
        if (!QFileInfo::exists(path))
            forget(path);
        return false;
    }
}

bool DesignDocument::saveTo(QWidget* parent, const QString& path)
{
    const DesignFile design = capture();
    QString error;
    try {
        const QByteArray bytes = writeDesign(design);
        // A crash or a full disk leaves the old file whole.
        error = writeFileWhole(path, bytes, shownName(path));
    } catch (const DesignFileError& e) {
        error = tr("Не удалось сохранить файл «%1»: %2.")
                    .arg(shownName(path), QString::fromStdString(e.what()));
    }
    if (!error.isEmpty()) {
        shell_.showMessage(parent, error);
        return false;
    }
    saved_ = design;
    path_ = path;
    remember(path);
    showName();
    return true;
}

bool DesignDocument::save(QWidget* parent)
{
    return path_.isEmpty() ? saveAs(parent) : saveTo(parent, path_);
}

bool DesignDocument::saveAs(QWidget* parent)
{
    QString path = QFileDialog::getSaveFileName(parent, tr("Сохранить расчёт"),
        path_.isEmpty() ? tr("расчёт") + kSuffix : path_, designFilter());
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += kSuffix;
    return saveTo(parent, path);
}

void DesignDocument::newDesign(QWidget* parent)
{
    if (!mayDiscard(parent))
        return;
    shell_.discardAll();
    shell_.state() = DesignState {};
    shell_.tubeSession().replace(nullptr, Connection::Pentode, 0, {});
    shell_.show(ScreenId::Form1);
    showInWindows(std::nullopt, std::nullopt);
    saved_ = capture();
    path_.clear();
    showName();
}

bool DesignDocument::mayDiscard(QWidget* parent)
{
    if (!modified())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Однотакт"),
        tr("Расчёт «%1» изменён. Сохранить изменения?").arg(displayName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
        parent && parent->isVisible() ? parent : nullptr);
    box.setObjectName(QStringLiteral("SaveQuestion"));
    box.button(QMessageBox::Save)->setText(tr("Сохранить"));
    box.button(QMessageBox::Discard)->setText(tr("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(tr("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save(parent);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void DesignDocument::report(QWidget* parent)
{
    const QString base = path_.isEmpty() ? tr("расчёт") : QFileInfo(path_).completeBaseName();
    const QString folder = path_.isEmpty() ? QString() : QFileInfo(path_).path() + QLatin1Char('/');
    QString pdf = QFileDialog::getSaveFileName(parent, tr("Отчёт PDF"),
        folder + base + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
    if (pdf.isEmpty())
        return;
    if (QFileInfo(pdf).suffix().isEmpty())
        pdf += QStringLiteral(".pdf");
    writeReport(parent, pdf);
}

bool DesignDocument::writeReport(QWidget* parent, const QString& pdf)
{
    try {
        writeReportPdf(capture(), path_.isEmpty() ? QString() : shownName(path_), pdf);
    } catch (const ReportError& e) {
        shell_.showMessage(parent, QString::fromUtf8(e.what()));
        return false;
    }
    // The file dialog is gone by now: say where the report went.
    const QFileInfo written(pdf);
    QMessageBox box(QMessageBox::Information, tr("Однотакт"),
        tr("Отчёт записан в файл «%1».").arg(QDir::toNativeSeparators(written.absoluteFilePath())),
        QMessageBox::Ok, parent && parent->isVisible() ? parent : nullptr);
    box.setObjectName(QStringLiteral("ReportWritten"));
    QPushButton* folder = box.addButton(tr("Открыть папку"), QMessageBox::ActionRole);
    folder->setObjectName(QStringLiteral("openReportFolder"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == folder)
        QDesktopServices::openUrl(QUrl::fromLocalFile(written.absolutePath()));
    return true;
}

void DesignDocument::print(QWidget* parent)
{
    try {
        printReport(parent, capture(), path_.isEmpty() ? QString() : shownName(path_));
    } catch (const ReportError& e) {
        shell_.showMessage(parent, QString::fromUtf8(e.what()));
    }
}

void DesignDocument::chooseAndOpen(QWidget* parent)
{
    if (!mayDiscard(parent))
        return;
    const QString path = QFileDialog::getOpenFileName(parent, tr("Открыть расчёт"),
        path_.isEmpty() ? QString() : QFileInfo(path_).path(), designFilter());
    if (!path.isEmpty())
        open(parent, path);
}

void DesignDocument::showName()
{
    for (int i = 1; i <= kScreenCount; ++i)
        if (Screen* s = shell_.find(ScreenId(i)))
            titleScreen(*s);
}

void DesignDocument::titleScreen(Screen& screen) const
{
    // The screen's own title first; the file's name after a dash.
    const QString title = QString::fromStdString(declaredText(screen.declaration().title));
    screen.setWindowTitle(
        path_.isEmpty() ? title : QStringLiteral("%1 — %2").arg(title, shownName(path_)));
}

bool DesignDocument::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        return QObject::eventFilter(watched, event);
    // The screen retranslates its own texts and title first; the file's
    // entries and the file's name in the title follow.
    auto* screen = static_cast<Screen*>(watched);
    static_cast<QObject*>(screen)->event(event);
    translateFileActions(screen->fileMenu());
    titleScreen(*screen);
    return true;
}

void DesignDocument::addFileActions(Screen& screen)
{
    titleScreen(screen);
    screen.installEventFilter(this);
    QMenu* menu = screen.fileMenu();
    QAction* exit = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("actionExit"))
            exit = a;
    QWidget* parent = &screen;

    connect(addAction(menu, exit, "actionNew", QKeySequence(Qt::CTRL | Qt::Key_N)),
        &QAction::triggered, this, [this, parent] { newDesign(parent); });
    connect(addAction(menu, exit, "actionOpen", QKeySequence(Qt::CTRL | Qt::Key_O)),
        &QAction::triggered, this, [this, parent] { chooseAndOpen(parent); });
    connect(addAction(menu, exit, "actionSave", QKeySequence(Qt::CTRL | Qt::Key_S)),
        &QAction::triggered, this, [this, parent] { save(parent); });
    connect(addAction(menu, exit, "actionSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
        &QAction::triggered, this, [this, parent] { saveAs(parent); });
    menu->insertSeparator(exit);
    connect(addAction(menu, exit, "actionReport"), &QAction::triggered, this,
        [this, parent] { report(parent); });
    connect(addAction(menu, exit, "actionPrint", QKeySequence(Qt::CTRL | Qt::Key_P)),
        &QAction::triggered, this, [this, parent] { print(parent); });
    menu->insertSeparator(exit);
    translateFileActions(menu);
    // The recent files go here, read when the menu opens.
    QAction* recentEnd = menu->insertSeparator(exit);
    connect(
        menu, &QMenu::aboutToShow, this, [this, menu, recentEnd] { fillRecent(menu, recentEnd); });
}

void DesignDocument::fillRecent(QMenu* menu, QAction* before)
{
    for (QAction* a : menu->actions())
        if (a->property("recent").toBool())
            delete a;
    // Files gone since are left out; a name that two folders share shows
    // its folder.
    QStringList files;
    for (const QString& path : recentFiles())
        if (QFileInfo::exists(path))
            files << path;
    QWidget* parent = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString name = shownName(path);
        const auto sameName = [&](const QString& other) { return shownName(other) == name; };
        if (std::count_if(files.begin(), files.end(), sameName) > 1)
            name += QStringLiteral(" (%1)").arg(QFileInfo(path).dir().dirName());
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), menu);
        a->setObjectName(QStringLiteral("actionRecent%1").arg(i + 1));
        a->setProperty("recent", true);
        a->setToolTip(path);
        a->setStatusTip(path);
        menu->insertAction(before, a);
        connect(a, &QAction::triggered, this, [this, parent, path] {
            if (mayDiscard(parent))
                open(parent, path);
        });
    }
}

QStringList DesignDocument::recentFiles() const
{
    return readRecent();
}

void DesignDocument::remember(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    writeRecent(files);
}

void DesignDocument::forget(const QString& path)
{
    QStringList files = recentFiles();
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        writeRecent(files);
}
