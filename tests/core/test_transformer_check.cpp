// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a finished transformer: a published single-ended design
// reproduced from the transformer screen to the check, the figures against
// their definitions, the gap that just keeps the core out of saturation,
// and a clear refusal for every design that cannot be checked.
#include "core/calculation.h"
#include "support/designs.h"
#include "support/fake_screen.h"
#include "support/test_registry.h"
#include "transformer/calc/core_geometry.h"
#include "transformer/calc/transformer_check.h"
#include "transformer/calc/transformer_design.h"
#include "transformer/calc/windings.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <variant>

namespace {

using S = DesignState;

// Enough of the grade 1 table for these designs.
const std::vector<Wire> kWires {{0.1, 0.117}, {0.14, 0.16}, {0.2, 0.226}, {0.315, 0.349},
    {0.5, 0.544}, {0.71, 0.762}, {1.0, 1.062}, {1.4, 1.468}};

// Ordinary non-oriented sheet, as the steel table carries it.
SteelSettings ordinarySteel(double saturation = 15000)
{
    return {saturation, {"M530-50A", 2120, 1.25, 12400, 1.6, 13.5, "s"}};
}

bool near(double value, double expected, double tolerance)
{
    return std::fabs(value - expected) <= tolerance * std::fabs(expected);
}

// The winding-ready design of the winding tests, with a shell core measured
// (y1 20, y2 50, y3 10, h 30, b 10, bobbin 1) and the electrical design's
// remaining figures.
DesignState checkReadyDesign()
{
    DesignState s = windingReadyDesign();
    s.Y1 = 20;
    s.Y2 = 50;
    s.Y3 = 10;
    s.H = 30;
    s.B = 10;
    s.BobbinThickness = 1;
    FakeScreen form7(ScreenId::Form7);
    for (const auto& [m, v] : {std::pair<Member, const char*> {&S::Y1, "20"}, {&S::Y2, "50"},
             {&S::Y3, "10"}, {&S::H, "30"}, {&S::B, "10"}, {&S::BobbinThickness, "1"}})
        form7[m] = v;
    Steps core(s, form7, '.');
    calculateCore(core, CoreKind::Shell);
    s.ScEff = s.Sc;
    s.Fn = 20;
    s.EtaT = 0.9f;
    s.L = 5;
    s.KCopper = 0.3f;
    s.Ia0 = 20;
    FakeScreen form9(ScreenId::Form9);
    Steps windings(s, form9, '.');
    loadWindings(windings);
    return s;
}

WindingCheck checked(const DesignState& s, const std::vector<Wire>& wires = kWires,
    SteelSettings steel = ordinarySteel())
{
    auto result = checkWindings(s, wires, steel, '.');
    if (const auto* refusal = std::get_if<CheckRefusal>(&result))
        throw std::logic_error(refusal->message);
    return std::get<WindingCheck>(result);
}

} // namespace

class TestTransformerCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "Single Ended Output Transformer", diyaudio.com forum, tubes/valves,
    // thread 186498 (the method of Valveheart): 10 W into 3.6 kOhm at
    // 82 Hz, 5000 Gs on a 6.25 cm2 core: 8.78 turns a volt, 190 V, 1667
    // primary turns, 56 secondary turns for 4 Ohm and 79 for 8 Ohm. Given
    // to three or four figures; the program's road gives them back, and the
    // check finds the 5000 Gs it was designed for.
    void publishedDesign_data()
    {
        QTest::addColumn<QString>("rn");
        QTest::addColumn<int>("secondary");
        QTest::newRow("4 Ohm") << "4" << 56;
        QTest::newRow("8 Ohm") << "8" << 79;
    }
    void publishedDesign()
    {
        QFETCH(QString, rn);
        QFETCH(int, secondary);
        DesignState s;
        // The example's losses are nil: efficiency 1. Its 190 V are r.m.s.:
        // the amplitude is 190 sqrt 2. A gain drop of 3.0103 dB makes the
        // design's FnM the example's 82 Hz.
        FakeScreen form5(ScreenId::Form5);
        const std::pair<Quantity, std::string> fields[] {{&S::Pout, "10"}, {&S::EtaT, "1"},
            {&S::Ra, "3600"}, {&S::Ri, "20000"}, {Extra::Rn, rn.toStdString()}, {&S::Fn, "82"},
            {&S::GainDropDb, "3.0103"}, {&S::Um, "268.7"}, {&S::Ia0, "73"}, {&S::KSteel, "1"}};
        for (const auto& [q, text] : fields)
            form5[q] = text;
        Steps transformer(s, form5, '.');
        calculateTransformer(transformer);
        QVERIFY(near(s.FnM, 82, 1e-4));
        form5[&S::Bm] = "5000";
        recalculateCoreVolume(transformer);

        // A Ш25x25 stack: 6.25 cm2.
        FakeScreen form7(ScreenId::Form7);
        for (const auto& [m, v] : {std::pair<Member, const char*> {&S::Y1, "25"}, {&S::Y2, "25"},
                 {&S::Y3, "12.5"}, {&S::H, "37.5"}, {&S::B, "12.5"}, {&S::BobbinThickness, "1"}})
            form7[m] = v;
        Steps core(s, form7, '.');
        calculateCore(core, CoreKind::Shell);
        leaveTransformer(transformer);
        QCOMPARE(s.ScEff, 6.25f);

        FakeScreen form9(ScreenId::Form9);
        Steps windings(s, form9, '.');
        // No copper losses: the wire diameters divide by zero, after the turns.
        try {
            loadWindings(windings);
        } catch (const Fault&) {
        }
        QCOMPARE(std::lround(s.W1), 1667L);
        QCOMPARE(int(std::lround(s.W2)), secondary);

        // The check needs resistances: any will do for the flux.
        s.D1 = 0.2f;
        s.D2 = 1.0f;
        s.EtaT = 0.9f;
        s.W1 = 1667;
        s.W2 = float(secondary);
        const WindingCheck c = checked(s);
        QVERIFY2(near(c.bAc, 5000, 0.005), std::to_string(c.bAc).c_str());
    }

    void figuresByDefinition()
    {
        const DesignState s = checkReadyDesign();
        const WindingCheck c = checked(s);
        // d1 0.13 and d2 0.65 from the winding screen: the next wires up.
        QCOMPARE(c.wire1.bare, 0.14);
        QCOMPARE(c.wire2.bare, 0.71);
        const double lo = s.Lo / 100.0;
        QVERIFY(near(c.r1, 0.0175 * s.W1 * lo / (std::numbers::pi * 0.14 * 0.14 / 4), 1e-9));
        QVERIFY(near(c.r2, 0.0175 * s.W2 * lo / (std::numbers::pi * 0.71 * 0.71 / 4), 1e-9));
        const double copper = std::numbers::pi / 4 * (s.W1 * 0.14 * 0.14 + s.W2 * 0.71 * 0.71);
        QVERIFY(near(c.copperFill, copper / 300.0, 1e-9));
        // Bobbin: 300 mm2 less (30 - 2) x (10 - 1).
        const double wound = s.W1 * 0.16 * 0.16 + s.W2 * 0.762 * 0.762;
        QVERIFY(near(c.windowFill, (wound + 300.0 - 28.0 * 9.0) / 300.0, 1e-9));
        const double i1 = s.Um / std::sqrt(2.0) / s.Ra;
        const double loss = i1 * i1 * (c.r1 + c.r2 * double(s.W1) * s.W1 / (double(s.W2) * s.W2));
        QVERIFY(near(c.copperLoss, loss, 1e-9));
        QVERIFY(near(c.efficiency, 1 - loss / (i1 * i1 * s.Ra), 1e-9));
        QVERIFY(near(c.quiescentLoss, 0.02 * 0.02 * c.r1, 1e-9));
        QVERIFY(
            near(c.bAc, 1e4 * s.Um / (2 * std::numbers::pi * s.Fn * s.W1 * s.ScEff * 1e-4), 1e-9));
        QCOMPARE(c.bSum, c.bAc + c.bDc);
        QCOMPARE(c.copperFillLimit, double(0.3f));
    }

    // With a wire exactly as thick as computed, the copper losses are those
    // the electrical design allowed, to the 1 % by which the winding
    // screen's factor 0.015 rounds the copper's resistivity.
    void exactWireGivesTheAssumedEfficiency()
    {
        DesignState s = checkReadyDesign();
        // The design's r2 must belong to the same Rn as its turns ratio.
        s.EtaT = 0.8f;
        s.WindingR1 = (1 - s.EtaT) * s.Ra * 0.5f;
        const double rn = double(s.TurnsRatio) * s.TurnsRatio * s.Ra * s.EtaT;
        s.WindingR2 = float(rn * (1 - s.EtaT) / (2 * s.EtaT));
        FakeScreen form9(ScreenId::Form9);
        Steps windings(s, form9, '.');
        ComputeWindings(windings);
        const std::vector<Wire> exact {{double(s.D1), s.D1 * 1.1}, {double(s.D2), s.D2 * 1.1}};
        const WindingCheck c = checked(s, exact);
        QVERIFY2(near(c.efficiency, 0.8, 0.01), std::to_string(c.efficiency).c_str());
        QVERIFY(near(c.r1, s.WindingR1, 0.011));
    }

    // The curve of every sheet the table carries is a magnetisation curve:
    // the field grows with the flux density, so the standing current has one
    // flux; the small-signal permeability is the initial one at zero.
    void steelCurve_data()
    {
        QTest::addColumn<double>("muI");
        QTest::addColumn<double>("bMyMax");
        QTest::addColumn<double>("ca");
        QTest::addColumn<double>("cb");
        QTest::addColumn<double>("n");
        QTest::newRow("M350-50A") << 1210.0 << 1.16 << 24630.0 << 2.44 << 14.0;
        QTest::newRow("M530-50A") << 2120.0 << 1.25 << 12400.0 << 1.6 << 13.5;
        QTest::newRow("M700-100A") << 1120.0 << 1.2 << 20750.0 << 3.55 << 13.15;
        QTest::newRow("M940-100A") << 680.0 << 1.26 << 17760.0 << 3.13 << 13.9;
    }
    void steelCurve()
    {
        QFETCH(double, muI);
        QFETCH(double, bMyMax);
        QFETCH(double, ca);
        QFETCH(double, cb);
        QFETCH(double, n);
        const SteelCurve steel({"x", muI, bMyMax, ca, cb, n, "s"});
        QVERIFY(near(steel.incrementalPermeability(0), muI, 1e-12));
        double last = 0;
        for (double b = 0.001; b < 2.5; b += 0.001) {
            const double h = steel.field(b);
            QVERIFY2(h > last, std::to_string(b).c_str());
            last = h;
            // The slope against a difference quotient.
            const double slope = 0.002 / (steel.field(b + 0.001) - steel.field(b - 0.001));
            const double mu = steel.incrementalPermeability(b) * 4e-7 * std::numbers::pi;
            QVERIFY2(near(mu, slope, 1e-3), std::to_string(b).c_str());
        }
        // Saturated: little more than the vacuum's.
        QVERIFY(steel.relativePermeability(2.4) < 0.05 * muI);
    }

    // The gap offered keeps the sum at or below saturation, and no other
    // gap that does so gives more inductance: a wider one loses it in the
    // air, a narrower one in the steel.
    void gapWithTheMostInductance()
    {
        DesignState s = checkReadyDesign();
        s.Ia0 = 120;
        const WindingCheck first = checked(s);
        QVERIFY(first.bestGap && *first.bestGap > 0);
        s.Gap = float(*first.bestGap);
        const WindingCheck at = checked(s);
        QVERIFY(at.bSum <= at.saturation * (1 + 1e-4));
        QVERIFY(near(at.inductance, *first.inductanceAtBestGap, 1e-4));
        int saturatedBelow = 0;
        for (double f = 0.2; f < 5; f *= 1.05) {
            s.Gap = float(*first.bestGap * f);
            const WindingCheck other = checked(s);
            saturatedBelow += other.saturated() && f < 1;
            if (!other.saturated())
                QVERIFY2(other.inductance <= at.inductance * (1 + 1e-3), std::to_string(f).c_str());
        }
        QVERIFY(saturatedBelow > 0);

        // No standing current: no gap needed.
        s.Ia0 = 0;
        const WindingCheck none = checked(s);
        QCOMPARE(none.bDc, 0.0);
        QCOMPARE(*none.bestGap, 0.0);
        // The AC part alone above saturation: no gap helps.
        const WindingCheck hopeless = checked(s, kWires, ordinarySteel(none.bAc * 0.9));
        QVERIFY(!hopeless.bestGap);
        QVERIFY(hopeless.saturated());
    }

    void warningsInTheLines()
    {
        DesignState s = checkReadyDesign();
        const auto warned = [](const std::vector<CheckLine>& lines) {
            QStringList red;
            for (const CheckLine& l : lines)
                if (l.warning)
                    red << QString::fromStdString(l.caption);
            return red;
        };
        const WindingCheck fine = checked(s);
        QVERIFY2(!fine.saturated() && !fine.windowOver(), "the fixture should pass");
        const QStringList none = warned(checkLines(fine, '.'));
        s.KCopper = 0.01f;
        s.Ia0 = 2000;
        s.L = 1e6f;
        const QStringList some = warned(checkLines(checked(s), ','));
        for (const char* caption : {"Заполнение окна медью", "B сумма", "L1 с зазором обмоток"}) {
            QVERIFY2(!none.contains(QString::fromUtf8(caption)), caption);
            QVERIFY2(some.contains(QString::fromUtf8(caption)), caption);
        }
        QVERIFY(QString::fromStdString(checkLines(fine, ',')[2].value).contains(','));
    }

    void refusals_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("no core measured") << 0 << "Сердечник не определён";
        QTest::newRow("negative dimension") << 1 << "отрицателен";
        QTest::newRow("zero dimension") << 2 << "равен нулю";
        QTest::newRow("no turns") << 3 << "w1";
        QTest::newRow("no secondary") << 4 << "w2 = 0";
        QTest::newRow("wire beyond the table") << 5 << "нет в таблице";
        QTest::newRow("no transformer design") << 6 << "рассчитайте трансформатор";
        QTest::newRow("no signal") << 10 << "Um";
        QTest::newRow("saturation not positive") << 7 << "Насыщение";
        QTest::newRow("core not calculated") << 8 << "Сердечник не рассчитан";
        QTest::newRow("negative bobbin") << 9 << "толщина каркаса";
    }
    void refusals()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        DesignState s = checkReadyDesign();
        SteelSettings steel = ordinarySteel();
        switch (fault) {
        case 0:
            s.Y1 = s.Y2 = s.Y3 = s.H = s.B = 0;
            break;
        case 1:
            s.H = -30;
            break;
        case 2:
            s.Y3 = 0;
            break;
        case 3:
            s.W1 = 0;
            break;
        case 4:
            s.W2 = 0;
            break;
        case 5:
            s.D2 = 3.2f;
            break;
        case 6:
            s.Fn = 0;
            break;
        case 7:
            steel.saturation = 0;
            break;
        case 8:
            s.ScEff = 0;
            break;
        case 9:
            s.BobbinThickness = -1;
            break;
        case 10:
            s.Um = 0;
            break;
        }
        const auto result = checkWindings(s, kWires, steel, ',');
        QVERIFY(std::holds_alternative<CheckRefusal>(result));
        const QString text = QString::fromStdString(std::get<CheckRefusal>(result).message);
        QVERIFY2(text.contains(message), qPrintable(text));
    }
};

ODNOTAKT_TEST(TestTransformerCheck, TestApp::None)
#include "test_transformer_check.moc"
