// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a design, read back with pdftotext as a user would read
// the paper: every value as the screens show it, beside its caption, red
// where the screens are red; the tube; printing through the print module.
// The report is made from what the program takes off the screens to save;
// what is expected is read off the widgets.
#include "app/design_document.h"
#include "app/screens.h"
#include "framework/language.h"
#include "report/report.h"
#include "support/cyrillic.h"
#include "support/roads.h"
#include "support/test_registry.h"
#include "transformer/calc/winding_sheet.h"
#include "transformer/ui/check_window.h"
#include "tubes/tube_file.h"
#include "tubes/tube_library.h"
#include "tubes/user_tubes.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using S = ScreenId;
using D = DesignState;

namespace {

QString pdfText(const QString& pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath,
            QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QByteArray& pdf, const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    f.close();
    return pdfText(path);
}

// The line of the report that holds this caption with this value after it,
// as one word; empty if none.
QString lineWith(const QString& text, const QString& caption, const QString& value)
{
    const QRegularExpression valueAfter(QRegularExpression::escape(caption)
        + QStringLiteral(".*(^|\\s)") + QRegularExpression::escape(value)
        + QStringLiteral("(\\s|$)"));
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (valueAfter.match(line).hasMatch())
            return line;
    return {};
}

QString captionOf(S id, Quantity q)
{
    const ScreenDeclaration& d = declarationOf(id);
    return QString::fromStdString(d.captionOf(d.bound(q)));
}

// What the program would save and report now.
DesignFile captured(const Driver& d)
{
    return d.shell->findChild<DesignDocument*>()->capture();
}

// Every text of every field and result label of every screen that exists is
// on a line of the report beside its caption, "выше допустимого" beside
// the red ones only.
void checkEveryValue(const Driver& d, const QString& text)
{
    int values = 0;
    for (int k = 1; k <= kScreenCount; ++k) {
        const auto id = S(k);
        if (!d.find(id))
            continue;
        for (const ControlDeclaration& c : declarationOf(id).controls) {
            const QString value = c.quantity.isNone() ? QString() : d.text(id, c.quantity);
            if (value.isEmpty())
                continue;
            const QString caption = captionOf(id, c.quantity);
            const QString line = lineWith(text, caption, value);
            if (line.isEmpty())
                QFAIL(qPrintable(QStringLiteral("Form%1: «%2 %3» is not in the report")
                                     .arg(k)
                                     .arg(caption, value)));
            const bool red
                = c.kind == ControlKind::Label && d.colour(id, c.quantity) == QColor(255, 0, 0);
            QVERIFY2(line.contains(QStringLiteral("выше допустимого")) == red, qPrintable(line));
            ++values;
        }
    }
    QVERIFY(values > 40);
}

// The colour the document gives the first fragment with exactly this text.
std::optional<QColor> colourOf(const QTextDocument& doc, const QString& text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == text)
                return it.fragment().charFormat().foreground().color();
    return std::nullopt;
}

// The captions of a window's figures that the report's plain text does not
// show beside their values (cells are lines of it); shown counts the rest.
QStringList figuresMissing(const QWidget* w, const QString& text, int& shown)
{
    QStringList missing;
    shown = 0;
    for (const QLabel* value : w->findChildren<QLabel*>()) {
        const QString caption = value->property("caption").toString();
        if (caption.isEmpty() || value->text().isEmpty())
            continue;
        if (text.contains(caption + QLatin1Char('\n') + value->text()))
            ++shown;
        else
            missing << caption;
    }
    return missing;
}

// Where the program would have the desktop open a file URL.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class TestReport : public QObject {
    Q_OBJECT
    QTemporaryDir data_;
private Q_SLOTS:
    // The user's tubes of this run's own data folder, not the desktop's.
    void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }
    void everyValueAsShown_data();
    void everyValueAsShown();
    void redValuesMarked();
    void tubeAndItsCurves_data();
    void tubeAndItsCurves();
    void newDesign();
    void checkAsInItsWindow();
    void buildAsInItsWindow();
    void unwritablePath_data();
    void unwritablePath();
    void writtenReportIsTold_data();
    void writtenReportIsTold();
    void printedThroughTheModule();
    void inEnglish();
    void cleanup() { applyLanguage(Language::Russian); }
};

void TestReport::everyValueAsShown_data()
{
    QTest::addColumn<bool>("pentode");
    QTest::newRow("pentode road") << true;
    QTest::newRow("triode road") << false;
}

void TestReport::everyValueAsShown()
{
    QFETCH(bool, pentode);
    Driver d;
    pentode ? roads::pentode(d) : roads::triode(d);
    QVERIFY(d.messages.isEmpty());
    QVERIFY(d.visible(S::Form9));
    const DesignFile design = captured(d);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("отчёт.pdf"));
    writeReportPdf(design, QStringLiteral("усилитель.odnotakt"), path);
    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    QVERIFY(text.contains(QStringLiteral("Файл: усилитель.odnotakt")));
    QVERIFY(text.contains(QStringLiteral("Карта намотки")));
    checkEveryValue(d, text);
    // The fields the program rewrites carry the user's separator, on the
    // screens and so in the report, whatever the hand-off or the user wrote.
    const QChar foreign = QLatin1Char(d.shell->decimalSeparator() == ',' ? '.' : ',');
    QStringList rewritten {d.text(S::Form5, &D::Bm), d.text(S::Form9, &D::W1)};
    for (const ControlDeclaration& c : declarationOf(S::Form5).controls)
        if (c.handOff != HandOff::None)
            rewritten << d.text(S::Form5, c.quantity);
    QVERIFY(rewritten.join(QString()).contains(QLatin1Char(d.shell->decimalSeparator())));
    for (const QString& value : std::as_const(rewritten))
        QVERIFY2(!value.contains(foreign), qPrintable(value));

    // The winding sheet repeats the bench's values on a page of its own.
    const QString sheet = text.mid(text.indexOf(QStringLiteral("Карта намотки")));
    for (const Member m : {&D::W1, &D::W2, &D::D1, &D::D2, &D::Gap})
        QVERIFY2(!lineWith(sheet, captionOf(S::Form9, m), d.text(S::Form9, m)).isEmpty(),
            describe(m).name);
    const S core = pentode ? S::Form7 : S::Form8;
    for (const Member m : {&D::Y1, &D::Y2, &D::Y3, &D::H, &D::B})
        QVERIFY2(!lineWith(sheet, captionOf(core, m), d.text(core, m)).isEmpty(), describe(m).name);

    // Beside it, the gap the check recommends, as its window shows it, and
    // the whole turns a winder counts.
    CheckWindow::open(*d.shell);
    const QWidget* check = d.shell->findWindow(QStringLiteral("CheckForm"));
    const QString gap = check->findChild<QLabel*>(QStringLiteral("bestGap"))->text();
    QVERIFY(!gap.isEmpty());
    QVERIFY2(sheet.contains(
                 QStringLiteral("Рекомендуемый зазор (проверка трансформатора): %1 мм").arg(gap)),
        qPrintable(sheet));
    const WholeTurns turns = wholeTurns(d.shell->state().W1, d.shell->state().W2);
    QVERIFY(turns.w1 > 0);
    QVERIFY2(!lineWith(sheet, QStringLiteral("w1, витков"), QString::number(turns.w1)).isEmpty(),
        qPrintable(sheet));
    QVERIFY(!lineWith(sheet, QStringLiteral("w2, витков"), QString::number(turns.w2)).isEmpty());
    QVERIFY(sheet.contains(QStringLiteral("Секция 1, первичная")));

    // Without a tube the load line is still drawn, from the screen's values.
    const auto doc = reportDocument(design, {}, QDateTime::currentDateTime());
    QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("report:loadline1")))
                 .isNull());
    QVERIFY(doc->toPlainText().contains(QStringLiteral("без названия")));
}

void TestReport::redValuesMarked()
{
    Driver d;
    roads::pentode(d);
    const DesignFile design = captured(d);
    // Pпотр and Рэ are above their limits on this road; Ra is not.
    QCOMPARE(d.colour(S::Form2, &D::Psupply), QColor(255, 0, 0));
    QCOMPARE(d.colour(S::Form3, &D::Pe), QColor(255, 0, 0));
    const auto doc = reportDocument(design, QStringLiteral("x"), QDateTime::currentDateTime());
    const auto red = [&](const QString& text) {
        const std::optional<QColor> c = colourOf(*doc, text);
        return c && c->red() > 150 && c->green() < 60 && c->blue() < 60;
    };
    QVERIFY(red(d.text(S::Form2, &D::Psupply)));
    QVERIFY(red(d.text(S::Form3, &D::Pe)));
    QVERIFY(colourOf(*doc, d.text(S::Form2, &D::Ra)).has_value());
    QVERIFY(!red(d.text(S::Form2, &D::Ra)));

    // With nothing red, nothing is marked.
    DesignFile changed = design;
    for (SavedScreen& s : changed.screens)
        for (SavedText& t : s.results)
            t.warning = false;
    QTemporaryDir dir;
    const QString text = pdfText(reportPdf(changed, {}, QDateTime::currentDateTime()), dir);
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.contains(QStringLiteral("выше допустимого")));
}

void TestReport::tubeAndItsCurves_data()
{
    QTest::addColumn<QString>("tube");
    QTest::addColumn<double>("ug2");
    QTest::addColumn<double>("ua0");
    QTest::addColumn<double>("ug0");
    QTest::addColumn<double>("ra");
    QTest::addColumn<QString>("ug0Shown");
    QTest::addColumn<bool>("own");
    QTest::newRow("EL84 on the pentode road") << QStringLiteral("el84") << 250.0 << 250.0 << -7.3
                                              << 5200.0 << QStringLiteral("-7.3") << false;
    QTest::newRow("300B on the triode road") << QStringLiteral("300b") << 0.0 << 300.0 << -61.0
                                             << 3000.0 << QStringLiteral("-61") << false;
    // A user's tube (here the library's model under the user's name) is
    // the design's own copy, in the report as in the windows.
    QTest::newRow("user's tube on the pentode road")
        << QStringLiteral("el84") << 250.0 << 250.0 << -7.3 << 5200.0 << QStringLiteral("-7.3")
        << true;
}

void TestReport::tubeAndItsCurves()
{
    QFETCH(QString, tube);
    QFETCH(double, ug2);
    QFETCH(double, ua0);
    QFETCH(double, ug0);
    QFETCH(double, ra);
    QFETCH(QString, ug0Shown);
    QFETCH(bool, own);
    const Tube* chosen = tubeLibrary().find(tube.toStdString());
    QVERIFY(chosen);
    if (own) {
        TubeFile file {*chosen, std::nullopt};
        file.tube.id = "moya-lampa";
        file.tube.names = {"Моя лампа"};
        chosen = &UserTubes::instance().carry(file).tube;
    }
    const bool pentode = chosen->hasScreen();
    Driver d;
    TubeSession& session = d.shell->tubeSession();
    session.choose(chosen, pentode ? Connection::Pentode : Connection::Triode);
    session.setScreenVoltage(ug2);
    session.setPoint({ua0, ug0, ra});
    pentode ? roads::pentode(d) : roads::triode(d);
    const DesignFile captured = ::captured(d);
    QVERIFY(captured.tube);
    QCOMPARE(captured.tube->model.has_value(), own);

    // As the command line reports it: the design read back from its file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.odnotakt"));
    QVERIFY(d.shell->findChild<DesignDocument*>()->saveTo(nullptr, path));
    const DesignFile design = loadDesignFile(path);
    const auto doc = reportDocument(design, {}, QDateTime::currentDateTime());
    const QString text = pdfText(reportPdf(design, {}, QDateTime::currentDateTime()), dir);
    QVERIFY(text.contains(QString::fromStdString(chosen->names.front())));
    QCOMPARE(text.contains(QRegularExpression(QStringLiteral("\\(своя\\s+модель\\)"))), own);
    QCOMPARE(text.contains(QStringLiteral("пентодное")), pentode);
    QCOMPARE(!lineWith(text, QStringLiteral("Uэ (V)"), QStringLiteral("250")).isEmpty(), pentode);
    const QString sep(QChar(d.shell->decimalSeparator()));
    QVERIFY(!lineWith(text, QStringLiteral("Ua0 (V)"), QString::number(ua0)).isEmpty());
    QVERIFY(!lineWith(text, QStringLiteral("Uc0 (V)"), ug0Shown.replace('.', sep)).isEmpty());
    QVERIFY(!lineWith(text, QStringLiteral("Ra (Ohm)"), QString::number(ra)).isEmpty());
    checkEveryValue(d, text);

    // The point's dissipation is red by the tube window's rule: at the data
    // sheet's point it is not, with less bias it is.
    const auto paLine = [](const QString& t) {
        for (const QString& line : t.split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("Pa в точке покоя (W)")))
                return line;
        return QString();
    };
    QVERIFY(!paLine(text).isEmpty());
    QVERIFY(!paLine(text).contains(QStringLiteral("выше допустимого")));
    DesignFile hot = design;
    hot.tube->point.ug0 = -3;
    const QString hotText = pdfText(reportPdf(hot, {}, QDateTime::currentDateTime()), dir);
    QVERIFY2(
        paLine(hotText).contains(QStringLiteral("выше допустимого")), qPrintable(paLine(hotText)));

    // The picture is the tube's curves with the design's line, as the
    // screen draws it: it differs from the line drawn alone, from the
    // design just captured as from the one read back.
    const auto picture = [](const DesignFile& of) {
        return reportDocument(of, {}, QDateTime::currentDateTime())
            ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("report:loadline1")))
            .value<QImage>();
    };
    const QImage withTube
        = doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("report:loadline1")))
              .value<QImage>();
    DesignFile without = design;
    without.tube.reset();
    const QImage alone = picture(without);
    QVERIFY(!withTube.isNull() && !alone.isNull());
    QCOMPARE(withTube.size(), alone.size());
    QVERIFY(withTube != alone);
    QVERIFY(picture(captured) != alone);

    // A tube this version does not know is named, not drawn.
    DesignFile unknown = design;
    unknown.tube->id = "no-such-tube";
    unknown.tube->model.reset();
    const QString unknownText
        = reportDocument(unknown, {}, QDateTime::currentDateTime())->toPlainText();
    QVERIFY(unknownText.contains(QStringLiteral("«no-such-tube»")));
}

// A design with no screen used yet has a report too: its title and no section.
void TestReport::newDesign()
{
    Driver d;
    const DesignFile design = captured(d);
    QTemporaryDir dir;
    const QString text = pdfText(reportPdf(design, {}, QDateTime::currentDateTime()), dir);
    QVERIFY(text.contains(QStringLiteral("Однотакт: отчёт о расчёте")));
    QVERIFY(text.contains(QStringLiteral("Файл: без названия")));
    QVERIFY(!text.contains(QStringLiteral("Исходные данные")));
    QVERIFY(!text.contains(QStringLiteral("Карта намотки")));
}

// The report's check is the check window's, with the design's settings:
// the same figures, red where the window is red.
void TestReport::checkAsInItsWindow()
{
    Driver d;
    roads::pentode(d);
    CheckWindow::open(*d.shell);
    QWidget* w = d.shell->findWindow(QStringLiteral("CheckForm"));
    QVERIFY(w);
    auto* saturation = w->findChild<QLineEdit*>(QStringLiteral("saturation"));
    saturation->selectAll();
    QTest::keyClicks(saturation, "3000");
    const auto* sum = w->findChild<QLabel*>(QStringLiteral("bSum"));
    QCOMPARE(sum->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    const auto doc = reportDocument(captured(d), {}, QDateTime::currentDateTime());
    const QString text = doc->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Проверка трансформатора")));
    QVERIFY(text.contains(QStringLiteral("насыщение 3000 Гс")));
    int figures = 0;
    const QStringList missing = figuresMissing(w, text, figures);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QVERIFY(figures > 10);
    bool red = false;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().startsWith(sum->text() + QLatin1Char(' ')))
                red = it.fragment().charFormat().foreground().color().red() > 150;
    QVERIFY(red);
}

void TestReport::buildAsInItsWindow()
{
    Driver d;
    roads::pentode(d);
    const QString heading = QStringLiteral("Намотка и частотная характеристика");
    QVERIFY(!reportDocument(captured(d), {}, QDateTime::currentDateTime())
                 ->toPlainText()
                 .contains(heading));
    d.screen(S::Form9).findChild<QAction*>(QStringLiteral("actionResponse"))->trigger();
    QWidget* w = d.shell->findWindow(QStringLiteral("ResponseForm"));
    QVERIFY(w);
    for (const auto& [field, text] : {std::pair {"order", "П–В–П"}, {"highTarget", "900000"}}) {
        auto* edit = w->findChild<QLineEdit*>(QLatin1String(field));
        edit->selectAll();
        edit->insert(QString::fromUtf8(text));
    }
    const auto* high = w->findChild<QLabel*>(QStringLiteral("highHz"));
    QCOMPARE(high->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    const auto doc = reportDocument(captured(d), {}, QDateTime::currentDateTime());
    const QString text = doc->toPlainText();
    QVERIFY(text.contains(heading));
    QVERIFY(text.contains(QStringLiteral("П–В–П; слоёв")));
    int figures = 0;
    const QStringList missing = figuresMissing(w, text, figures);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QCOMPARE(figures, 16);
    const std::optional<QColor> c = colourOf(*doc, high->text());
    QVERIFY(c && c->red() > 150 && c->green() < 60);
}

void TestReport::unwritablePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing folder")
        << QStringLiteral("/nonexistent-odnotakt/отчёт.pdf") << QStringLiteral("папки нет");
    QTest::newRow("a folder") << QStringLiteral("/tmp") << QStringLiteral("это папка");
    QTest::newRow("read-only file system")
        << QStringLiteral("/proc/odnotakt-report.pdf") << QStringLiteral("нет права записи");
}

void TestReport::unwritablePath()
{
    QFETCH(QString, path);
    QFETCH(QString, why);
    try {
        writeReportPdf(DesignFile {}, {}, path);
        QFAIL("no error");
    } catch (const ReportError& e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.contains(path) && message.contains(why), qPrintable(message));
    }
}

void TestReport::writtenReportIsTold_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("openFolder"); // the notice's answer
    QTest::newRow("written, OK") << true << false;
    QTest::newRow("written, folder opened") << true << true;
    QTest::newRow("not written") << false << false;
}

// After the file dialog the notice says where the report went and offers its
// folder; a report not written gets the error alone.
void TestReport::writtenReportIsTold()
{
    QFETCH(bool, writable);
    QFETCH(bool, openFolder);
    Driver d;
    roads::triode(d);
    QTemporaryDir dir;
    const QString pdf = writable ? dir.filePath(QStringLiteral("отчёт.pdf"))
                                 : QStringLiteral("/nonexistent-odnotakt/отчёт.pdf");
    QStringList notices;
    QList<QMessageBox::Icon> icons;
    d.answer = [&](QMessageBox* box) {
        if (box->objectName() != QLatin1String("ReportWritten"))
            return false;
        notices << box->text();
        icons << box->icon();
        auto* folder = box->findChild<QPushButton*>(QStringLiteral("openReportFolder"));
        if (openFolder && folder)
            folder->click();
        else
            box->done(QMessageBox::Ok);
        return true;
    };
    UrlCatcher desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    const bool written = d.shell->findChild<DesignDocument*>()->writeReport(d.find(S::Form9), pdf);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(written, writable);
    QCOMPARE(QFile::exists(pdf), writable);
    QCOMPARE(d.messages.size(), writable ? 0 : 1);
    QCOMPARE(notices.size(), writable ? 1 : 0);
    if (writable) {
        QVERIFY2(notices[0].contains(QDir::toNativeSeparators(pdf)), qPrintable(notices[0]));
        QCOMPARE(icons, QList<QMessageBox::Icon> {QMessageBox::Information});
    }
    QCOMPARE(
        desktop.urls, openFolder ? QList<QUrl> {QUrl::fromLocalFile(dir.path())} : QList<QUrl> {});
}

void TestReport::printedThroughTheModule()
{
    const auto loaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
    };
    // Nothing of print support is loaded before the first print.
    QVERIFY(!loaded());
    Driver d;
    roads::triode(d);
    const DesignFile design = captured(d);
    const PrintFunction print = printFunction();
    QVERIFY(loaded());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    const auto doc = reportDocument(design, QStringLiteral("печать"), QDateTime::currentDateTime());
    QCOMPARE(print(doc.get(), nullptr, &path), 1);
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Файл: печать")));
    checkEveryValue(d, text);
}

// In English the report is English: its headings, the tube's rows, the
// notes, the date; numbers keep the locale's separator. The captions of the
// screens and of the check are theirs, translated with them: their words
// pass here, so that this looks at the report's own texts.
void TestReport::inEnglish()
{
    Driver d;
    TubeSession& session = d.shell->tubeSession();
    session.choose(tubeLibrary().find("el84"), Connection::Pentode);
    session.setScreenVoltage(250);
    // Less bias than the data sheet's: the dissipation is red, with its note.
    session.setPoint({250, -3.5, 5200});
    roads::pentode(d);
    applyLanguage(Language::English);
    QCoreApplication::processEvents(); // the windows retranslate on a posted event
    CheckWindow::open(*d.shell);
    const QWidget* check = d.shell->findWindow(QStringLiteral("CheckForm"));
    QVERIFY(check);
    QStringList theirs;
    for (int k = 1; k <= kScreenCount; ++k)
        for (const ControlDeclaration& c : declarationOf(S(k)).controls)
            if (!c.quantity.isNone() && declarationOf(S(k)).findBound(c.quantity))
                theirs << captionOf(S(k), c.quantity);
    for (const QLabel* value : check->findChildren<QLabel*>())
        theirs << value->property("caption").toString() << value->text();
    const QRegularExpression between(QStringLiteral("[\\s,;:()«»\"'/]+"));
    const QStringList theirWords = theirs.join(QLatin1Char(' ')).split(between);

    QTemporaryDir dir;
    const QString text
        = pdfText(reportPdf(captured(d), {}, QDateTime(QDate(2026, 3, 14), QTime(10, 5))), dir);
    QVERIFY(!text.isEmpty());
    QStringList left;
    for (const QString& word : text.split(between))
        if (hasUntranslatedCyrillic(word) && !theirWords.contains(word))
            left << word;
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    QVERIFY(text.contains(QStringLiteral("14 March 2026")));
    const QString sep(QChar(d.shell->decimalSeparator()));
    QVERIFY(
        !lineWith(text, QStringLiteral("Uc0 (V)"), QStringLiteral("-3") + sep + QStringLiteral("5"))
             .isEmpty());
    // The sections the design has are all there, winding sheet and check too.
    QVERIFY(text.count(QStringLiteral("Results")) >= 4);
}

ODNOTAKT_TEST(TestReport, TestApp::Widgets)
#include "test_report.moc"
