// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows open: beside or over their owner, and always on the screen.
#include "core/window_place.h"
#include "support/test_registry.h"

#include <QTest>

// Registering Box lets boxes travel through the data columns.
Q_DECLARE_METATYPE(Box)

namespace {

// Comparing boxes as "x,y wxh" texts makes a failing row print both boxes readably.
QString text(const Box& b)
{
    return QStringLiteral("%1,%2 %3x%4").arg(b.x).arg(b.y).arg(b.width).arg(b.height);
}

// The rule chooses which placing function a row checks. Inside uses only the area and the owner
// column, ignoring the width and height.
enum class Rule { Beside, Over, Inside };

} // namespace

Q_DECLARE_METATYPE(Rule)

class TestWindowPlace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void places_data();
    void places();
};

void TestWindowPlace::places_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<Box>("area");
    QTest::addColumn<Box>("owner"); // the window's own frame for Inside
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Box>("place");
    // A 1600x1200 screen with a 30 pixel panel at the top; 1024x768 with
    // one at the bottom.
    const Box large {0, 30, 1600, 1170};
    const Box small {0, 0, 1024, 740};
    const Box screen2 {4, 30, 790, 630}; // a load-line screen at its place
    const auto row = [](const char* name, Rule rule, Box area, Box owner, int w, int h, Box place) {
        QTest::newRow(name) << rule << area << owner << w << h << place;
    };
    // The owner spans x 4 to 794, so the window starts at 794, level with the owner's top at 30.
    row("beside: right of its owner", Rule::Beside, large, screen2, 640, 560, {794, 30, 640, 560});
    // The owner's top 700 plus 560 would pass the bottom at 1200, so the window moves up to 1200 -
    // 560 = 640.
    row("beside: right, pushed up off the bottom", Rule::Beside, large, {4, 700, 790, 480}, 640,
        560, {794, 640, 640, 560});
    // The owner ends at 1590, leaving no room on the right, so the window goes left of it at 800 -
    // 640 = 160.
    row("beside: owner at the right edge, left of it", Rule::Beside, large, {800, 200, 790, 630},
        640, 560, {160, 200, 640, 560});
    row("beside: small screen, neither side, below", Rule::Beside, small, {200, 0, 700, 400}, 400,
        300, {200, 400, 400, 300});
    // Over the owner means a step of 32 each way: 4 + 32 = 36 and 30 + 32 = 62.
    row("beside: small screen, owner at the bottom, over it", Rule::Beside, small, screen2, 640,
        560, {36, 62, 640, 560});
    // A step of 32 would reach 332 + 800 > 1024, so x becomes 1024 - 800 = 224. Likewise y becomes
    // 740 - 700 = 40.
    row("beside: over it, held inside", Rule::Beside, small, {300, 200, 724, 540}, 800, 700,
        {224, 40, 800, 700});
    row("beside: larger than the screen, shrunk", Rule::Beside, small, screen2, 1400, 900,
        {0, 0, 1024, 740});
    // Centred in the area: (1600 - 640) / 2 = 480, and 30 + (1170 - 560) / 2 = 335.
    row("beside: no owner, centred", Rule::Beside, large, {}, 640, 560, {480, 335, 640, 560});
    row("beside: owner off the area to the left", Rule::Beside, small, {-500, 100, 400, 300}, 300,
        200, {0, 100, 300, 200});
    row("over: a step down and right", Rule::Over, large, screen2, 640, 560, {36, 62, 640, 560});
    // 632 + 500 passes 1024, so x becomes 524. 532 + 600 passes 740, so y becomes 140.
    row("over: owner at the bottom right, held inside", Rule::Over, small, {600, 500, 424, 240},
        500, 600, {524, 140, 500, 600});
    // Centred: (1024 - 628) / 2 = 198, and (740 - 467) / 2 = 136.5, which comes out as 136.
    row("over: no owner, centred", Rule::Over, small, {}, 628, 467, {198, 136, 628, 467});
    row("inside: already inside, kept", Rule::Inside, small, {0, 0, 790, 630}, 0, 0,
        {0, 0, 790, 630});
    // The frame's bottom, 300 + 630, passes 740, so it moves up to 740 - 630 = 110.
    row("inside: past the bottom, moved up", Rule::Inside, small, {100, 300, 790, 630}, 0, 0,
        {100, 110, 790, 630});
    row("inside: larger than the screen, at its corner", Rule::Inside, {0, 0, 800, 600},
        {50, 50, 900, 650}, 0, 0, {0, 0, 800, 600});
}

void TestWindowPlace::places()
{
    QFETCH(Rule, rule);
    QFETCH(Box, area);
    QFETCH(Box, owner);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Box, place);
    const Box got = rule == Rule::Beside ? placeBeside(area, owner, width, height)
        : rule == Rule::Over             ? placeOver(area, owner, width, height)
                                         : keepInside(area, owner);
    QCOMPARE(text(got), text(place));
    // Whatever the rule, the resulting box must lie within the area.
    QVERIFY(area.contains(got));
}

ODNOTAKT_TEST(TestWindowPlace, TestApp::None)
#include "test_window_place.moc"
