// SPDX-License-Identifier: GPL-3.0-or-later
// Fits the tube library's models with the program's own fitting engine.
//
// For every data/tubes/fit/<id>.json: the tube's typical points (from
// data/tubes/<id>.json, the heavier points), the fit file's small-signal
// figures and extra points, and the curves digitised from the data sheet's
// charts (data/tubes/fit/curves/<id>.json) where there are any. The fitted
// set goes into the tube file's "model" object (the rest of the file stays
// as it is) and every residual into data/tubes/fit/residuals.md.
//
//   odnotakt_fit_library DATA_DIR            fit every tube, rewrite the files
//   odnotakt_fit_library DATA_DIR el34 300b  only these (residuals.md is kept)
//   odnotakt_fit_library DATA_DIR --check    fit, compare, write nothing; exit 1
//                                            when a set moved by more than 0.5 %
//   odnotakt_fit_library DATA_DIR --samples TRACER_DIR
//                                            first derive the summaries of the
//                                            measured types from their curve
//                                            tracer runs, then fit, then check
//                                            every sample against its model
//
// A measured type's fit file names its tracer runs ("samples"): the median
// of the runs (fit/measured/<id>.json, written by --samples) is what its
// model is fitted to, and the summary keeps how each sample lies from it.
// Without --samples the committed summaries are fitted, so the fit is the
// same on a machine without the runs.
#include "files/write_whole.h"
#include "fit/tracer_samples.h"
#include "fit/tube_fit.h"
#include "tubes/tube_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Koren's five, then the richer form's two (0 in a file without them).
const std::array<const char*, 7> triodeKeys {"mu", "ex", "kg1", "kp", "kvb", "vct", "kvb1"};
constexpr size_t korenKeys = 5;
const std::array<const char*, 9> pentodeKeys {
    "mu", "ex", "kg1", "kg2", "kp", "kvb", "a", "alphaS", "beta"};

// The data sheet's own points weigh as many traced ones: they are what the
// program opens with and what the library test holds within 10 %; a fit
// file may make them heavier still against a whole family of curves. The
// figures are given to two digits and vary more from tube to tube.
constexpr double typicalWeight = 10.0;
const std::map<std::string, std::pair<FigureKind, double>> figureKinds {
    {"gm", {FigureKind::Slope, 0.4}},
    {"ri", {FigureKind::InternalResistance, 0.25}},
    {"mu", {FigureKind::Amplification, 0.3}},
};
constexpr double allowedDrift = 0.005;

struct Failure {
    std::string message;
};

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure {"cannot read " + path.toStdString()};
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject())
        throw Failure {path.toStdString() + ": " + error.errorString().toStdString()};
    return doc.object();
}

std::string str(const QJsonValue& v)
{
    return v.toString().toStdString();
}

std::string fmt(const char* format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

std::string percent(double e)
{
    return fmt("%+.1f%%", 100.0 * e);
}

// One measured current: a typical point of the tube file, an extra point of
// the fit file, or a point of a digitised curve.
struct Measured {
    FitPoint point;
    std::string source;
    int curve = -1; // index of its curve, -1 for a point of its own
    bool typical = false;
};

struct Curve {
    std::string name;
    std::string source;
    bool triodeSlice = false; // Ua = Ug2 along it: Ia + Ig2 is the triode connection's
};

struct Figure {
    FitFigure figure;
    std::string what;
    std::string source;
};

// A type fitted to curve-tracer runs of several of its samples.
struct Samples {
    std::string folder; // under the tracer folder
    std::string columns; // how its files read
    bool ampere = true;
    Connection connection = Connection::Triode;
    MedianOptions options;
    // A single-ended point the second harmonic is compared at.
    double ua0 = 0;
    double ug0 = 0;
    double swing = 0;
    double load = 0;
    std::string collection; // where the runs come from
};

struct Job {
    std::string id;
    std::string tubeId; // the tube file the set goes into
    std::string slot = "model"; // its object there
    std::optional<Samples> samples;
    std::string summary; // fit/<summary>, for a measured type
    Tube tube;
    QByteArray text; // the tube file as it is
    std::string type;
    // What the model was fitted to, for the user, in Russian and English; the
    // tube file's note adds how well it fits.
    std::string source;
    std::string sourceEn;
    std::vector<std::string> fixed;
    std::vector<Measured> measured;
    std::vector<Curve> curves;
    std::vector<Figure> figures;
    std::vector<size_t> checkFirst; // typical points compared before they join the fit
    // The library's fits run once, offline: every point goes to the solver.
    FitInput input = [] {
        FitInput in;
        in.pointsPerCurve = 0;
        return in;
    }();
};

bool triodeConnected(const Job& job, Connection c)
{
    return job.type == "reefman-pentode" && c == Connection::Triode;
}

FitPoint pointOf(const QJsonObject& o)
{
    FitPoint p;
    p.ua = o.value(QLatin1String("ua")).toDouble();
    p.ug2 = o.value(QLatin1String("ug2")).toDouble();
    p.ug1 = o.value(QLatin1String("ug1")).toDouble();
    p.ia = o.value(QLatin1String("ia")).toDouble();
    if (o.contains(QLatin1String("ig2")))
        p.ig2 = o.value(QLatin1String("ig2")).toDouble();
    p.weight = o.value(QLatin1String("weight")).toDouble(1.0);
    p.triodeConnected = o.value(QLatin1String("connection")).toString() == QLatin1String("triode");
    if (o.contains(QLatin1String("curve")))
        p.curve = o.value(QLatin1String("curve")).toDouble();
    return p;
}

std::optional<Samples> samplesOf(const QJsonObject& fit)
{
    if (!fit.contains(QLatin1String("samples")))
        return std::nullopt;
    const QJsonObject o = fit.value(QLatin1String("samples")).toObject();
    Samples s;
    s.folder = str(o.value(QLatin1String("folder")));
    s.columns = str(o.value(QLatin1String("columns")));
    s.ampere = o.value(QLatin1String("unit")).toString() != QLatin1String("mA");
    s.connection = o.value(QLatin1String("connection")).toString() == QLatin1String("pentode")
        ? Connection::Pentode
        : Connection::Triode;
    s.options.paMax = o.value(QLatin1String("paMax")).toDouble();
    const QJsonObject k2 = o.value(QLatin1String("k2")).toObject();
    s.ua0 = k2.value(QLatin1String("ua")).toDouble();
    s.ug0 = k2.value(QLatin1String("ug1")).toDouble();
    s.load = k2.value(QLatin1String("load")).toDouble();
    s.swing = k2.value(QLatin1String("swing")).toDouble(-s.ug0);
    s.collection = str(o.value(QLatin1String("collection")));
    return s;
}

Job load(const QDir& dir, const std::string& id)
{
    Job job;
    job.id = id;
    const QString qid = QString::fromStdString(id);
    const QJsonObject fit = readJson(dir.filePath(QStringLiteral("fit/%1.json").arg(qid)));
    job.tubeId = fit.contains(QLatin1String("tube")) ? str(fit.value(QLatin1String("tube"))) : id;
    if (fit.contains(QLatin1String("slot")))
        job.slot = str(fit.value(QLatin1String("slot")));
    if (job.slot != "model" && job.slot != "triodeModel")
        throw Failure {id + ": unknown slot " + job.slot};
    job.samples = samplesOf(fit);
    job.summary = str(fit.value(QLatin1String("curves")));
    QFile file(dir.filePath(QString::fromStdString(job.tubeId) + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure {"cannot read the tube file of " + id};
    job.text = file.readAll();
    job.tube
        = parseTube(std::string_view(job.text.constData(), size_t(job.text.size())), job.tubeId);
    // A pentode's triode connection is fitted as a triode of its own.
    if (job.slot == "triodeModel") {
        if (!job.tube.triodeConnection)
            throw Failure {id + ": the tube file has no triodeModel object to refit"};
        job.tube.triode = job.tube.triodeConnection;
        job.tube.pentode.reset();
        job.tube.points.erase(
            std::remove_if(job.tube.points.begin(), job.tube.points.end(),
                [](const TypicalPoint& p) { return p.connection != Connection::Triode; }),
            job.tube.points.end());
    }
    job.type = str(fit.value(QLatin1String("model")));
    job.source = str(fit.value(QLatin1String("source")));
    job.sourceEn = str(fit.value(QLatin1String("source_en")));
    if (job.type != "koren-triode" && job.type != "reefman-pentode")
        throw Failure {id + ": unknown model " + job.type};
    const bool triode = job.type == "koren-triode";

    FitInput& in = job.input;
    in.model = triode ? FitModel::Triode : FitModel::Pentode;
    if (job.samples)
        in.paMax = job.samples->options.paMax;
    const QJsonObject start = fit.value(QLatin1String("start")).toObject();
    std::vector<double> values;
    const auto keys = triode ? std::vector<const char*>(triodeKeys.begin(), triodeKeys.end())
                             : std::vector<const char*>(pentodeKeys.begin(), pentodeKeys.end());
    for (size_t i = 0; i < keys.size(); ++i) {
        const char* k = keys[i];
        if (!start.contains(QLatin1String(k)) && !(triode && i >= korenKeys))
            throw Failure {id + ": no start value of " + k};
        values.push_back(start.value(QLatin1String(k)).toDouble());
    }
    // Koren's triode unless the fit file asks for the richer form or for
    // the one that follows the region better.
    const QString equation = fit.value(QLatin1String("equation")).toString();
    in.triodeEquation = equation == QLatin1String("auto") ? TriodeEquation::Auto
        : equation == QLatin1String("richer")             ? TriodeEquation::Richer
                                                          : TriodeEquation::Koren;
    if (triode)
        in.triodeStart = TriodeParameters {
            values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
    else
        in.pentodeStart = ReefmanPentode {values[0], values[1], values[2], values[3], values[4],
            values[5], values[6], values[7], values[8]};
    for (const QJsonValue& v : fit.value(QLatin1String("fixed")).toArray()) {
        const std::string name = str(v);
        const auto at
            = std::find_if(keys.begin(), keys.end(), [&](const char* k) { return name == k; });
        if (at == keys.end())
            throw Failure {id + ": no parameter " + name + " to fix"};
        in.fixed.push_back(int(at - keys.begin()));
        job.fixed.push_back(name);
    }

    // Typical points: the heavier ones; a point the fit file lists under
    // "checkFirst" (by its place in the tube file) is first compared with a
    // fit made without it, then joins the fit.
    const double heavier = fit.value(QLatin1String("typicalWeight")).toDouble(typicalWeight);
    for (const QJsonValue& v : fit.value(QLatin1String("checkFirst")).toArray())
        job.checkFirst.push_back(size_t(v.toInt()));
    for (size_t i = 0; i < job.tube.points.size(); ++i) {
        const TypicalPoint& t = job.tube.points[i];
        Measured m;
        m.point.ua = t.ua;
        m.point.ug2 = t.ug2;
        m.point.ug1 = t.ug1;
        m.point.ia = t.ia;
        m.point.triodeConnected = triodeConnected(job, t.connection);
        if (t.ig2 > 0.0 && !m.point.triodeConnected)
            m.point.ig2 = t.ig2;
        m.point.weight = heavier;
        m.source = t.source.text(true); // residuals.md is in English
        m.typical = true;
        job.measured.push_back(m);
    }
    for (const QJsonValue& v : fit.value(QLatin1String("points")).toArray()) {
        const QJsonObject o = v.toObject();
        job.measured.push_back({pointOf(o), str(o.value(QLatin1String("source"))), -1, false});
    }
    for (const QJsonValue& v : fit.value(QLatin1String("figures")).toArray()) {
        const QJsonObject o = v.toObject();
        // An entry with a current is an extra point as well.
        if (o.contains(QLatin1String("ia")))
            job.measured.push_back({pointOf(o), str(o.value(QLatin1String("source"))), -1, false});
        for (const auto& [key, kind] : figureKinds) {
            if (!o.contains(QString::fromStdString(key)))
                continue;
            FitFigure f;
            f.ua = o.value(QLatin1String("ua")).toDouble();
            f.ug2 = o.value(QLatin1String("ug2")).toDouble();
            f.ug1 = o.value(QLatin1String("ug1")).toDouble();
            f.kind = kind.first;
            f.value = o.value(QString::fromStdString(key)).toDouble();
            f.weight = kind.second;
            f.triodeConnected = !triode
                && o.value(QLatin1String("connection")).toString() == QLatin1String("triode");
            job.figures.push_back({f, key, str(o.value(QLatin1String("source")))});
        }
    }

    // Curves digitised from the data sheet's charts: each curve's fixed
    // voltages and weight, then rows of the columns it names.
    const QString curvesName = fit.value(QLatin1String("curves")).toString();
    if (!curvesName.isEmpty()) {
        const QJsonObject curves = readJson(dir.filePath(QStringLiteral("fit/") + curvesName));
        const std::string document = str(curves.value(QLatin1String("source")));
        for (const QJsonValue& cv : curves.value(QLatin1String("curves")).toArray()) {
            const QJsonObject c = cv.toObject();
            Curve curve {str(c.value(QLatin1String("name"))),
                document + ", " + str(c.value(QLatin1String("chart"))),
                c.value(QLatin1String("triodeSlice")).toBool()};
            const FitPoint base = pointOf(c);
            const QJsonArray columns = c.value(QLatin1String("columns")).toArray();
            for (const QJsonValue& rv : c.value(QLatin1String("rows")).toArray()) {
                const QJsonArray row = rv.toArray();
                if (row.size() != columns.size())
                    throw Failure {id + ": a row of curve " + curve.name + " has "
                        + std::to_string(row.size()) + " fields"};
                FitPoint p = base;
                for (qsizetype k = 0; k < row.size(); ++k) {
                    if (row[k].isNull())
                        continue; // not read off the chart at this point
                    const QString col = columns[k].toString();
                    const double x = row[k].toDouble();
                    if (col == QLatin1String("ua"))
                        p.ua = x;
                    else if (col == QLatin1String("ug1"))
                        p.ug1 = x;
                    else if (col == QLatin1String("ia"))
                        p.ia = x;
                    else if (col == QLatin1String("ig2"))
                        p.ig2 = x;
                    else
                        throw Failure {id + ": unknown column " + col.toStdString()};
                }
                job.measured.push_back({p, curve.source, int(job.curves.size()), false});
            }
            job.curves.push_back(curve);
        }
    }
    for (const Measured& m : job.measured)
        in.points.push_back(m.point);
    for (const Figure& f : job.figures)
        in.figures.push_back(f.figure);
    return job;
}

double rounded(double v)
{
    return std::stod(fmt("%.5g", v));
}

std::vector<double> valuesOf(const Tube& t)
{
    if (t.triode) {
        const TriodeParameters& p = *t.triode;
        std::vector<double> v {p.mu, p.ex, p.kg1, p.kp, p.kvb};
        if (p.richer())
            v.insert(v.end(), {p.vct, p.kvb1});
        return v;
    }
    const ReefmanPentode& p = *t.pentode;
    return {p.mu, p.ex, p.kg1, p.kg2, p.kp, p.kvb, p.a, p.alphaS, p.beta};
}

// The tube with the fitted set, rounded to the five digits the file keeps.
Tube withModel(const Tube& tube, const TubeFit& fit)
{
    Tube t = tube;
    if (fit.triode) {
        const TriodeParameters& p = *fit.triode;
        t.triode = TriodeParameters {rounded(p.mu), rounded(p.ex), rounded(p.kg1), rounded(p.kp),
            rounded(p.kvb), rounded(p.vct), rounded(p.kvb1)};
    } else {
        const ReefmanPentode& p = *fit.pentode;
        t.pentode = ReefmanPentode {rounded(p.mu), rounded(p.ex), rounded(p.kg1), rounded(p.kg2),
            rounded(p.kp), rounded(p.kvb), rounded(p.a), rounded(p.alphaS), rounded(p.beta)};
    }
    return t;
}

TubeFit fitOf(const Tube& t, FitModel model)
{
    TubeFit f;
    f.model = model;
    f.triode = t.triode;
    f.pentode = t.pentode;
    return f;
}

// Load and screen current of a tube file's model at a point, through the
// program's own curves.
std::pair<double, double> currents(const Tube& t, const FitPoint& p)
{
    const bool triode = !t.hasScreen() || p.triodeConnected;
    const TubeCurves curves {&t, triode ? Connection::Triode : Connection::Pentode, p.ug2};
    return {curves.anode(p.ua, p.ug1), *curves.screen(p.ua, p.ug1)};
}

std::string label(const Job& job, const FitPoint& p)
{
    std::string s;
    if (job.type == "koren-triode")
        s = "Ua " + fmt("%g", p.ua);
    else if (p.triodeConnected)
        s = "triode conn. Ua " + fmt("%g", p.ua);
    else
        s = "Ua " + fmt("%g", p.ua) + ", Ug2 " + fmt("%g", p.ug2);
    return s + ", Ug1 " + fmt("%g", p.ug1);
}

struct Spread {
    size_t count = 0;
    double median = 0;
    double p90 = 0;
};

Spread spread(std::vector<double> e)
{
    Spread s;
    s.count = e.size();
    if (e.empty())
        return s;
    for (double& x : e)
        x = std::fabs(x);
    s.median = quantileOf(e, 0.5);
    s.p90 = quantileOf(e, 0.9);
    return s;
}

std::string spreadText(const Spread& s)
{
    return s.count == 0 ? "–" : fmt("%.1f", 100 * s.median) + " / " + fmt("%.1f", 100 * s.p90);
}

// The floors the engine measures curve points against (docs/tube-fitting.md).
struct Floors {
    double ia = 10;
    double ig2 = 1;
};

Floors floorsOf(const Job& job)
{
    double iaMax = 0;
    double ig2Max = 0;
    for (const Measured& m : job.measured) {
        iaMax = std::max(iaMax, m.point.ia);
        if (m.point.ig2)
            ig2Max = std::max(ig2Max, *m.point.ig2);
    }
    Floors f;
    f.ia = std::min(10.0, 0.1 * iaMax);
    f.ig2 = std::max(std::min(f.ia, 0.1 * ig2Max), 1e-6);
    return f;
}

// Errors of a model on the digitised curves: Ia (and Ig2), and along a
// triode slice the triode connection's Ia + Ig2.
struct CurveErrors {
    std::vector<double> ia;
    std::vector<double> ig2;
    std::vector<double> triode;
    double worst = 0;
    std::string worstAt;
};

std::vector<CurveErrors> curveErrors(const Job& job, const Tube& t)
{
    const Floors floors = floorsOf(job);
    std::vector<CurveErrors> out(job.curves.size());
    for (const Measured& m : job.measured) {
        if (m.curve < 0)
            continue;
        CurveErrors& c = out[size_t(m.curve)];
        const auto [ia, ig2] = currents(t, m.point);
        const double e = (ia - m.point.ia) / std::max(m.point.ia, floors.ia);
        c.ia.push_back(e);
        if (std::fabs(e) > std::fabs(c.worst)) {
            c.worst = e;
            c.worstAt = label(job, m.point);
        }
        if (m.point.ig2 && !m.point.triodeConnected)
            c.ig2.push_back((ig2 - *m.point.ig2) / std::max(*m.point.ig2, floors.ig2));
        if (job.curves[size_t(m.curve)].triodeSlice && m.point.ig2) {
            FitPoint joined = m.point;
            joined.triodeConnected = true;
            const double total = m.point.ia + *m.point.ig2;
            c.triode.push_back((currents(t, joined).first - total) / std::max(total, floors.ia));
        }
    }
    return out;
}

std::vector<double> allIa(const std::vector<CurveErrors>& curves)
{
    std::vector<double> all;
    for (const CurveErrors& c : curves)
        all.insert(all.end(), c.ia.begin(), c.ia.end());
    return all;
}

// An upper bound in percent with one decimal, at least 0.1, with the
// language's decimal separator: the locale must not choose it.
std::string boundText(double fraction, char separator)
{
    const double tenths = std::max(1.0, std::ceil(std::fabs(fraction) * 1000.0 - 1e-9));
    char text[32];
    const auto end
        = std::to_chars(text, text + sizeof text, tenths / 10.0, std::chars_format::fixed, 1).ptr;
    std::string s(text, end);
    std::replace(s.begin(), s.end(), '.', separator);
    return s;
}

// How far the model lies from what it was fitted to, as a sentence or two
// in each language: the largest error on the sheet's points and figures,
// and the spread on its digitised curves.
std::pair<std::string, std::string> accuracyNotes(const Job& job, const Tube& t)
{
    double points = 0;
    for (const Measured& m : job.measured)
        if (m.curve < 0)
            points = std::max(points, std::fabs(currents(t, m.point).first / m.point.ia - 1));
    double figures = -1;
    const TubeFit rounded = fitOf(t, job.input.model);
    for (const Figure& f : job.figures)
        figures
            = std::max(figures, std::fabs(fittedFigure(rounded, f.figure) / f.figure.value - 1));
    std::string ru = " В точках паспорта ток анода модели расходится с паспортным не больше чем на "
        + boundText(points, ',') + " %";
    std::string en = " The model's anode current is within " + boundText(points, '.')
        + " % of the data sheet's points";
    if (figures >= 0) {
        ru += ", малосигнальные параметры (S, Ri, μ) — не больше чем на " + boundText(figures, ',')
            + " %";
        en += ", the sheet's small-signal figures (S, Ri, μ) within " + boundText(figures, '.')
            + " %";
    }
    ru += ".";
    en += ".";
    if (job.samples) {
        double largest = 0;
        for (const Measured& m : job.measured)
            largest = std::max(largest, m.curve >= 0 ? m.point.ia : 0.0);
        std::vector<double> e;
        for (const Measured& m : job.measured)
            if (m.curve >= 0 && m.point.ia >= job.samples->options.regionShare * largest
                && (job.samples->options.paMax <= 0
                    || m.point.ua * m.point.ia / 1000.0 <= job.samples->options.paMax))
                e.push_back(currents(t, m.point).first / m.point.ia - 1.0);
        const Spread c = spread(e);
        ru += " По медиане экземпляров в рабочей области: медиана ошибки тока анода "
            + boundText(c.median, ',') + " %, у 90 % точек не больше " + boundText(c.p90, ',')
            + " %.";
        en += " Against the samples' median over the working region: median anode current "
              "error "
            + boundText(c.median, '.') + " %, at most " + boundText(c.p90, '.')
            + " % for 90 % of the points.";
    } else if (!job.curves.empty()) {
        const Spread c = spread(allIa(curveErrors(job, t)));
        ru += " По кривым паспорта: медиана ошибки тока анода " + boundText(c.median, ',')
            + " %, у 90 % точек не больше " + boundText(c.p90, ',') + " %.";
        en += " Against the sheet's curves: median anode current error " + boundText(c.median, '.')
            + " %, at most " + boundText(c.p90, '.') + " % for 90 % of the points.";
    }
    return {job.source + ru, job.sourceEn.empty() ? std::string() : job.sourceEn + en};
}

std::string jsonString(const std::string& text)
{
    const QByteArray quoted
        = QJsonDocument(QJsonArray {QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return quoted.mid(1, quoted.size() - 2).toStdString();
}

std::string modelText(const Job& job, const Tube& t)
{
    const std::vector<double> v = valuesOf(t);
    const bool triode = job.type == "koren-triode";
    std::string s = "\"" + job.slot + "\": {\n    \"type\": \"" + job.type + "\",";
    for (size_t i = 0; i < v.size(); ++i) {
        s += i % 5 == 0 ? "\n    " : " ";
        s += std::string("\"") + (triode ? triodeKeys[i] : pentodeKeys[i]) + "\": ";
        s += fmt("%.5g", v[i]) + ",";
    }
    const auto [ru, en] = accuracyNotes(job, t);
    s += "\n    \"source\": " + jsonString(ru);
    if (!en.empty())
        s += ",\n    \"source_en\": " + jsonString(en);
    return s + "\n  }";
}

// The tube file with its model object replaced, and the spread line where
// one is given, the rest byte for byte.
QByteArray replacedModel(
    const QByteArray& original, const Job& job, const Tube& t, const std::string& spread)
{
    const QByteArray key = QByteArray::fromStdString("\"" + job.slot + "\": {");
    const qsizetype from = original.indexOf(key);
    const qsizetype to = from < 0 ? -1 : original.indexOf("\n  }", from);
    if (to < 0)
        throw Failure {job.id + ": no " + job.slot + " object to replace"};
    QByteArray text = original;
    text.replace(from, to + 4 - from, QByteArray::fromStdString(modelText(job, t)));
    if (spread.empty())
        return text;
    const QByteArray line = QByteArray::fromStdString("\"spread\": " + spread);
    if (const qsizetype at = text.indexOf("\"spread\": {"); at >= 0) {
        text.replace(at,
            text.indexOf('\n', at) - at - (text[text.indexOf('\n', at) - 1] == ',' ? 1 : 0), line);
        return text;
    }
    const qsizetype limits = text.indexOf("\"limits\": {");
    if (limits < 0)
        throw Failure {job.id + ": no limits object to put the spread before"};
    text.insert(limits, line + ",\n  ");
    return text;
}

void write(const QString& path, const QByteArray& text)
{
    if (const QString failure = writeFileWhole(path, text); !failure.isEmpty())
        throw Failure {failure.toStdString()};
}

std::string escaped(std::string s)
{
    for (size_t at = 0; (at = s.find('|', at)) != std::string::npos; at += 2)
        s.replace(at, 1, "\\|");
    return s;
}

// --- Types fitted to curve-tracer runs -------------------------------------

std::vector<TracerSample> readSamples(const QDir& tracer, const Job& job)
{
    const Samples& runs = *job.samples;
    const QDir folder(tracer.filePath(QString::fromStdString(runs.folder)));
    const QStringList names = folder.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    if (names.size() < 2)
        throw Failure {job.id + ": fewer than two runs in " + folder.path().toStdString()};
    std::string message;
    TracerOptions options;
    options.columns = parseTracerColumns(runs.columns, message);
    if (!options.columns)
        throw Failure {job.id + ": " + message};
    options.currentUnit = runs.ampere ? CurrentUnit::Ampere : CurrentUnit::Milliampere;
    std::vector<TracerSample> samples;
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw Failure {"cannot read " + file.fileName().toStdString()};
        const QByteArray text = file.readAll();
        const TracerResult read
            = readTracerFile(std::string_view(text.constData(), size_t(text.size())), options);
        if (const auto* failure = std::get_if<TracerFailure>(&read))
            throw Failure {file.fileName().toStdString() + ": " + failure->message};
        samples.push_back({name.chopped(4).toStdString(), std::get<TracerPoints>(read)});
    }
    return samples;
}

std::string gridName(double curve)
{
    return "Ug1 " + fmt("%g", curve == 0.0 ? 0.0 : curve) + " V";
}

// The summary a measured type is fitted to: the median tube's points by
// curve, how far each sample lies from it and, once fitted, each sample
// against the model.
struct SampleCheckRow {
    SampleCheck check;
    double ratio = 1;
    std::optional<double> k2;
};

struct Summary {
    MedianTube median;
    std::vector<SampleCheckRow> rows;
    std::optional<double> k2Model;
    std::optional<PooledCheck> pooled;
    // The median tube itself against the samples by the same rule: the
    // least any one model can reach.
    std::optional<PooledCheck> floor;
    int samples = 0;
    double goalMedian = 0.05;
    double goalP90 = 0.15;
};

std::string summaryText(const Job& job, const Summary& sum)
{
    const Samples& runs = *job.samples;
    std::string s = "{\n  \"source\": "
        + jsonString("median of " + std::to_string(sum.median.samples.size())
            + " curve-tracer runs of " + runs.folder + " samples (" + runs.collection
            + "), derived by tools/fit_library.cpp")
        + ",\n  \"low\": " + fmt("%.4f", sum.median.low)
        + ", \"high\": " + fmt("%.4f", sum.median.high)
        + ",\n  \"spreadMedian\": " + fmt("%.4f", sum.median.spreadMedian)
        + ", \"spreadP90\": " + fmt("%.4f", sum.median.spreadP90) + ",\n  \"samples\": [";
    for (size_t i = 0; i < sum.median.samples.size(); ++i) {
        const SampleRatio& r = sum.median.samples[i];
        s += std::string(i ? "," : "") + "\n    {\"name\": " + jsonString(r.name)
            + ", \"points\": " + std::to_string(r.points) + ", \"ratio\": " + fmt("%.4f", r.ratio)
            + (r.outlier ? ", \"outlier\": true" : "");
        if (i < sum.rows.size()) {
            const SampleCheckRow& c = sum.rows[i];
            // Enough digits that the residuals written from the summary read
            // as those written from the runs.
            s += ", \"checked\": " + std::to_string(c.check.points) + ", \"median\": "
                + fmt("%.6f", c.check.median) + ", \"p90\": " + fmt("%.6f", c.check.p90)
                + ", \"shift\": " + fmt("%.17g", c.check.shift)
                + ", \"shiftedMedian\": " + fmt("%.6f", c.check.shiftedMedian)
                + ", \"shiftedP90\": " + fmt("%.6f", c.check.shiftedP90);
            if (c.k2)
                s += ", \"k2\": " + fmt("%.3f", *c.k2);
        }
        s += "}";
    }
    s += "\n  ],\n";
    if (sum.k2Model)
        s += "  \"k2Model\": " + fmt("%.3f", *sum.k2Model) + ",\n";
    if (sum.pooled)
        s += "  \"pooled\": {\"points\": " + std::to_string(sum.pooled->points)
            + ", \"median\": " + fmt("%.6f", sum.pooled->median)
            + ", \"p90\": " + fmt("%.6f", sum.pooled->p90) + "},\n";
    if (sum.floor)
        s += "  \"floor\": {\"points\": " + std::to_string(sum.floor->points) + ", \"median\": "
            + fmt("%.6f", sum.floor->median) + ", \"p90\": " + fmt("%.6f", sum.floor->p90) + "},\n";
    s += "  \"curves\": [";
    std::vector<double> curves;
    for (const FitPoint& p : sum.median.points)
        if (std::find(curves.begin(), curves.end(), *p.curve) == curves.end())
            curves.push_back(*p.curve);
    std::sort(curves.rbegin(), curves.rend());
    for (size_t c = 0; c < curves.size(); ++c) {
        s += std::string(c ? "," : "") + "\n    {\"name\": " + jsonString(gridName(curves[c]))
            + ", \"chart\": \"median of the samples\", \"curve\": " + fmt("%g", curves[c])
            + ", \"columns\": [\"ua\", \"ug1\", \"ia\"], \"rows\": [";
        bool first = true;
        for (const FitPoint& p : sum.median.points) {
            if (*p.curve != curves[c])
                continue;
            s += std::string(first ? "" : ",") + "\n      [" + fmt("%.5g", p.ua) + ", "
                + fmt("%.5g", p.ug1) + ", " + fmt("%.5g", p.ia) + "]";
            first = false;
        }
        s += "]}";
    }
    return s + "\n  ]\n}\n";
}

// A committed summary read back: the ratios and checks (the points are the
// fit's curves, read by load()).
Summary readSummary(const QDir& dir, const Job& job)
{
    const QJsonObject o
        = readJson(dir.filePath(QStringLiteral("fit/") + QString::fromStdString(job.summary)));
    Summary sum;
    sum.median.low = o.value(QLatin1String("low")).toDouble();
    sum.median.high = o.value(QLatin1String("high")).toDouble();
    sum.median.spreadMedian = o.value(QLatin1String("spreadMedian")).toDouble();
    sum.median.spreadP90 = o.value(QLatin1String("spreadP90")).toDouble();
    const auto pooledAt = [&](const char* key) -> std::optional<PooledCheck> {
        if (!o.contains(QLatin1String(key)))
            return std::nullopt;
        const QJsonObject p = o.value(QLatin1String(key)).toObject();
        return PooledCheck {p.value(QLatin1String("points")).toInt(),
            p.value(QLatin1String("median")).toDouble(), p.value(QLatin1String("p90")).toDouble()};
    };
    sum.pooled = pooledAt("pooled");
    sum.floor = pooledAt("floor");
    for (const QJsonValue& v : o.value(QLatin1String("samples")).toArray()) {
        const QJsonObject r = v.toObject();
        SampleRatio ratio {str(r.value(QLatin1String("name"))),
            r.value(QLatin1String("points")).toInt(), r.value(QLatin1String("ratio")).toDouble(),
            r.value(QLatin1String("outlier")).toBool()};
        sum.median.samples.push_back(ratio);
        if (!r.contains(QLatin1String("median")))
            continue;
        SampleCheckRow row;
        row.ratio = ratio.ratio;
        row.check.name = ratio.name;
        row.check.points = r.value(QLatin1String("checked")).toInt(ratio.points);
        row.check.median = r.value(QLatin1String("median")).toDouble();
        row.check.p90 = r.value(QLatin1String("p90")).toDouble();
        row.check.shift = r.value(QLatin1String("shift")).toDouble();
        row.check.shiftedMedian = r.value(QLatin1String("shiftedMedian")).toDouble();
        row.check.shiftedP90 = r.value(QLatin1String("shiftedP90")).toDouble();
        if (r.contains(QLatin1String("k2")))
            row.k2 = r.value(QLatin1String("k2")).toDouble();
        sum.rows.push_back(row);
    }
    if (o.contains(QLatin1String("k2Model")))
        sum.k2Model = o.value(QLatin1String("k2Model")).toDouble();
    for (const Measured& m : job.measured)
        if (m.curve >= 0)
            sum.median.points.push_back(m.point);
    return sum;
}

// Each sample against the fitted model, and the second harmonic of the
// samples and of the model at the type's single-ended point.
void checkAgainst(
    Summary& sum, const Job& job, const Tube& t, const std::vector<TracerSample>& samples)
{
    const Samples& runs = *job.samples;
    const auto model = [&](double ua, double ug1) {
        FitPoint p;
        p.ua = ua;
        p.ug1 = ug1;
        return currents(t, p).first;
    };
    const std::vector<SampleCheck> checks = checkSamples(samples, sum.median, model, runs.options);
    // A sample's curves end where its run did; the model's, for the
    // comparison, at twice the point's anode voltage.
    const double uaTop = 2.0 * runs.ua0;
    sum.rows.clear();
    for (size_t i = 0; i < samples.size(); ++i) {
        SampleCheckRow row;
        row.check = checks[i];
        row.ratio = sum.median.samples[i].ratio;
        const TracerPoints& points = samples[i].points;
        const auto curve = [&](double ug, double ua) {
            const auto at = sampleCurveAt(points, ug, ua);
            return at ? at->ia : std::nan("");
        };
        row.k2 = secondHarmonicAt(curve, runs.ua0, runs.ug0, runs.swing, runs.load, uaTop);
        sum.rows.push_back(row);
    }
    sum.k2Model = secondHarmonicAt([&](double ug, double ua) { return model(ua, ug); }, runs.ua0,
        runs.ug0, runs.swing, runs.load, uaTop);
    sum.pooled = pooledCheck(checks, sum.median);
    sum.floor = pooledCheck(
        checkSamples(samples, sum.median, medianAsModel(sum.median, model), runs.options),
        sum.median);
}

// A yardstick beside the model's figures: the samples' own median held
// against them by the same rule, what a model that stood exactly for the
// median tube would score.
std::string floorText(const Summary& sum)
{
    if (!sum.floor)
        return std::string();
    const PooledCheck& f = *sum.floor;
    const bool floorMet = f.median <= sum.goalMedian + 1e-9 && f.p90 <= sum.goalP90 + 1e-9;
    std::string s = "The samples' median itself, taken as a model and held against them by the "
                    "same rule (each sample's bias shift within the same bounds): "
        + fmt("%.1f", 100 * f.median) + " / " + fmt("%.1f", 100 * f.p90)
        + " %, what a model standing exactly for the median tube would score";
    if (sum.pooled)
        s += "; the model lies " + fmt("%+.1f", 100 * (sum.pooled->median - f.median)) + " / "
            + fmt("%+.1f", 100 * (sum.pooled->p90 - f.p90)) + " points from it";
    if (!floorMet)
        s += std::string(". The median itself misses the goal: the samples differ in the shape "
                         "of their curves, not only in bias, by more than the goal allows, so a "
                         "model of the median tube cannot meet it on them");
    return s + ". ";
}

// The type's goal: the model against every point of every sample (after
// each one's bias shift) within 5 % in the median and 15 % at the 90th
// percentile, or half of how far the samples lie around their own median
// where that is larger.
void goalsOf(Summary& sum)
{
    sum.goalMedian = std::max(0.05, 0.5 * sum.median.spreadMedian);
    sum.goalP90 = std::max(0.15, 0.5 * sum.median.spreadP90);
}

// The band real tubes lie in around the model, by the rule the user's fits
// share.
std::pair<double, double> bandOf(const Summary& sum, const Job& job, const Tube& t)
{
    const SpreadBand band = bandAroundModel(
        sum.median, [&](const FitPoint& p) { return currents(t, p).first; }, job.samples->options);
    return {band.low, band.high};
}

std::string spreadJson(const Job& job, const Summary& sum, const Tube& t)
{
    const auto [low, high] = bandOf(sum, job, t);
    const std::string n = std::to_string(sum.median.samples.size());
    const std::string ru = "10-й и 90-й процентили тока " + n
        + " экземпляров, снятых характериографом (" + job.samples->collection
        + "), относительно модели в рабочей области.";
    const std::string en = "10th and 90th percentiles of the current of " + n
        + " samples measured on a curve tracer (" + job.samples->collection
        + ") against the model over the working region.";
    return std::string("{\"connection\": \"")
        + (job.samples->connection == Connection::Triode ? "triode" : "pentode") + "\", \"low\": "
        + fmt("%.3f", low) + ", \"high\": " + fmt("%.3f", high) + ", \"samples\": " + n
        + ", \"source\": " + jsonString(ru) + ", \"source_en\": " + jsonString(en) + "}";
}

std::string measuredReport(const Job& job, const TubeFit& fit, const Summary& sum, const Tube& t)
{
    const FitReport& r = fit.report;
    std::string s = "Fitted to the median of " + std::to_string(sum.median.samples.size())
        + " curve-tracer runs of the type (" + job.samples->collection + "; summary fit/"
        + job.summary + ", curves set at 0 V and below). Region: " + std::to_string(r.region.points)
        + " of " + std::to_string(r.region.all) + " points, from " + fmt("%.3g", r.region.floor)
        + " mA" + (r.region.paMax > 0 ? " to Pa max " + fmt("%g", r.region.paMax) + " W" : "")
        + "; error against the median, |model / median - 1|: median "
        + fmt("%.1f", 100 * r.ia.median) + " %, 90th percentile " + fmt("%.1f", 100 * r.ia.p90)
        + " %.\n\n";
    s += "| curve | points in region | median | 90th pct. | not followed "
         "|\n|---|---|---|---|---|\n";
    for (const CurveReport& c : r.curves) {
        s += "| " + gridName(c.ug1) + " | " + std::to_string(c.ia.count) + " | "
            + fmt("%.1f", 100 * c.ia.median) + " % | " + fmt("%.1f", 100 * c.ia.p90) + " % | "
            + (c.missedFrom ? "from " + fmt("%g", *c.missedFrom) + " V: " + percent(c.missedError)
                            : std::string("–"))
            + " |\n";
    }
    const auto [low, high] = bandOf(sum, job, t);
    s += "\nSpread of the samples (10th–90th percentile of each one's median current against "
         "the model): "
        + percent(low) + " … " + percent(high) + ".\n\n";
    if (!sum.rows.empty()) {
        s += "Each sample against the model, over the region (|model / measured - 1|, median / "
             "90th percentile; goal "
            + fmt("%.1f", 100 * sum.goalMedian) + " / " + fmt("%.1f", 100 * sum.goalP90)
            + " % after the bias shift; K2 at Ua0 " + fmt("%g", job.samples->ua0) + " V, Ug0 "
            + fmt("%g", job.samples->ug0) + " V, Ra " + fmt("%g", job.samples->load)
            + " Ohm, grid swing " + fmt("%g", job.samples->swing)
            + " V, by three ordinates; the outliers, more than " + fmt("%g", outlierRatio)
            + " times off the median, are left out of the spread):\n\n"
              "| sample | points | current / median | as is | bias shift | after shift | goal | K2 "
              "|\n"
              "|---|---|---|---|---|---|---|---|\n";
        int met = 0;
        std::vector<double> k2;
        int outliers = 0;
        for (size_t i = 0; i < sum.rows.size(); ++i) {
            const SampleCheckRow& c = sum.rows[i];
            const bool outlier = i < sum.median.samples.size() && sum.median.samples[i].outlier;
            const bool ok = c.check.shiftedMedian <= sum.goalMedian + 1e-9
                && c.check.shiftedP90 <= sum.goalP90 + 1e-9;
            met += ok && !outlier ? 1 : 0;
            outliers += outlier ? 1 : 0;
            if (c.k2 && !outlier)
                k2.push_back(*c.k2);
            s += "| " + c.check.name + (outlier ? " (outlier)" : "") + " | "
                + std::to_string(c.check.points) + " | " + fmt("%.3f", c.ratio) + " | "
                + fmt("%.1f", 100 * c.check.median) + " / " + fmt("%.1f", 100 * c.check.p90)
                + " % | " + fmt("%+.2f", c.check.shift) + " V | "
                + fmt("%.1f", 100 * c.check.shiftedMedian) + " / "
                + fmt("%.1f", 100 * c.check.shiftedP90) + " % | " + (ok ? "met" : "**missed**")
                + " | " + (c.k2 ? fmt("%.1f", *c.k2) + " %" : std::string("outside the runs"))
                + " |\n";
        }
        const bool typeMet = sum.pooled && sum.pooled->median <= sum.goalMedian + 1e-9
            && sum.pooled->p90 <= sum.goalP90 + 1e-9;
        s += "\nThe type's goal, over every point of every sample"
            + std::string(outliers ? " but the outlier's" : "")
            + " after its bias shift: |model / measured - 1| "
            + (sum.pooled ? fmt("%.1f", 100 * sum.pooled->median) + " % in the median, "
                        + fmt("%.1f", 100 * sum.pooled->p90) + " % at the 90th percentile ("
                        + std::to_string(sum.pooled->points) + " points)"
                          : std::string("–"))
            + ", against a goal of " + fmt("%.1f", 100 * sum.goalMedian) + " / "
            + fmt("%.1f", 100 * sum.goalP90) + " % (5 / 15 %, or half of the samples' own spread "
            + "around their median, " + fmt("%.1f", 100 * sum.median.spreadMedian) + " / "
            + fmt("%.1f", 100 * sum.median.spreadP90) + " %): " + (typeMet ? "met" : "**missed**")
            + ". " + floorText(sum) + "Each sample alone within that goal: " + std::to_string(met)
            + " of " + std::to_string(int(sum.rows.size()) - outliers)
            + (outliers ? " (" + std::to_string(outliers) + " outlier left out)" : "")
            + ". K2: model " + (sum.k2Model ? fmt("%.2f", *sum.k2Model) + " %" : std::string("–"))
            + ", samples' median "
            + (k2.empty() ? std::string("–") : fmt("%.2f", quantileOf(k2, 0.5)) + " %")
            + (sum.k2Model && !k2.empty() ? " (difference "
                        + fmt("%+.2f", *sum.k2Model - quantileOf(k2, 0.5)) + " points)"
                                          : std::string())
            + ".\n\n";
    }
    return s;
}

std::string report(const Job& job, const TubeFit& fit, const Tube& t, const std::string& checks,
    const Summary* measured)
{
    std::string names;
    for (const std::string& n : job.tube.names)
        names += (names.empty() ? "" : ", ") + n;
    std::string free;
    const bool triode = job.type == "koren-triode";
    const bool richer = fit.triode && fit.triode->richer();
    for (size_t i = 0; i < (triode ? (richer ? triodeKeys.size() : korenKeys) : pentodeKeys.size());
         ++i) {
        const char* k = triode ? triodeKeys[i] : pentodeKeys[i];
        if (std::find(job.fixed.begin(), job.fixed.end(), k) == job.fixed.end())
            free += (free.empty() ? "" : ", ") + std::string(k);
    }
    std::string fixed;
    for (const std::string& k : job.fixed)
        fixed += (fixed.empty() ? "" : ", ") + k;
    std::string s = "## " + job.id + " (" + names + ")\n\nModel " + job.type + "; fixed: "
        + (fixed.empty() ? "none" : fixed) + "; fitted: " + free + "; " + std::to_string(fit.starts)
        + " starts, " + std::to_string(fit.iterations) + " solver steps"
        + (fit.richerTried ? richer ? "; Koren's triode did not follow the region closely, the "
                                      "richer form (vct, kvb1) follows it better and is taken"
                                    : "; Koren's triode did not follow the region closely, the "
                                      "richer form (vct, kvb1) was tried and did no better"
                           : "")
        + ".\n\n";
    if (measured)
        s += measuredReport(job, fit, *measured, t);
    else if (job.curves.empty())
        s += "No chart of this tube's data sheet is available here: the model is fitted to the "
             "sheet's points and figures only.\n\n";

    s += checks;
    s += "| point | quantity | published | model | error | source |\n|---|---|---|---|---|---|\n";
    const TubeFit rounded = fitOf(t, fit.model);
    for (const Measured& m : job.measured) {
        if (m.curve >= 0)
            continue;
        const auto [ia, ig2] = currents(t, m.point);
        const std::string at = label(job, m.point);
        s += "| " + at + " | ia, mA | " + fmt("%g", m.point.ia) + " | " + fmt("%.4g", ia) + " | "
            + percent(ia / m.point.ia - 1) + " | " + escaped(m.source) + " |\n";
        if (m.point.ig2)
            s += "| " + at + " | ig2, mA | " + fmt("%g", *m.point.ig2) + " | " + fmt("%.4g", ig2)
                + " | " + percent(ig2 / *m.point.ig2 - 1) + " | " + escaped(m.source) + " |\n";
    }
    for (const Figure& f : job.figures) {
        FitPoint at;
        at.ua = f.figure.ua;
        at.ug1 = f.figure.ug1;
        at.ug2 = f.figure.ug2;
        at.triodeConnected = f.figure.triodeConnected;
        const double value = fittedFigure(rounded, f.figure);
        const char* unit = f.what == "gm" ? "mA/V" : f.what == "ri" ? "Ohm" : "";
        s += "| " + label(job, at) + " | " + f.what + (*unit ? ", " : "") + unit + " | "
            + fmt("%g", f.figure.value) + " | " + fmt("%.4g", value) + " | "
            + percent(value / f.figure.value - 1) + " | " + escaped(f.source) + " |\n";
    }
    if (!job.curves.empty() && !measured) {
        const std::vector<CurveErrors> errors = curveErrors(job, t);
        const Floors floors = floorsOf(job);
        s += "\nDigitised curves (error = (model − chart) / max(chart, floor), floor "
            + fmt("%g", floors.ia) + " mA for Ia, " + fmt("%g", floors.ig2)
            + " mA for Ig2; median / 90th percentile of |error|, %):\n\n"
              "| curve | points | Ia | Ig2 | triode conn. Ia + Ig2 | worst Ia | source |\n"
              "|---|---|---|---|---|---|---|\n";
        for (size_t i = 0; i < errors.size(); ++i) {
            const CurveErrors& e = errors[i];
            s += "| " + job.curves[i].name + " | " + std::to_string(e.ia.size()) + " | "
                + spreadText(spread(e.ia)) + " | " + spreadText(spread(e.ig2)) + " | "
                + spreadText(spread(e.triode)) + " | " + percent(e.worst) + " at " + e.worstAt
                + " | " + escaped(job.curves[i].source) + " |\n";
        }
        s += "| all curves | " + std::to_string(allIa(errors).size()) + " | "
            + spreadText(spread(allIa(errors))) + " | | | | |\n";
        if (!fit.report.missed.empty()) {
            s += "\nPoints the fit could not follow:";
            for (const MissedPoint& m : fit.report.missed)
                s += " " + m.label + " (" + percent(m.iaError) + ");";
            s.back() = '.';
            s += "\n";
        }
    }
    return s + "\n";
}

std::vector<std::string> allIds(const QDir& dir)
{
    std::vector<std::string> ids;
    for (const QString& name : QDir(dir.filePath(QStringLiteral("fit")))
                                   .entryList({QStringLiteral("*.json")}, QDir::Files))
        ids.push_back(name.chopped(5).toStdString());
    return ids;
}

int run(
    const QDir& dir, std::vector<std::string> ids, bool check, const std::optional<QDir>& tracer)
{
    const std::vector<std::string> every = allIds(dir);
    const bool all = ids.empty();
    if (all)
        ids = every;
    std::string md = "# Residuals of the tube model fits\n\n"
                     "Written by tools/fit_library.cpp (`make fit-tubes`); do not edit. Relative "
                     "error = model / published − 1.\nWeights: typical points "
        + fmt("%g", typicalWeight)
        + " each, digitised curve points 1 each (Ig2 at half the weight of Ia), gm 0.4, ri 0.25, "
          "mu 0.3 (docs/tube-fitting.md).\n\n";
    int moved = 0;
    for (const std::string& id : ids) {
        // A measured type's summary is derived from its runs first.
        std::vector<TracerSample> samples;
        std::optional<MedianTube> median;
        if (tracer) {
            const QJsonObject fitFile = readJson(
                dir.filePath(QStringLiteral("fit/%1.json").arg(QString::fromStdString(id))));
            Job measured;
            measured.id = id;
            measured.samples = samplesOf(fitFile);
            measured.summary = str(fitFile.value(QLatin1String("curves")));
            if (measured.samples) {
                samples = readSamples(*tracer, measured);
                median = medianTube(samples, measured.samples->options);
                Summary sum;
                sum.median = *median;
                if (!check)
                    write(dir.filePath(
                              QStringLiteral("fit/") + QString::fromStdString(measured.summary)),
                        QByteArray::fromStdString(summaryText(measured, sum)));
            }
        }
        const Job job = load(dir, id);
        std::string checks;
        if (!job.checkFirst.empty()) {
            FitInput without = job.input;
            for (size_t i : job.checkFirst)
                without.points.at(i).weight = 0.0;
            const FitResult first = fitTube(without);
            if (const auto* failure = std::get_if<FitFailure>(&first))
                throw Failure {id + ": " + failure->message};
            const Tube before = withModel(job.tube, std::get<TubeFit>(first));
            for (size_t i : job.checkFirst) {
                const FitPoint& p = job.input.points[i];
                const double ia = currents(before, p).first;
                checks += "Checked before it joined the fit: " + label(job, p) + ", Ia "
                    + fmt("%g", p.ia) + " mA published, " + fmt("%.4g", ia)
                    + " mA from a fit to everything else (" + percent(ia / p.ia - 1) + ").\n";
            }
            checks += "\n";
        }
        const FitResult result = fitTube(job.input);
        if (const auto* failure = std::get_if<FitFailure>(&result))
            throw Failure {id + ": " + failure->message};
        const TubeFit& fit = std::get<TubeFit>(result);
        const Tube fitted = withModel(job.tube, fit);
        const std::vector<double> before = valuesOf(job.tube);
        const std::vector<double> after = valuesOf(fitted);
        double drift = before.size() == after.size() ? 0.0 : 1.0;
        for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            drift = std::max(drift, std::fabs(after[i] / before[i] - 1));
        std::printf("%s: cost %.4g, drift %.2f%%", id.c_str(), fit.cost, 100 * drift);
        if (!job.curves.empty()) {
            const Spread was = spread(allIa(curveErrors(job, job.tube)));
            const Spread now = spread(allIa(curveErrors(job, fitted)));
            std::printf(", curves Ia median/p90 %.1f/%.1f %% (file's model %.1f/%.1f %%)",
                100 * now.median, 100 * now.p90, 100 * was.median, 100 * was.p90);
        }
        std::printf("\n");
        if (drift > allowedDrift) {
            ++moved;
            std::printf("%s: moved by %.1f%%\n", id.c_str(), 100 * drift);
        }
        std::optional<Summary> sum;
        std::string spread;
        if (job.samples) {
            sum = readSummary(dir, job);
            if (median) {
                checkAgainst(*sum, job, fitted, samples);
                if (!check)
                    write(
                        dir.filePath(QStringLiteral("fit/") + QString::fromStdString(job.summary)),
                        QByteArray::fromStdString(summaryText(job, *sum)));
            }
            goalsOf(*sum);
            spread = spreadJson(job, *sum, fitted);
        }
        if (!check)
            write(dir.filePath(QString::fromStdString(job.tubeId) + QStringLiteral(".json")),
                replacedModel(job.text, job, fitted, spread));
        md += report(job, fit, fitted, checks, sum ? &*sum : nullptr);
    }
    if (check)
        return moved > 0 ? 1 : 0;
    if (all)
        write(dir.filePath(QStringLiteral("fit/residuals.md")),
            QByteArray::fromStdString(md.substr(0, md.size() - 1)));
    else
        std::printf("residuals.md is written only when every tube is fitted\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool check = args.removeAll(QStringLiteral("--check")) > 0;
    std::optional<QDir> tracer;
    if (const qsizetype at = args.indexOf(QStringLiteral("--samples")); at >= 0) {
        if (at + 1 >= args.size()) {
            std::fprintf(stderr, "--samples needs the curve tracer's folder\n");
            return 2;
        }
        tracer = QDir(args.at(at + 1));
        args.remove(at, 2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr,
            "usage: odnotakt_fit_library DATA_DIR [--check] [--samples TRACER_DIR] [id...]\n");
        return 2;
    }
    const QDir dir(args.takeFirst());
    std::vector<std::string> ids;
    for (const QString& a : args)
        ids.push_back(a.toStdString());
    try {
        return run(dir, ids, check, tracer);
    } catch (const Failure& f) {
        std::fprintf(stderr, "%s\n", f.message.c_str());
    } catch (const TubeDataError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 2;
}
