// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing validates the bias: a negative |Uc0| typed on the screen-grid or
// the triode screen gives a negative cathode resistor, and its dissipation
// follows the sign, without a fault.
#include "core/calculation.h"
#include "core/design_state.h"
#include "stage/calc/internal_resistance.h"
#include "stage/calc/screen_grid.h"
#include "support/fake_screen.h"
#include "support/test_registry.h"

#include <QStringList>
#include <QTest>

#include <vector>

namespace {
using S = DesignState;
// The fields typed, in the order of the rows' inputs.
const std::vector<Member> kScreenGridFields {
    &S::IeMax, &S::Ie0, &S::IeMin, &S::PeMax, &S::Ue, &S::Uc0};
const std::vector<Member> kTriodeFields {&S::RiI1, &S::RiI2, &S::RiU1, &S::RiU2, &S::Uc0};
} // namespace

class TestNegativeBias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void negativeBias_data();
    void negativeBias();
};

void TestNegativeBias::negativeBias_data()
{
    QTest::addColumn<bool>("triode");
    QTest::addColumn<QStringList>("inputs"); // the screen's fields in order
    QTest::addColumn<float>("iaAvg");
    QTest::addColumn<float>("rk");
    QTest::addColumn<float>("pRk");
    QTest::addColumn<QString>("rkShown");
    QTest::addColumn<QString>("pRkShown");

    // 7.5 V over 48 + 11.5 mA of anode and screen current.
    QTest::newRow("screen grid") << false << QStringList {"35", "5", "1", "3.1", "275", "-7.5"}
                                 << 48.0f << -126.05042f << -0.44625f << "-126.1"
                                 << "-0.5";
    QTest::newRow("triode") << true << QStringList {"24", "84", "225", "330", "-11.25"} << 50.0f
                            << -225.0f << -0.5625f << "-225"
                            << "-0.6";
}

void TestNegativeBias::negativeBias()
{
    QFETCH(bool, triode);
    QFETCH(QStringList, inputs);
    QFETCH(float, iaAvg);
    QFETCH(float, rk);
    QFETCH(float, pRk);
    QFETCH(QString, rkShown);
    QFETCH(QString, pRkShown);

    DesignState s;
    s.IaAvg = iaAvg;
    s.Ua0 = 275;
    s.Pout = 5;
    FakeScreen screen(triode ? ScreenId::Form11 : ScreenId::Form3);
    const std::vector<Member>& fields = triode ? kTriodeFields : kScreenGridFields;
    for (int i = 0; i < inputs.size(); ++i)
        screen[fields[size_t(i)]] = inputs[i].toStdString();
    Steps steps(s, screen, '.');
    if (triode)
        calculateTriodeRi(steps);
    else
        calculateScreenGrid(steps);

    QVERIFY(s.Uc0 < 0);
    QCOMPARE(s.Rk, rk);
    QCOMPARE(s.PRk, pRk);
    // Both floors of the rounding go toward minus infinity: -126.05 shows -126.1.
    QCOMPARE(QString::fromStdString(screen[&S::Rk]), rkShown);
    QCOMPARE(QString::fromStdString(screen[&S::PRk]), pRkShown);
    // The calculation ran to its last step.
    QVERIFY(screen.has(&S::StageEfficiency));
}

ODNOTAKT_TEST(TestNegativeBias, TestApp::None)
#include "test_negative_bias.moc"
