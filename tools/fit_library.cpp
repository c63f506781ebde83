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
#include "files/write_whole.h"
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

const std::array<const char*, 5> triodeKeys {"mu", "ex", "kg1", "kp", "kvb"};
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

struct Job {
    std::string id;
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
    FitInput input;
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
    return p;
}

Job load(const QDir& dir, const std::string& id)
{
    Job job;
    job.id = id;
    const QString qid = QString::fromStdString(id);
    const QJsonObject fit = readJson(dir.filePath(QStringLiteral("fit/%1.json").arg(qid)));
    QFile file(dir.filePath(qid + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure {"cannot read the tube file of " + id};
    job.text = file.readAll();
    job.tube = parseTube(std::string_view(job.text.constData(), size_t(job.text.size())), id);
    job.type = str(fit.value(QLatin1String("model")));
    job.source = str(fit.value(QLatin1String("source")));
    job.sourceEn = str(fit.value(QLatin1String("source_en")));
    if (job.type != "koren-triode" && job.type != "reefman-pentode")
        throw Failure {id + ": unknown model " + job.type};
    const bool triode = job.type == "koren-triode";

    FitInput& in = job.input;
    in.model = triode ? FitModel::Triode : FitModel::Pentode;
    const QJsonObject start = fit.value(QLatin1String("start")).toObject();
    std::vector<double> values;
    const auto keys = triode ? std::vector<const char*>(triodeKeys.begin(), triodeKeys.end())
                             : std::vector<const char*>(pentodeKeys.begin(), pentodeKeys.end());
    for (const char* k : keys) {
        if (!start.contains(QLatin1String(k)))
            throw Failure {id + ": no start value of " + k};
        values.push_back(start.value(QLatin1String(k)).toDouble());
    }
    if (triode)
        in.triodeStart = TriodeParameters {values[0], values[1], values[2], values[3], values[4]};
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
    if (t.triode)
        return {t.triode->mu, t.triode->ex, t.triode->kg1, t.triode->kp, t.triode->kvb};
    const ReefmanPentode& p = *t.pentode;
    return {p.mu, p.ex, p.kg1, p.kg2, p.kp, p.kvb, p.a, p.alphaS, p.beta};
}

// The tube with the fitted set, rounded to the five digits the file keeps.
Tube withModel(const Tube& tube, const TubeFit& fit)
{
    Tube t = tube;
    if (fit.triode) {
        const TriodeParameters& p = *fit.triode;
        t.triode = TriodeParameters {
            rounded(p.mu), rounded(p.ex), rounded(p.kg1), rounded(p.kp), rounded(p.kvb)};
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
    std::sort(e.begin(), e.end());
    const auto q = [&](double f) {
        const double at = f * double(e.size() - 1);
        const size_t i = size_t(at);
        const double frac = at - double(i);
        return i + 1 < e.size() ? e[i] * (1 - frac) + e[i + 1] * frac : e[i];
    };
    s.median = q(0.5);
    s.p90 = q(0.9);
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
    if (!job.curves.empty()) {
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
    std::string s = "\"model\": {\n    \"type\": \"" + job.type + "\",";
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

// The tube file with its model object replaced, the rest byte for byte.
QByteArray replacedModel(const Job& job, const Tube& t)
{
    const qsizetype from = job.text.indexOf("\"model\": {");
    const qsizetype to = from < 0 ? -1 : job.text.indexOf("\n  }", from);
    if (to < 0)
        throw Failure {job.id + ": no model object to replace"};
    QByteArray text = job.text;
    text.replace(from, to + 4 - from, QByteArray::fromStdString(modelText(job, t)));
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

std::string report(const Job& job, const TubeFit& fit, const Tube& t, const std::string& checks)
{
    std::string names;
    for (const std::string& n : job.tube.names)
        names += (names.empty() ? "" : ", ") + n;
    std::string free;
    const bool triode = job.type == "koren-triode";
    for (size_t i = 0; i < (triode ? triodeKeys.size() : pentodeKeys.size()); ++i) {
        const char* k = triode ? triodeKeys[i] : pentodeKeys[i];
        if (std::find(job.fixed.begin(), job.fixed.end(), k) == job.fixed.end())
            free += (free.empty() ? "" : ", ") + std::string(k);
    }
    std::string fixed;
    for (const std::string& k : job.fixed)
        fixed += (fixed.empty() ? "" : ", ") + k;
    std::string s = "## " + job.id + " (" + names + ")\n\nModel " + job.type + "; fixed: "
        + (fixed.empty() ? "none" : fixed) + "; fitted: " + free + "; " + std::to_string(fit.starts)
        + " starts, " + std::to_string(fit.iterations) + " solver steps.\n\n";
    if (job.curves.empty())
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
    if (!job.curves.empty()) {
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

int run(const QDir& dir, std::vector<std::string> ids, bool check)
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
        double drift = 0;
        for (size_t i = 0; i < after.size(); ++i)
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
        if (!check)
            write(dir.filePath(QString::fromStdString(id) + QStringLiteral(".json")),
                replacedModel(job, fitted));
        md += report(job, fit, fitted, checks);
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
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: odnotakt_fit_library DATA_DIR [--check] [id...]\n");
        return 2;
    }
    const QDir dir(args.takeFirst());
    std::vector<std::string> ids;
    for (const QString& a : args)
        ids.push_back(a.toStdString());
    try {
        return run(dir, ids, check);
    } catch (const Failure& f) {
        std::fprintf(stderr, "%s\n", f.message.c_str());
    } catch (const TubeDataError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 2;
}
