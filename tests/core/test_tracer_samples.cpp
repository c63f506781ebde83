// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/tracer_samples.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>
#include <string>

namespace {

// A triode family the samples are drawn from: Ia = 0.2 (Ug + Ua / 8)^1.5 mA
// times the sample's strength, measured Ug drifting by drift volts.
double family(double ua, double ug)
{
    const double base = ug + ua / 8.0;
    return base > 0 ? 0.2 * std::pow(base, 1.5) : 0.0;
}

// A run in the tracer's own layout: set Ua, limit setting, measured Ua and
// Ia (A), limiter flag, set Ug, its limit, measured Ug, Ig, grid flag. Steps
// drawing more than limitMa are taken in the supply's limit.
std::string run(double strength, double drift, double limitMa)
{
    std::string s = "% Column 1: PSU1 nominal voltage setting (V)\n";
    for (double ug : {0.0, -10.0})
        for (double ua = 0; ua <= 300; ua += 50) {
            const double ia = strength * family(ua, ug + drift);
            const bool limited = ia > limitMa;
            char line[200];
            std::snprintf(line, sizeof line, "%.2f 0.1 %.2f %.6f %d %.3f -1 %.3f 0 0\n", ua,
                ua + 0.1, (limited ? limitMa : ia) / 1000.0, limited ? 1 : 0, ug, ug + drift);
            s += line;
        }
    return s;
}

TracerPoints read(const std::string& text)
{
    TracerOptions o;
    o.columns = TracerColumns {3, 4, 8, 0, 0, 6, 1, 5, 10};
    o.currentUnit = CurrentUnit::Ampere;
    const TracerResult r = readTracerFile(text, o);
    if (const auto* f = std::get_if<TracerFailure>(&r))
        qFatal("%s", f->message.c_str());
    return std::get<TracerPoints>(r);
}

const FitPoint* at(const MedianTube& m, double curve, double ua)
{
    for (const FitPoint& p : m.points)
        if (p.curve && *p.curve == curve && std::fabs(p.ua - ua) < 1.0)
            return &p;
    return nullptr;
}

} // namespace

class TestTracerSamples : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A limited point is left out of the curve and kept apart, named by its
    // set voltages; the others carry their set anode voltage.
    void limiterFlagLeavesThePointOut()
    {
        const TracerPoints t = read(run(1.0, 0.1, 30.0));
        QCOMPARE(t.points.size(), t.uaSet.size());
        QCOMPARE(t.limited.size(), size_t(2)); // 0 V curve at 250 and 300 V
        for (const FitPoint& p : t.limited) {
            QCOMPARE(*p.curve, 0.0);
            QVERIFY(p.ua == 250.0 || p.ua == 300.0);
        }
        for (const FitPoint& p : t.points)
            QVERIFY(p.ia <= 30.0);
        QCOMPARE(t.points.front().ug1, 0.1); // the measured grid voltage
    }

    // The median at each step; a strong sample cut short by its supply's
    // limit counts above the others there instead of pulling the median
    // down, and a step too few samples reached is left out.
    void medianCountsTheLimitedAbove()
    {
        const std::vector<TracerSample> samples {{"weak", read(run(0.8, 0, 1e9))},
            {"middle", read(run(1.0, 0, 1e9))}, {"strong", read(run(1.25, 0, 40.0))}};
        const MedianTube m = medianTube(samples, {});
        const FitPoint* p = at(m, 0.0, 300.0);
        QVERIFY(p);
        // Weak and middle measured, strong limited: the median is the middle.
        QVERIFY(std::fabs(p->ia - family(300.0, 0.0)) < 0.01);
        QVERIFY(std::fabs(at(m, -10.0, 200.0)->ia - family(200.0, -10.0)) < 0.01);

        // With two limited of three, the median would fall among them.
        const std::vector<TracerSample> strongOnes {{"weak", read(run(0.8, 0, 1e9))},
            {"a", read(run(1.25, 0, 40.0))}, {"b", read(run(1.3, 0, 40.0))}};
        QVERIFY(!at(medianTube(strongOnes, {}), 0.0, 300.0));
    }

    // Each sample's ratio to the median, and the band without the outlier.
    void ratiosAndBand()
    {
        std::vector<TracerSample> samples;
        for (double s : {0.85, 0.95, 1.0, 1.05, 1.2, 2.5})
            samples.push_back({std::to_string(s), read(run(s, 0, 1e9))});
        const MedianTube m = medianTube(samples, {});
        QCOMPARE(m.samples.size(), samples.size());
        QVERIFY(std::fabs(m.samples[0].ratio - 0.85 / 1.025) < 1e-3);
        QVERIFY(m.samples.back().outlier);
        QVERIFY(!m.samples[4].outlier);
        QVERIFY(m.low < -0.1 && m.low > -0.2);
        QVERIFY(m.high > 0.05 && m.high < 0.2); // 2.5 is not in it
    }

    // The band around a model: the samples' spread moved by how the model
    // lies from the median over the region (a model off only below it moves
    // nothing), held so that the model is inside it.
    void bandAroundTheModel_data()
    {
        QTest::addColumn<double>("scale"); // model = median x scale in the region
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("on the median") << 1.0 << -0.1 << 0.1;
        QTest::newRow("model 5 % high") << 1.05 << 0.9 / 1.05 - 1 << 1.1 / 1.05 - 1;
        QTest::newRow("model below every sample") << 0.8 << 0.0 << 1.1 / 0.8 - 1;
        QTest::newRow("model above every sample") << 1.25 << 0.9 / 1.25 - 1 << 0.0;
    }
    void bandAroundTheModel()
    {
        QFETCH(double, scale);
        QFETCH(double, low);
        QFETCH(double, high);
        MedianTube m;
        m.low = -0.1;
        m.high = 0.1;
        for (double ua = 50; ua <= 300; ua += 50)
            for (double ug : {0.0, -10.0}) {
                FitPoint p;
                p.ua = ua;
                p.ug1 = ug;
                p.curve = ug;
                p.ia = family(ua, ug);
                m.points.push_back(p);
            }
        // More points below the region than in it: they must not count.
        for (double ua = 20; ua <= 260; ua += 20) {
            FitPoint p;
            p.ua = ua;
            p.ug1 = -30;
            p.curve = -30.0;
            p.ia = 0.5;
            m.points.push_back(p);
        }
        double largest = 0;
        for (const FitPoint& p : m.points)
            largest = std::max(largest, p.ia);
        const auto model
            = [&](const FitPoint& p) { return p.ia < 0.05 * largest ? 10.0 * p.ia : scale * p.ia; };
        const SpreadBand band = bandAroundModel(m, model, {});
        QVERIFY2(std::fabs(band.low - low) < 1e-9 && std::fabs(band.high - high) < 1e-9,
            qPrintable(QStringLiteral("%1 %2").arg(band.low).arg(band.high)));
    }

    // A sample that is the model shifted in bias is met by the shift; the
    // shift is held within the samples' own 10th to 90th percentile.
    void biasShiftWithinTheSpread()
    {
        std::vector<TracerSample> samples;
        for (double drift : {-0.8, -0.4, 0.0, 0.4, 0.8})
            samples.push_back({std::to_string(drift), read(run(1.0, drift, 1e9))});
        // The drift moves the measured grid voltage and the current together:
        // rebuild the runs so that the tube sees set + drift but reports set.
        for (size_t i = 0; i < samples.size(); ++i)
            for (FitPoint& p : samples[i].points.points)
                p.ug1 = *p.curve;
        const MedianTube m = medianTube(samples, {});
        const auto model = [](double ua, double ug) { return family(ua, ug); };
        const std::vector<SampleCheck> c = checkSamples(samples, m, model, {});
        QCOMPARE(c.size(), samples.size());
        QVERIFY(c[2].shiftedMedian < 1e-3);
        QVERIFY(std::fabs(c[3].shift - 0.4) < 0.02);
        QVERIFY(c[3].shiftedMedian < 0.01);
        // The outer samples' shifts are held at the percentiles (-0.64, 0.64).
        QVERIFY(std::fabs(c[4].shift - 0.64) < 0.02);
        QVERIFY(c[4].shiftedMedian > 0.005);
    }

    // The median taken as a model corrects a model that is off in shape, at
    // its steps and between them, and still moves with a bias shift.
    void medianAsAModel()
    {
        std::vector<TracerSample> samples;
        for (double strength : {0.95, 1.0, 1.05})
            samples.push_back({std::to_string(strength), read(run(strength, 0.0, 1e9))});
        const MedianTube m = medianTube(samples, {});
        // Wrong by a factor growing with the anode voltage.
        const auto model = [](double ua, double ug) { return family(ua, ug) * (1.0 + ua / 600.0); };
        const auto median = medianAsModel(m, model);
        for (double ua : {100.0, 175.0, 250.0}) {
            QVERIFY(std::fabs(median(ua, 0.0) / family(ua, 0.0) - 1.0) < 0.01);
            QVERIFY(std::fabs(median(ua, -9.5) / family(ua, -9.5) - 1.0) < 0.03);
        }
        QVERIFY(median(200.0, -1.0) < median(200.0, 0.0));
        const std::vector<SampleCheck> c = checkSamples(samples, m, median, {});
        QVERIFY(c[1].shiftedMedian < 1e-3);
        QVERIFY(
            pooledCheck(c, m).median < pooledCheck(checkSamples(samples, m, model, {}), m).median);
    }

    // Three ordinates: a straight family has no second harmonic, a curved
    // one a positive one; a curve unknown where the line crosses gives none.
    void secondHarmonic()
    {
        const auto straight
            = [](double ug, double ua) { return std::max(0.0, 2.0 * (ug + ua / 10.0)); };
        const auto k2Straight = secondHarmonicAt(straight, 300, -10, 10, 5000, 600);
        QVERIFY(k2Straight);
        QVERIFY(std::fabs(*k2Straight) < 1e-6);
        const auto curved = [](double ug, double ua) { return family(ua, ug); };
        const auto k2 = secondHarmonicAt(curved, 250, -10, 10, 5000, 600);
        QVERIFY(k2);
        QVERIFY(*k2 > 1.0 && *k2 < 20.0);
        const auto cut
            = [&](double ug, double ua) { return ua > 260 ? std::nan("") : family(ua, ug); };
        QVERIFY(!secondHarmonicAt(cut, 250, -10, 10, 5000, 600));
    }
};

ODNOTAKT_TEST(TestTracerSamples, TestApp::None)
#include "test_tracer_samples.moc"
