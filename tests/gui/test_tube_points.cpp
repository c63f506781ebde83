// SPDX-License-Identifier: GPL-3.0-or-later
// The tube points window: opened from the stage screens' tube menu; points
// of a known model typed or pasted with the user's separator and fitted
// back; tracer files with and without a header; bad input said once, with
// nothing changed.
#include "core/numbers.h"
#include "fit/typed_points.h"
#include "framework/background_work.h"
#include "framework/language.h"
#include "support/cyrillic.h"
#include "support/gui_driver.h"
#include "support/hang_guard.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"
#include "tubes/tube_library.h"
#include "tubes/ui/tube_points_window.h"
#include "tubes/user_tubes.h"

#include <QTest>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

using S = ScreenId;
using Rows = std::vector<std::vector<std::string>>;

Q_DECLARE_METATYPE(FitModel)
Q_DECLARE_METATYPE(Rows)
using Scales = QList<double>;

namespace {

TubePointsWindow* openPoints(const Driver& d, S from)
{
    d.screen(from).findChild<QAction*>(QStringLiteral("actionTubePoints"))->trigger();
    return qobject_cast<TubePointsWindow*>(shownWindow("TubePointsForm"));
}

QTableWidget* table(TubePointsWindow* w)
{
    return part<QTableWidget>(w, "pointsTable");
}

// Types the rows into the table from its first row, as the user would.
void type(TubePointsWindow* w, const Rows& rows)
{
    QTableWidget* t = table(w);
    t->setRowCount(std::max(t->rowCount(), int(rows.size())));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c) {
            if (!t->item(r, c))
                t->setItem(r, c, new QTableWidgetItem);
            t->item(r, c)->setText(QString::fromStdString(rows[size_t(r)][size_t(c)]));
        }
}

std::string text(double v, char separator)
{
    return formatNumber(float(v), separator);
}

// The relative error the fit is judged by: against the current, or
// against 10 mA below it, where a small current's error means little.
double error(double fitted, double truth)
{
    return std::fabs(fitted - truth) / std::max(truth, 10.0);
}

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& content)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

// Six points of a triode, the currents in A.
const QByteArray tracerPoints = "100 0 0.0305\n150 0 0.052\n200 -10 0.04\n250 -10 0.0625\n"
                                "300 -20 0.05\n350 -20 0.0725\n";

// Saves the window's fit as the user's tube through the save dialog, named
// and with the limits given, and declines to choose the saved tube.
void saveThroughDialog(
    Driver& d, QPushButton* save, const QString& name, const char* paMax, const char* uaMax)
{
    QTimer filler;
    filler.setInterval(5);
    QObject::connect(&filler, &QTimer::timeout, &filler, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("SaveTubeDialog"))
            return;
        part<QLineEdit>(dialog, "tubeName")->setText(name);
        part<QLineEdit>(dialog, "paMax")->setText(QString::fromLatin1(paMax));
        part<QLineEdit>(dialog, "uaMax")->setText(QString::fromLatin1(uaMax));
        part<QPushButton>(dialog, "saveTube")->click();
    });
    filler.start();
    d.answer = [](QMessageBox* box) {
        if (box->objectName() != QLatin1String("ChooseSavedTube"))
            return false;
        box->done(QMessageBox::No);
        return true;
    };
    save->click();
}

} // namespace

class TestTubePoints : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void openedFromTheTubeMenu();
    void fitsKnownModel_data();
    void fitsKnownModel();
    void paste();
    void tracerFiles();
    void severalRuns_data();
    void severalRuns();
    void badInput_data();
    void badInput();
    void saved_data();
    void saved();
    void switchesLanguageLive();
    void fitBesideTheWindow();
    void cleanup() { applyLanguage(Language::Russian); }

private:
    QTemporaryDir data_;
};

void TestTubePoints::initTestCase()
{
    // The user's tubes and the remembered columns go to scratch folders.
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", data_.filePath(QStringLiteral("config")).toUtf8());
}

void TestTubePoints::openedFromTheTubeMenu()
{
    Driver d;
    d.click(S::Form1, "Command2");
    TubePointsWindow* w = openPoints(d, S::Form2);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Новая лампа по точкам"));
    QVERIFY(!part<QPushButton>(w, "saveTube")->isEnabled());
    // One per run: what was typed is there when it opens again from the
    // triode road.
    type(w, {{"250"}});
    w->close();
    d.shell->show(S::Form10);
    QCOMPARE(openPoints(d, S::Form10), w);
    QCOMPARE(table(w)->item(0, 0)->text(), QStringLiteral("250"));
}

void TestTubePoints::fitsKnownModel_data()
{
    QTest::addColumn<QString>("tube");
    QTest::addColumn<FitModel>("model");
    QTest::addColumn<double>("ug2");
    QTest::addColumn<double>("uaStep");
    QTest::addColumn<double>("gridStep");
    QTest::addColumn<int>("curves");
    QTest::newRow("2A3 triode") << "2a3" << FitModel::Triode << 0.0 << 50.0 << 20.0 << 5;
    QTest::newRow("EL84 pentode") << "el84" << FitModel::Pentode << 250.0 << 50.0 << 2.5 << 6;
    QTest::newRow("EL84 triode connection")
        << "el84" << FitModel::TriodeConnectedPentode << 0.0 << 50.0 << 4.0 << 5;
}

// A library tube's curves typed as points, with two of its small-signal
// figures in rows of their own: the fit gives the curves back within 2 %
// at the points and between them.
void TestTubePoints::fitsKnownModel()
{
    QFETCH(QString, tube);
    QFETCH(FitModel, model);
    QFETCH(double, ug2);
    QFETCH(double, uaStep);
    QFETCH(double, gridStep);
    QFETCH(int, curves);
    Driver d;
    const char sep = d.shell->decimalSeparator();
    const Tube* t = tubeLibrary().find(tube.toStdString());
    QVERIFY(t);
    const TubeCurves truth {
        t, model == FitModel::Pentode ? Connection::Pentode : Connection::Triode, ug2};
    Rows rows;
    for (int g = 0; g < curves; ++g)
        for (double ua = uaStep; ua <= 8 * uaStep; ua += uaStep) {
            const double ug1 = -gridStep * g;
            std::vector<std::string> row(pointColumnCount);
            row[size_t(PointColumn::Ua)] = text(ua, sep);
            row[size_t(PointColumn::Ug1)] = text(ug1, sep);
            row[size_t(PointColumn::Ia)] = text(truth.anode(ua, ug1), sep);
            if (model == FitModel::Pentode) {
                row[size_t(PointColumn::Ug2)] = text(ug2, sep);
                row[size_t(PointColumn::Ig2)] = text(*truth.screen(ua, ug1), sep);
            }
            rows.push_back(row);
        }
    // S and Ri at a middle point, alone in their row.
    {
        const double ua = 4 * uaStep, ug1 = -gridStep * (curves / 2), h = 0.01;
        std::vector<std::string> row(pointColumnCount);
        row[size_t(PointColumn::Ua)] = text(ua, sep);
        row[size_t(PointColumn::Ug1)] = text(ug1, sep);
        if (model == FitModel::Pentode)
            row[size_t(PointColumn::Ug2)] = text(ug2, sep);
        const double s = (truth.anode(ua, ug1 + h) - truth.anode(ua, ug1 - h)) / (2 * h);
        const double ri
            = 1000.0 * 20 * h / (truth.anode(ua + 10 * h, ug1) - truth.anode(ua - 10 * h, ug1));
        row[size_t(PointColumn::Slope)] = text(s, sep);
        row[size_t(PointColumn::Ri)] = text(ri, sep);
        rows.push_back(row);
    }

    d.click(S::Form1, "Command2");
    TubePointsWindow* w = openPoints(d, S::Form2);
    w->setModel(model);
    type(w, rows);
    part<QPushButton>(w, "fitModel")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
    QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
    QVERIFY(w->currentFit());
    const TubeFit& fit = *w->currentFit();
    double worst = 0;
    for (int g = 0; g < 2 * (curves - 1) + 1; ++g)
        for (double ua = uaStep / 2; ua <= 8 * uaStep; ua += uaStep / 2) {
            const double ug1 = -gridStep * g / 2;
            worst = std::max(worst, error(fittedCurrent(fit, ua, ug1, ug2), truth.anode(ua, ug1)));
            if (model == FitModel::Pentode)
                worst = std::max(
                    worst, error(fittedScreenCurrent(fit, ua, ug1, ug2), *truth.screen(ua, ug1)));
        }
    QVERIFY2(worst < 0.02, qPrintable(QString::number(worst)));
    QVERIFY(w->missedRows().isEmpty());

    // The report, with the user's separator: overall and per curve, and
    // the figures against the model's.
    const QString report = part<QPlainTextEdit>(w, "fitReport")->toPlainText();
    QVERIFY2(report.contains(QStringLiteral("Ошибка Ia: медиана ")), qPrintable(report));
    QCOMPARE(report.contains(QStringLiteral("Ошибка Ig2")), model == FitModel::Pentode);
    QCOMPARE(report.count(QStringLiteral("  Ug1 ")), curves);
    QVERIFY(report.contains(QStringLiteral("Модель описывает все точки.")));
    QVERIFY(report.contains(QStringLiteral("строка %1: S, mA/V").arg(rows.size())));
    const QString wrongSeparator = sep == ',' ? QStringLiteral("0.") : QStringLiteral("0,");
    QVERIFY(!report.contains(QStringLiteral(" ") + wrongSeparator));

    // A point moved off the curves is named and its row marked.
    const int moved = 8 * (curves / 2) + 5;
    QTableWidgetItem* ia = table(w)->item(moved, int(PointColumn::Ia));
    ia->setText(QString::fromStdString(text(parseTyped(ia->text().toStdString()) * 1.5, sep)));
    QVERIFY(!w->currentFit());
    part<QPushButton>(w, "fitModel")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
    QVERIFY(w->currentFit());
    QCOMPARE(w->missedRows(), QList<int> {moved});
    QVERIFY(part<QPlainTextEdit>(w, "fitReport")
                ->toPlainText()
                .contains(QStringLiteral("строка %1: Ua").arg(moved + 1)));
    QVERIFY(!table(w)->item(moved, 0)->toolTip().isEmpty());
    // Once a row above it goes, the mark goes with the fit it belonged to.
    table(w)->setCurrentCell(0, 0);
    part<QPushButton>(w, "removePointRows")->click();
    QVERIFY(!w->currentFit());
    QVERIFY(table(w)->item(moved - 1, 0)->toolTip().isEmpty());
}

void TestTubePoints::paste()
{
    Driver d;
    const char sep = d.shell->decimalSeparator();
    d.click(S::Form1, "Command2");
    TubePointsWindow* w = openPoints(d, S::Form2);
    QTableWidget* t = table(w);
    // A spreadsheet's rows, with the user's separator, into the pentode's
    // columns from the second row; one row separated by semicolons.
    const QString half = sep == ',' ? QStringLiteral("7,5") : QStringLiteral("7.5");
    QGuiApplication::clipboard()->setText(QStringLiteral("250\t250\t-%1\t48\t5%2\r\n"
                                                         "300;250;-%1;44\n")
                                              .arg(half, sep == ',' ? ",5" : ".5"));
    t->setCurrentCell(1, 0);
    QVERIFY(QTest::qWaitForWindowActive(w));
    t->setFocus();
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    Rows cells = w->cells();
    QCOMPARE(cells[1][size_t(PointColumn::Ug1)], "-" + half.toStdString());
    QCOMPARE(cells[1][size_t(PointColumn::Ig2)], std::string("5") + sep + "5");
    QCOMPARE(cells[2][size_t(PointColumn::Ia)], "44");
    QVERIFY(cells[0][0].empty());
    // A triode has no screen columns: a pasted row fills Ua, Ug1 and Ia,
    // and rows are added past the last.
    w->setModel(FitModel::Triode);
    const int last = t->rowCount() - 1;
    t->setCurrentCell(last, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("200\t-10\t40\n250\t-10\t60\n"));
    part<QPushButton>(w, "pastePoints")->click();
    cells = w->cells();
    QCOMPARE(int(cells.size()), last + 2);
    QCOMPARE(cells[size_t(last + 1)][size_t(PointColumn::Ua)], "250");
    QCOMPARE(cells[size_t(last + 1)][size_t(PointColumn::Ug1)], "-10");
    QCOMPARE(cells[size_t(last + 1)][size_t(PointColumn::Ia)], "60");
    QVERIFY(cells[size_t(last + 1)][size_t(PointColumn::Ug2)].empty());
    // What the screen columns held comes back with the pentode.
    QVERIFY(t->isColumnHidden(int(PointColumn::Ig2)));
    w->setModel(FitModel::Pentode);
    QVERIFY(!t->isColumnHidden(int(PointColumn::Ig2)));
}

void TestTubePoints::tracerFiles()
{
    const HangGuard guard("the tracer files", std::chrono::seconds(60));
    Driver d;
    QTemporaryDir dir;
    d.click(S::Form1, "Command1");
    TubePointsWindow* w = openPoints(d, S::Form10);
    w->setModel(FitModel::Triode);
    const auto column
        = [w](int row, PointColumn c) { return parseTyped(w->cells()[size_t(row)][size_t(c)]); };

    // A header names the columns and the unit.
    QVERIFY(w->loadTracerFile(writeFile(dir, "header.csv", "Ua Ug1 Ia (A)\n" + tracerPoints)));
    QCOMPARE(table(w)->rowCount(), 6);
    QCOMPARE(column(3, PointColumn::Ua), 250.0);
    QCOMPARE(column(3, PointColumn::Ug1), -10.0);
    QCOMPARE(column(3, PointColumn::Ia), 62.5);

    // Without one, the columns are chosen in the dialog; the table had rows,
    // so it asks first: kept when the user says no.
    const QString bare = writeFile(dir, "bare.txt", tracerPoints);
    int asked = 0;
    bool replaceByDefault = false;
    d.answer = [&asked, &replaceByDefault](QMessageBox* box) {
        if (box->objectName() != QLatin1String("ReplacePointsQuestion"))
            return false;
        replaceByDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        ++asked;
        box->done(asked == 1 ? QMessageBox::No : QMessageBox::Yes);
        return true;
    };
    bool chosen = false;
    bool offeredLast = false; // the dialog came up with the last choice for this layout
    QString preview;
    QTimer chooser;
    chooser.setInterval(5);
    connect(&chooser, &QTimer::timeout, this, [&chosen, &offeredLast, &preview] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("TracerColumnsDialog"))
            return;
        preview = part<QPlainTextEdit>(dialog, "tracerPreview")->toPlainText();
        offeredLast = part<QSpinBox>(dialog, "columnUg1")->value() == 2
            && part<QSpinBox>(dialog, "columnIa")->value() == 3
            && part<QComboBox>(dialog, "currentUnit")->currentText() == QLatin1String("A");
        // Ia in the third column, in A; Ug1 in the second.
        part<QSpinBox>(dialog, "columnUa")->setValue(1);
        part<QSpinBox>(dialog, "columnUg1")->setValue(2);
        part<QSpinBox>(dialog, "columnIa")->setValue(3);
        auto* unit = part<QComboBox>(dialog, "currentUnit");
        unit->setCurrentIndex(unit->findText(QStringLiteral("A")));
        chosen = true;
        dialog->accept();
    });
    chooser.start();
    table(w)->item(0, int(PointColumn::Ia))->setText(QStringLiteral("1"));
    QVERIFY(!w->loadTracerFile(bare));
    QVERIFY(chosen);
    QVERIFY(!offeredLast);
    QCOMPARE(asked, 1);
    QVERIFY(replaceByDefault);
    QCOMPARE(column(0, PointColumn::Ia), 1.0);
    QVERIFY2(part<QLabel>(w, "pointsStatus")->text().contains(QStringLiteral("остались как были")),
        qPrintable(part<QLabel>(w, "pointsStatus")->text()));
    chosen = false;
    QVERIFY(w->loadTracerFile(bare));
    QVERIFY(chosen);
    QVERIFY(offeredLast);
    QCOMPARE(asked, 2);
    QCOMPARE(column(5, PointColumn::Ia), 72.5);
    QCOMPARE(column(5, PointColumn::Ug1), -20.0);
    QVERIFY(d.messages.isEmpty());

    // A tracer's long preamble of notes: the preview still shows its points.
    QString notes;
    for (int i = 1; i <= 12; ++i)
        notes += QStringLiteral("% Column %1: something measured\n").arg(i);
    chosen = false;
    QVERIFY(w->loadTracerFile(writeFile(dir, "notes.dat", notes.toUtf8() + tracerPoints)));
    QVERIFY(chosen);
    QVERIFY2(preview.contains(QString::fromUtf8(tracerPoints.left(tracerPoints.indexOf('\n'))))
            && preview.contains(QStringLiteral("Column 12")),
        qPrintable(preview));

    // A broken file: one message naming the line, the table as it was.
    const Rows before = w->cells();
    chosen = false;
    QVERIFY(!w->loadTracerFile(
        writeFile(dir, "broken.csv", "Ua Ug1 Ia\n" + tracerPoints.left(30) + "x\n")));
    QVERIFY(!chosen);
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(d.messages.front().contains(QStringLiteral("«broken.csv»"))
            && d.messages.front().contains(QStringLiteral("строка")),
        qPrintable(d.messages.front()));
    QCOMPARE(w->cells(), before);
    QCOMPARE(asked, 3);
}

void TestTubePoints::severalRuns_data()
{
    QTest::addColumn<Scales>("scales"); // each run's current against the library tube's
    QTest::addColumn<int>("spoiled"); // the run whose file does not read, -1 for none
    QTest::addColumn<int>("outlier"); // the run named as one, -1 for none
    QTest::addColumn<double>("band"); // the saved spread, ± this; 0 for none saved
    QTest::newRow("one run") << Scales {1.0} << -1 << -1 << 0.0;
    // Ratios 0.9, 1, 1.1: their 10th and 90th percentiles are -8 % and +8 %.
    QTest::newRow("three runs") << Scales {0.9, 1.0, 1.1} << -1 << -1 << 0.08;
    QTest::newRow("an outlier") << Scales {0.9, 1.0, 2.0, 1.1, 1.0} << -1 << 2 << 0.07;
    QTest::newRow("a file does not read") << Scales {0.9, 1.0, 1.1} << 1 << -1 << 0.0;
}

// Runs of several samples picked together: the columns chosen once, their
// median in the table with its set grid voltages, one fit over it, the
// runs named in the report, and the tube saved with the runs' spread. A
// file that does not read changes nothing.
void TestTubePoints::severalRuns()
{
    QFETCH(Scales, scales);
    QFETCH(int, spoiled);
    QFETCH(int, outlier);
    QFETCH(double, band);
    const HangGuard guard("several runs", std::chrono::seconds(120));
    Driver d;
    QTemporaryDir dir;
    const TubeCurves truth {tubeLibrary().find("2a3"), Connection::Triode, 0.0};
    QVERIFY(truth.tube);
    // No header: set Ua, set Ug1, measured Ug1 (drifting by up to 0.1 V,
    // differently in every run, the current following it), Ia in mA.
    QStringList paths;
    QStringList names;
    const std::vector<double> grids {0.0, -10.0, -20.0, -30.0, -40.0};
    for (int run = 0; run < int(scales.size()); ++run) {
        QByteArray file;
        int i = 0;
        for (double set : grids)
            for (double ua = 50; ua <= 400; ua += 25, ++i) {
                const double measured = set + 0.05 * ((i + 3 * run) % 5 - 2);
                file += QByteArray::number(ua) + ' ' + QByteArray::number(set) + ' '
                    + QByteArray::number(measured, 'f', 3) + ' '
                    + (run == spoiled && i == 7
                            ? QByteArray("x")
                            : QByteArray::number(scales[run] * truth.anode(ua, measured), 'g', 9))
                    + '\n';
            }
        names << QStringLiteral("run%1.txt").arg(run + 1);
        paths << writeFile(dir, qPrintable(names.back()), file);
    }

    d.click(S::Form1, "Command1");
    TubePointsWindow* w = openPoints(d, S::Form10);
    w->setModel(FitModel::Triode);
    type(w, {{"250", "", "-10", "60"}});
    const Rows typed = w->cells();
    d.answer = [](QMessageBox* box) {
        if (box->objectName() != QLatin1String("ReplacePointsQuestion"))
            return false;
        box->done(QMessageBox::Yes);
        return true;
    };
    int asked = 0;
    QTimer chooser;
    chooser.setInterval(5);
    connect(&chooser, &QTimer::timeout, this, [&asked] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("TracerColumnsDialog"))
            return;
        ++asked;
        part<QSpinBox>(dialog, "columnUa")->setValue(1);
        part<QSpinBox>(dialog, "columnCurve")->setValue(2);
        part<QSpinBox>(dialog, "columnUg1")->setValue(3);
        part<QSpinBox>(dialog, "columnIa")->setValue(4);
        for (const char* unused :
            {"columnUg2", "columnIg2", "columnUaSet", "columnLimit", "columnGridLimit"})
            part<QSpinBox>(dialog, unused)->setValue(0);
        auto* unit = part<QComboBox>(dialog, "currentUnit");
        unit->setCurrentIndex(unit->findText(QStringLiteral("mA")));
        dialog->accept();
    });
    chooser.start();

    const bool read = w->loadTracerFiles(paths);
    QCOMPARE(asked, 1);
    if (spoiled >= 0) {
        QVERIFY(!read);
        QCOMPARE(d.messages.size(), 1);
        QVERIFY2(d.messages.front().contains(QStringLiteral("«%1»").arg(names[spoiled])),
            qPrintable(d.messages.front()));
        QCOMPARE(w->cells(), typed);
        return;
    }
    QVERIFY2(read && d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
    QCOMPARE(table(w)->rowCount(), int(grids.size()) * 15);
    // Every row keeps the curve it was measured on.
    for (const auto& row : w->cells()) {
        const std::string& set = row[size_t(PointColumn::Curve)];
        QVERIFY2(
            !set.empty() && std::find(grids.begin(), grids.end(), parseTyped(set)) != grids.end(),
            set.c_str());
    }

    // Fitted from the table, and again after an edit: one curve a set grid
    // voltage, not one a drifting measured one.
    QVERIFY(w->fit());
    QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
    QTableWidgetItem* ia = table(w)->item(20, int(PointColumn::Ia));
    ia->setText(QString::fromStdString(
        text(parseTyped(ia->text().toStdString()) * 1.01, d.shell->decimalSeparator())));
    QVERIFY(!w->currentFit());
    QVERIFY(w->fit());
    QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
    QCOMPARE(w->currentFit()->report.curves.size(), grids.size());
    QVERIFY(error(fittedCurrent(*w->currentFit(), 250, -30, 0), truth.anode(250, -30)) < 0.03);

    const QString report = part<QPlainTextEdit>(w, "fitReport")->toPlainText();
    if (scales.size() == 1) {
        QVERIFY2(!report.contains(QStringLiteral("прогон")), qPrintable(report));
    } else {
        QVERIFY2(report.contains(QStringLiteral("по медиане %1 прогонов").arg(scales.size())),
            qPrintable(report));
        for (int run = 0; run < int(scales.size()); ++run) {
            const QStringList lines
                = report.split(QLatin1Char('\n')).filter(QStringLiteral("  %1: ").arg(names[run]));
            QVERIFY2(lines.size() == 1, qPrintable(report));
            QCOMPARE(lines.front().contains(QStringLiteral("выброс")), run == outlier);
        }
    }

    const QString name = QStringLiteral("Прогоны ") + QString::fromUtf8(QTest::currentDataTag());
    saveThroughDialog(d, part<QPushButton>(w, "saveTube"), name, "15", "400");
    QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
    // As the file on disk has it.
    UserTubes disk(UserTubes::instance().folder());
    const UserTube* saved = nullptr;
    for (const UserTube* u : disk.tubes())
        if (QString::fromStdString(u->tube.names.front()) == name)
            saved = u;
    QVERIFY(saved);
    if (band == 0) {
        QVERIFY(!saved->tube.spread);
        return;
    }
    QVERIFY(saved->tube.spread);
    const TubeSpread& spread = *saved->tube.spread;
    QCOMPARE(spread.connection, Connection::Triode);
    QCOMPARE(spread.samples, int(scales.size()));
    QVERIFY2(std::fabs(spread.low + band) < 0.02 && std::fabs(spread.high - band) < 0.02,
        qPrintable(QStringLiteral("%1 … %2").arg(spread.low).arg(spread.high)));
    QVERIFY(QString::fromStdString(spread.source.ru).contains(names.front()));
    QVERIFY(!spread.source.en.empty());
    // The tube window draws the band for the connection it was measured in.
    QCOMPARE((TubeCurves {&saved->tube, Connection::Triode, 0.0}.spread()), &spread);
}

void TestTubePoints::badInput_data()
{
    QTest::addColumn<FitModel>("model");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("message"); // a part of the message
    QTest::addColumn<int>("markedRow"); // -1: no cell marked
    QTest::addColumn<int>("markedColumn");

    // Six triode points (Ua, Ug2, Ug1, Ia), to spoil one at a time.
    const Rows good {{"100", "", "0", "30"}, {"150", "", "0", "52"}, {"200", "", "-10", "40"},
        {"250", "", "-10", "62"}, {"300", "", "-20", "50"}, {"350", "", "-20", "72"}};
    const auto with = [&good](int row, PointColumn c, const char* text) {
        Rows r = good;
        r[size_t(row)][size_t(c)] = text;
        return r;
    };
    const int ia = int(PointColumn::Ia);
    QTest::newRow("empty") << FitModel::Triode << Rows {} << "Нет точек" << -1 << -1;
    QTest::newRow("letters") << FitModel::Triode << with(2, PointColumn::Ia, "сорок")
                             << "Строка 3, Ia: «сорок» — не число" << 2 << ia;
    QTest::newRow("negative current") << FitModel::Triode << with(4, PointColumn::Ia, "-5")
                                      << "Строка 5, Ia: отрицательный ток" << 4 << ia;
    QTest::newRow("too few points") << FitModel::Triode << Rows(good.begin(), good.begin() + 4)
                                    << "Точек меньше, чем параметров модели (5)" << -1 << -1;
    QTest::newRow("pentode without Ug2")
        << FitModel::Pentode << good << "Строка 1, Ug2: не задано" << 0 << int(PointColumn::Ug2);
    QTest::newRow("no grid voltage") << FitModel::Triode << with(1, PointColumn::Ug1, "")
                                     << "Строка 2, Ug1: не задано" << 1 << int(PointColumn::Ug1);
    Rows zero = good;
    for (auto& r : zero)
        r[size_t(ia)] = "0";
    QTest::newRow("all currents zero")
        << FitModel::Triode << zero << "Все токи равны нулю" << -1 << -1;
}

// One message; the table, the report and the fit as they were, but for the
// mark on the cell the message names.
void TestTubePoints::badInput()
{
    QFETCH(FitModel, model);
    QFETCH(Rows, rows);
    QFETCH(QString, message);
    QFETCH(int, markedRow);
    QFETCH(int, markedColumn);
    Driver d;
    d.click(S::Form1, "Command2");
    TubePointsWindow* w = openPoints(d, S::Form2);
    w->setModel(model);
    type(w, rows);
    const Rows before = w->cells();
    QVERIFY(!w->fit());
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(d.messages.front().contains(message), qPrintable(d.messages.front()));
    QCOMPARE(w->cells(), before);
    QVERIFY(!w->currentFit());
    QVERIFY(part<QPlainTextEdit>(w, "fitReport")->toPlainText().isEmpty());
    QVERIFY(!part<QPushButton>(w, "saveTube")->isEnabled());
    QTableWidget* t = table(w);
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < pointColumnCount; ++c) {
            const QTableWidgetItem* item = t->item(r, c);
            const bool marked = item && !item->toolTip().isEmpty();
            QCOMPARE(marked, r == markedRow && c == markedColumn);
        }
}

void TestTubePoints::saved_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QString>("origin");
    QTest::newRow("typed") << false << "введённые точки";
    QTest::newRow("tracer file") << true << "файл трассографа 2a3.txt";
}

// The fitted tube goes into the user's library through the shared save
// dialog, with the points it was fitted to and where they came from.
void TestTubePoints::saved()
{
    QFETCH(bool, fromFile);
    QFETCH(QString, origin);
    Driver d;
    const char sep = d.shell->decimalSeparator();
    const TubeCurves truth {tubeLibrary().find("2a3"), Connection::Triode, 0.0};
    QByteArray file = "Ua Ug1 Ia\n";
    Rows rows;
    for (double ug1 : {0.0, -20.0, -40.0, -60.0})
        for (double ua = 50; ua <= 400; ua += 50) {
            const double ia = truth.anode(ua, ug1);
            rows.push_back({text(ua, sep), "", text(ug1, sep), text(ia, sep)});
            file += QByteArray::number(ua) + ' ' + QByteArray::number(ug1) + ' '
                + QByteArray::number(ia, 'g', 9) + '\n';
        }
    d.click(S::Form1, "Command1");
    TubePointsWindow* w = openPoints(d, S::Form10);
    w->setModel(FitModel::Triode);
    QTemporaryDir dir;
    if (fromFile)
        QVERIFY(w->loadTracerFile(writeFile(dir, "2a3.txt", file)));
    else
        type(w, rows);
    auto* save = part<QPushButton>(w, "saveTube");
    QVERIFY(!save->isEnabled());
    QVERIFY(w->fit());
    QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
    QVERIFY(save->isEnabled());

    const QString name = QStringLiteral("Мой 2A3 ") + QString::fromUtf8(QTest::currentDataTag());
    saveThroughDialog(d, save, name, "40", "450");
    QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));

    QVERIFY(UserTubes::instance().folder().startsWith(data_.path()));
    const UserTube* saved = nullptr;
    for (const UserTube* u : UserTubes::instance().tubes())
        if (QString::fromStdString(u->tube.names.front()) == name)
            saved = u;
    QVERIFY(saved && saved->fit);
    QCOMPARE(QString::fromStdString(saved->fit->source.origin), origin);
    QCOMPARE(saved->fit->source.input.points.size(), size_t(32));
    QVERIFY(saved->tube.triode);
    QVERIFY(error(triodeAnodeCurrent(*saved->tube.triode, 250, -40), truth.anode(250, -40)) < 0.02);
}

// In English every text of the window is English, the report and the marks
// of the last fit included; switching keeps the table and the fit, and the
// report comes back the same in Russian.
void TestTubePoints::switchesLanguageLive()
{
    Driver d;
    const char sep = d.shell->decimalSeparator();
    const TubeCurves truth {tubeLibrary().find("2a3"), Connection::Triode, 0};
    QVERIFY(truth.tube);
    Rows rows;
    for (int g = 0; g < 4; ++g)
        for (double ua = 50; ua <= 400; ua += 50) {
            std::vector<std::string> row(pointColumnCount);
            row[size_t(PointColumn::Ua)] = text(ua, sep);
            row[size_t(PointColumn::Ug1)] = text(-20.0 * g, sep);
            row[size_t(PointColumn::Ia)] = text(truth.anode(ua, -20.0 * g), sep);
            rows.push_back(row);
        }
    // One point off the curves, for a marked row in the report.
    const int moved = 13;
    rows[moved][size_t(PointColumn::Ia)]
        = text(1.5 * truth.anode(50.0 * (moved % 8 + 1), -20.0), sep);
    d.click(S::Form1, "Command1");
    TubePointsWindow* w = openPoints(d, S::Form10);
    w->setModel(FitModel::Triode);
    type(w, rows);
    part<QPushButton>(w, "fitModel")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
    QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
    QVERIFY(w->currentFit());
    QCOMPARE(w->missedRows(), QList<int> {moved});
    const auto* report = part<QPlainTextEdit>(w, "fitReport");
    const QString russian = report->toPlainText();
    const Rows cells = w->cells();

    applyLanguage(Language::English);
    QCoreApplication::processEvents(); // the windows retranslate on a posted event
    QStringList left = cyrillicLeft(w);
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    QVERIFY(w->currentFit());
    QCOMPARE(w->model(), FitModel::Triode);
    QCOMPARE(w->cells(), cells);
    QCOMPARE(w->missedRows(), QList<int> {moved});
    QVERIFY(!table(w)->item(moved, 0)->toolTip().isEmpty());
    QVERIFY(report->toPlainText() != russian);

    // What is typed in English is marked in English; the fit is forgotten,
    // its report stays.
    const int added = int(rows.size());
    part<QPushButton>(w, "addPointRow")->click();
    table(w)->setItem(added, int(PointColumn::Ua), new QTableWidgetItem(QStringLiteral("x")));
    QVERIFY(!w->currentFit());
    left = cyrillicLeft(w);
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));

    applyLanguage(Language::Russian);
    QCoreApplication::processEvents(); // the windows retranslate on a posted event
    QCOMPARE(report->toPlainText(), russian);
    QCOMPARE(table(w)->item(added, int(PointColumn::Ua))->toolTip(), QStringLiteral("не число"));
}

// The fit runs beside the window: the window paints while it runs; Cancel
// leaves the window as it was; a result for a table edited meanwhile is
// dropped.
void TestTubePoints::fitBesideTheWindow()
{
    Driver d;
    d.click(S::Form1, "Command2");
    TubePointsWindow* w = openPoints(d, S::Form2);
    w->setModel(FitModel::Pentode);
    const ReefmanPentode truth = *testPentode().pentode;
    const char sep = d.shell->decimalSeparator();
    Rows rows;
    for (double ug1 = 0; ug1 >= -35; ug1 -= 2.5)
        for (double ua = 10; ua <= 500; ua += 5) {
            std::vector<std::string> row(pointColumnCount);
            row[size_t(PointColumn::Ua)] = text(ua, sep);
            row[size_t(PointColumn::Ug2)] = "250";
            row[size_t(PointColumn::Ug1)] = text(ug1, sep);
            row[size_t(PointColumn::Ia)] = text(reefmanAnodeCurrent(truth, ua, 250, ug1), sep);
            row[size_t(PointColumn::Ig2)] = text(reefmanScreenCurrent(truth, ua, 250, ug1), sep);
            rows.push_back(row);
        }
    type(w, rows);
    auto* report = part<QPlainTextEdit>(w, "fitReport");
    auto* save = part<QPushButton>(w, "saveTube");
    auto* status = part<QLabel>(w, "pointsStatus");

    // Painted while it runs.
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } paints;
    w->installEventFilter(&paints);
    QVERIFY(w->fit());
    QVERIFY(w->fitting() && !part<QWidget>(w, "fitBusy")->isHidden());
    bool paintedWhileFitting = false;
    while (w->fitting()) {
        const int before = paints.count;
        w->update();
        QTest::qWait(5);
        paintedWhileFitting = paintedWhileFitting || (paints.count > before && w->fitting());
    }
    w->removeEventFilter(&paints);
    QVERIFY(paintedWhileFitting);
    QVERIFY(w->currentFit());

    // Cancelled: as before the work began, and the late result dropped.
    QTableWidgetItem* ia = table(w)->item(40, int(PointColumn::Ia));
    ia->setText(QString::fromStdString(text(parseTyped(ia->text().toStdString()) * 1.01, sep)));
    QVERIFY(!w->currentFit());
    const QString reportEdited = report->toPlainText();
    QVERIFY(w->fit());
    part<QPushButton>(w, "fitCancel")->click();
    QVERIFY(!w->fitting() && part<QWidget>(w, "fitBusy")->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(w->work().running(), 0, 60000);
    QTest::qWait(20); // anything queued would have come by now
    QVERIFY(!w->currentFit());
    QVERIFY(!save->isEnabled());
    QCOMPARE(report->toPlainText(), reportEdited);
    QVERIFY2(status->text().contains(QStringLiteral("отменён")), qPrintable(status->text()));

    // The table edited while it runs: the result is not shown over it.
    QVERIFY(w->fit());
    ia->setText(QString::fromStdString(text(parseTyped(ia->text().toStdString()) * 1.01, sep)));
    QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
    QVERIFY(!w->currentFit());
    QVERIFY(!save->isEnabled());
    QVERIFY2(status->text().contains(QStringLiteral("менялась")), qPrintable(status->text()));
    QVERIFY(d.messages.isEmpty());
}

ODNOTAKT_TEST(TestTubePoints, TestApp::Widgets)
#include "test_tube_points.moc"
