// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/tube_file.h"

#include "core/numbers.h"
#include "core/translate.h"
#include "tubes/tube_library.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

// No measured tube comes near these; a file beyond them is not a fit's.
constexpr double kValueLimit = 1e7;
// Caps the length of every list read from a fit, as checked in array(): a list of 100001 elements
// is refused.
constexpr qsizetype kMaxPoints = 100000;

// Every reading fault goes through here, so reading stops at the first one, with a message that
// names the tube by id.
[[noreturn]] void fail(const std::string& id, const std::string& what)
{
    throw TubeDataError(lang::format(lang::translate("TubeFile", "лампа «%1»: %2"), {id, what}));
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The return after the switch covers a value outside the three listed kinds, which is written as a
// pentode.
const char* kindName(TubeKind kind)
{
    switch (kind) {
    case TubeKind::Triode:
        return "triode";
    case TubeKind::Pentode:
        return "pentode";
    case TubeKind::BeamTetrode:
        return "beam-tetrode";
    }
    return "pentode";
}

// These three names must match the ones readFitJson accepts for a figure's kind, or a saved fit
// could not be read back.
const char* figureName(FigureKind kind)
{
    switch (kind) {
    case FigureKind::Slope:
        return "slope";
    case FigureKind::InternalResistance:
        return "ri";
    case FigureKind::Amplification:
        return "mu";
    }
    return "slope";
}

// "source" and, where there is one, "source_en": a file without the English
// note reads as before.
void putNote(QJsonObject& o, const Note& note)
{
    // The Russian note goes into "source" when there is one, otherwise the English one;
    // "source_en" is written only when both exist. Example: ru empty and en "X" gives source "X"
    // and no source_en.
    o.insert(QStringLiteral("source"), q(note.ru.empty() ? note.en : note.ru));
    if (!note.en.empty() && !note.ru.empty())
        o.insert(QStringLiteral("source_en"), q(note.en));
}

// The pentode is checked first, so a tube holding both models writes only the pentode; a tube with
// neither gets only the note. vct and kvb1 are written only when richer() holds.
QJsonObject modelJson(const Tube& t)
{
    QJsonObject m;
    if (t.pentode) {
        const ReefmanPentode& p = *t.pentode;
        m = {{"type", "reefman-pentode"}, {"mu", p.mu}, {"ex", p.ex}, {"kg1", p.kg1},
            {"kg2", p.kg2}, {"kp", p.kp}, {"kvb", p.kvb}, {"a", p.a}, {"alphaS", p.alphaS},
            {"beta", p.beta}};
    } else if (t.triode) {
        const TriodeParameters& p = *t.triode;
        m = {{"type", "koren-triode"}, {"mu", p.mu}, {"ex", p.ex}, {"kg1", p.kg1}, {"kp", p.kp},
            {"kvb", p.kvb}};
        if (p.richer()) {
            m.insert(QStringLiteral("vct"), p.vct);
            m.insert(QStringLiteral("kvb1"), p.kvb1);
        }
    }
    putNote(m, t.modelSource);
    return m;
}

QJsonObject spreadJson(const ErrorSpread& s)
{
    return {{"count", s.count}, {"median", s.median}, {"p90", s.p90}};
}

// "fitted" is left out when it is zero or less; readReport reads its absence as 0.
QJsonObject regionJson(const FitRegion& g)
{
    QJsonObject o {{"points", g.points}, {"all", g.all}, {"floor", g.floor}, {"paMax", g.paMax}};
    if (g.fitted > 0)
        o.insert(QStringLiteral("fitted"), g.fitted);
    return o;
}

// --- reading the "fit" object ---------------------------------------------

QJsonValue member(const QJsonObject& o, const char* key, QJsonValue::Type type,
    const std::string& id, bool required = true)
{
    // An absent optional key comes back undefined for the caller to test. An absent required key
    // fails, because undefined never equals the wanted type, and so does a present key of the
    // wrong type, even when it is optional.
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && !required)
        return v;
    if (v.type() != type)
        fail(id,
            type == QJsonValue::Double
                ? lang::format(
                    lang::translate("TubeFile", "в подгонке нет числа «%1» нужного вида"), {key})
                : lang::format(
                    lang::translate("TubeFile", "в подгонке нет ключа «%1» нужного вида"), {key}));
    return v;
}

// The fallback is used only for an absent optional key. A present value must be finite and within
// ±kValueLimit: 2e7 or -2e7 fails.
double number(const QJsonObject& o, const char* key, const std::string& id, double fallback = 0,
    bool required = true)
{
    const QJsonValue v = member(o, key, QJsonValue::Double, id, required);
    if (v.isUndefined())
        return fallback;
    const double x = v.toDouble();
    if (!std::isfinite(x) || std::fabs(x) > kValueLimit)
        fail(id,
            lang::format(lang::translate("TubeFile", "в подгонке число «%1» вне пределов"), {key}));
    return x;
}

// An absent list reads as empty, so the caller's loop runs zero times; a list of the wrong type or
// too long fails.
QJsonArray array(const QJsonObject& o, const char* key, const std::string& id)
{
    const QJsonArray a = member(o, key, QJsonValue::Array, id, false).toArray();
    if (a.size() > kMaxPoints)
        fail(id,
            lang::format(
                lang::translate("TubeFile", "в подгонке слишком длинный список «%1»"), {key}));
    return a;
}

QJsonObject element(const QJsonValue& v, const char* list, const std::string& id)
{
    if (!v.isObject())
        fail(
            id, lang::format(lang::translate("TubeFile", "элемент списка «%1» не объект"), {list}));
    return v.toObject();
}

// An absent spread reads as an empty object, which gives zero count, median and p90. count must be
// a whole number of 0 or more: 3.5 or -1 fails.
ErrorSpread readSpread(const QJsonObject& o, const char* key, const std::string& id)
{
    const QJsonObject s = member(o, key, QJsonValue::Object, id, false).toObject();
    ErrorSpread e;
    const double count = number(s, "count", id, 0, false);
    if (count < 0 || count != std::floor(count))
        fail(id, lang::translate("TubeFile", "в подгонке неверное число точек"));
    e.count = int(count);
    e.median = number(s, "median", id, 0, false);
    e.p90 = number(s, "p90", id, 0, false);
    return e;
}

// Each curve needs ug1; ug2 defaults to 0. missedError is read only when missedFrom is present,
// and defaults to 0 then.
FitReport readReport(const QJsonObject& o, const std::string& id)
{
    FitReport r;
    r.ia = readSpread(o, "ia", id);
    r.ig2 = readSpread(o, "ig2", id);
    for (const QJsonValue& v : array(o, "curves", id)) {
        const QJsonObject c = element(v, "curves", id);
        CurveReport curve {number(c, "ug1", id), number(c, "ug2", id, 0, false),
            readSpread(c, "ia", id), readSpread(c, "ig2", id)};
        if (c.contains(QLatin1String("missedFrom"))) {
            curve.missedFrom = number(c, "missedFrom", id);
            curve.missedError = number(c, "missedError", id, 0, false);
        }
        r.curves.push_back(curve);
    }
    // The region is checked only when its key is present; without it r.region keeps its defaults.
    // points and all must be whole, with 0 ≤ points ≤ all: points 40 with all 30 fails.
    if (o.contains(QLatin1String("region"))) {
        const QJsonObject g = member(o, "region", QJsonValue::Object, id).toObject();
        const double points = number(g, "points", id, 0, false);
        const double all = number(g, "all", id, 0, false);
        if (points < 0 || all < points || points != std::floor(points) || all != std::floor(all))
            fail(id, lang::translate("TubeFile", "в подгонке неверное число точек"));
        r.region = {int(points), int(all), number(g, "floor", id, 0, false),
            number(g, "paMax", id, 0, false)};
        // fitted may be absent (0) but never above all, so a fit can claim no more fitted points
        // than the region has.
        const double fitted = number(g, "fitted", id, 0, false);
        if (fitted < 0 || fitted > all || fitted != std::floor(fitted))
            fail(id, lang::translate("TubeFile", "в подгонке неверное число точек"));
        r.region.fitted = int(fitted);
    }
    for (const QJsonValue& v : array(o, "missed", id)) {
        const QJsonObject m = element(v, "missed", id);
        MissedPoint p;
        p.ua = number(m, "ua", id);
        p.ug1 = number(m, "ug1", id);
        p.ug2 = number(m, "ug2", id, 0, false);
        p.iaError = number(m, "iaError", id, 0, false);
        p.ig2Error = number(m, "ig2Error", id, 0, false);
        // An absent label reads as an empty string.
        p.label = member(m, "label", QJsonValue::String, id, false).toString().toStdString();
        r.missed.push_back(std::move(p));
    }
    return r;
}

// The fraction is scaled by 100 and printed with fixedText's two-place precision and the given
// decimal separator.
QString percent(double fraction, char separator)
{
    return q(fixedText(100.0 * fraction, 2, separator));
}

// With its sign: "-22" or "+8,5".
QString signedPercent(double fraction, char separator)
{
    // Only positive values get a "+"; negative ones carry their own sign from percent, and zero
    // has none.
    return (fraction > 0 ? QStringLiteral("+") : QString()) + percent(fraction, separator);
}

} // namespace

// Optional keys are written only when they carry something: pg2Max for tubes with a screen, ikMax
// when positive, ug2 on pentode-connected points of tubes with a screen.
QJsonObject tubeJson(const Tube& t)
{
    QJsonArray names;
    for (const std::string& n : t.names)
        names.append(q(n));
    QJsonObject limits {{"paMax", t.limits.paMax}, {"uaMax", t.limits.uaMax}};
    putNote(limits, t.limitsSource);
    if (t.hasScreen())
        limits.insert(QStringLiteral("pg2Max"), t.limits.pg2Max);
    if (t.limits.ikMax > 0)
        limits.insert(QStringLiteral("ikMax"), t.limits.ikMax);
    QJsonArray points;
    for (const TypicalPoint& p : t.points) {
        const bool pentode = p.connection == Connection::Pentode;
        QJsonObject o {{"connection", pentode ? "pentode" : "triode"}, {"ua", p.ua}, {"ug1", p.ug1},
            {"ia", p.ia}};
        putNote(o, p.source);
        if (pentode && t.hasScreen())
            o.insert(QStringLiteral("ug2"), p.ug2);
        // Zero is "the source gives none" and is left out, as the library's
        // files do.
        for (const auto& [key, value] : {std::pair {"ig2", p.ig2}, std::pair {"load", p.load},
                 std::pair {"pout", p.pout}, std::pair {"distortion", p.distortion}})
            if (value != 0)
                o.insert(QLatin1String(key), value);
        points.append(o);
    }
    // "sections" is written only when it differs from 1, so a file without it stands for one
    // section.
    QJsonObject root {{"format", "odnotakt-tube"}, {"version", 1}, {"names", names},
        {"kind", kindName(t.kind)}, {"model", modelJson(t)}, {"limits", limits},
        {"points", points}};
    if (t.sections != 1)
        root.insert(QStringLiteral("sections"), t.sections);
    if (t.spread) {
        const TubeSpread& sp = *t.spread;
        QJsonObject spread {
            {"connection", sp.connection == Connection::Pentode ? "pentode" : "triode"},
            {"low", sp.low}, {"high", sp.high}, {"samples", sp.samples}};
        putNote(spread, sp.source);
        root.insert(QStringLiteral("spread"), spread);
    }
    // Absent, as in every file before it: known.
    if (t.hasScreen() && !t.screenCurrentKnown)
        root.insert(QStringLiteral("screenCurrent"), QStringLiteral("unknown"));
    return root;
}

// Points get ug2 only for the Pentode model, the one case where readFitJson requires it. A weight
// of 1 is left out, since reading defaults it to 1.
QJsonObject fitJson(const TubeFileFit& fit)
{
    const FitInput& in = fit.source.input;
    QJsonArray points;
    for (const FitPoint& p : in.points) {
        QJsonObject o {{"ua", p.ua}, {"ug1", p.ug1}, {"ia", p.ia}};
        if (in.model == FitModel::Pentode)
            o.insert(QStringLiteral("ug2"), p.ug2);
        if (p.ig2)
            o.insert(QStringLiteral("ig2"), *p.ig2);
        if (p.weight != 1)
            o.insert(QStringLiteral("weight"), p.weight);
        if (p.curve)
            o.insert(QStringLiteral("curve"), *p.curve);
        points.append(o);
    }
    QJsonArray figures;
    for (const FitFigure& f : in.figures) {
        QJsonObject o {{"ua", f.ua}, {"ug1", f.ug1}, {"ug2", f.ug2}, {"kind", figureName(f.kind)},
            {"value", f.value}};
        if (f.weight != 1)
            o.insert(QStringLiteral("weight"), f.weight);
        figures.append(o);
    }
    const FitReport& r = fit.report;
    QJsonArray curves;
    for (const CurveReport& c : r.curves) {
        QJsonObject o {
            {"ug1", c.ug1}, {"ug2", c.ug2}, {"ia", spreadJson(c.ia)}, {"ig2", spreadJson(c.ig2)}};
        if (c.missedFrom) {
            o.insert(QStringLiteral("missedFrom"), *c.missedFrom);
            o.insert(QStringLiteral("missedError"), c.missedError);
        }
        curves.append(o);
    }
    QJsonArray missed;
    for (const MissedPoint& m : r.missed)
        missed.append(QJsonObject {{"ua", m.ua}, {"ug1", m.ug1}, {"ug2", m.ug2},
            {"iaError", m.iaError}, {"ig2Error", m.ig2Error}, {"label", q(m.label)}});
    // The report is always written, region included, even when its counts are zero.
    QJsonObject o {{"model", fitModelName(in.model)}, {"origin", q(fit.source.origin)},
        {"points", points}, {"figures", figures},
        {"report",
            QJsonObject {{"ia", spreadJson(r.ia)}, {"ig2", spreadJson(r.ig2)}, {"curves", curves},
                {"missed", missed}, {"region", regionJson(r.region)}}}};
    if (in.currentFloor != 0)
        o.insert(QStringLiteral("currentFloor"), in.currentFloor);
    // regionShare is compared with a default FitInput's, so the default is left out and read back
    // as the same default.
    if (in.regionShare != FitInput {}.regionShare)
        o.insert(QStringLiteral("regionShare"), in.regionShare);
    if (in.paMax != 0)
        o.insert(QStringLiteral("paMax"), in.paMax);
    if (in.screenRatio)
        o.insert(QStringLiteral("screenRatio"), *in.screenRatio);
    return o;
}

// The tube's keys sit at the root, and the fit, when there is one, is added under "fit" beside
// them.
QJsonObject tubeFileJson(const TubeFile& file)
{
    QJsonObject root = tubeJson(file.tube);
    if (file.fit)
        root.insert(QStringLiteral("fit"), fitJson(*file.fit));
    return root;
}

// Indented JSON: the bytes are meant to be written to a file as they are.
QByteArray tubeFileBytes(const TubeFile& file)
{
    return QJsonDocument(tubeFileJson(file)).toJson(QJsonDocument::Indented);
}

// Reading order matters for which fault is reported: the model must be named and known, then at
// least one point must be present, then figures, limits, the screen ratio and the report are read.
TubeFileFit readFitJson(const QJsonObject& o, const std::string& id)
{
    TubeFileFit fit;
    FitInput& in = fit.source.input;
    const auto named
        = fitModelNamed(member(o, "model", QJsonValue::String, id).toString().toStdString());
    if (!named)
        fail(id, lang::translate("TubeFile", "в подгонке неизвестная модель"));
    in.model = *named;
    fit.source.origin = member(o, "origin", QJsonValue::String, id, false).toString().toStdString();
    // An absent weight reads as 1; zero is accepted and only a negative weight fails.
    const auto weight = [&](const QJsonObject& p) {
        const double w = number(p, "weight", id, 1, false);
        if (w < 0)
            fail(id, lang::translate("TubeFile", "в подгонке отрицательный вес"));
        return w;
    };
    for (const QJsonValue& v : array(o, "points", id)) {
        const QJsonObject p = element(v, "points", id);
        FitPoint point;
        point.ua = number(p, "ua", id);
        point.ug1 = number(p, "ug1", id);
        // ug2 is required only when the model is Pentode; otherwise it defaults to 0.
        point.ug2 = number(p, "ug2", id, 0, in.model == FitModel::Pentode);
        point.ia = number(p, "ia", id);
        if (p.contains(QLatin1String("ig2")))
            point.ig2 = number(p, "ig2", id);
        if (p.contains(QLatin1String("curve")))
            point.curve = number(p, "curve", id);
        point.weight = weight(p);
        in.points.push_back(point);
    }
    // An absent "points" key also ends here, since array() reads it as empty.
    if (in.points.empty())
        fail(id, lang::translate("TubeFile", "в подгонке нет точек"));
    for (const QJsonValue& v : array(o, "figures", id)) {
        const QJsonObject f = element(v, "figures", id);
        FitFigure figure;
        figure.ua = number(f, "ua", id);
        figure.ug1 = number(f, "ug1", id);
        figure.ug2 = number(f, "ug2", id, 0, false);
        const QString kind = member(f, "kind", QJsonValue::String, id).toString();
        if (kind == QLatin1String("slope"))
            figure.kind = FigureKind::Slope;
        else if (kind == QLatin1String("ri"))
            figure.kind = FigureKind::InternalResistance;
        else if (kind == QLatin1String("mu"))
            figure.kind = FigureKind::Amplification;
        else
            fail(id, lang::translate("TubeFile", "в подгонке неизвестная величина"));
        figure.value = number(f, "value", id);
        figure.weight = weight(f);
        in.figures.push_back(figure);
    }
    // currentFloor and paMax must be 0 or more, and regionShare must lie in [0, 1): a regionShare
    // of 1 fails.
    in.currentFloor = number(o, "currentFloor", id, 0, false);
    if (in.currentFloor < 0)
        fail(id, lang::translate("TubeFile", "в подгонке отрицательный порог тока"));
    in.regionShare = number(o, "regionShare", id, FitInput {}.regionShare, false);
    in.paMax = number(o, "paMax", id, 0, false);
    if (in.regionShare < 0 || in.regionShare >= 1 || in.paMax < 0)
        fail(id, lang::translate("TubeFile", "в подгонке неверная область"));
    // number() has already refused non-finite values, so the ratio must be above 0 and at most 1:
    // 0 fails and 1 is accepted.
    if (o.contains(QLatin1String("screenRatio"))) {
        in.screenRatio = number(o, "screenRatio", id);
        if (!(*in.screenRatio > 0) || *in.screenRatio > 1)
            fail(id, lang::translate("TubeFile", "в подгонке неверное отношение Iэ/Ia"));
    }
    // An absent report reads as an empty object, which gives zero spreads and no curves or missed
    // points.
    fit.report = readReport(member(o, "report", QJsonValue::Object, id, false).toObject(), id);
    // screenFitted is derived rather than read: it holds only for a Pentode fit in which at least
    // one point has an ig2. The ratio is copied into the report only for Pentode.
    fit.report.screenFitted = in.model == FitModel::Pentode
        && std::any_of(in.points.begin(), in.points.end(),
            [](const FitPoint& p) { return p.ig2.has_value(); });
    if (in.model == FitModel::Pentode)
        fit.report.screenRatio = in.screenRatio;
    return fit;
}

// The object is turned into compact text so that it goes through the same parser, and the same
// checks, as a file's bytes.
TubeFile tubeFileFromJson(const QJsonObject& root, const std::string& id)
{
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    return parseTubeFile(std::string_view(bytes.constData(), size_t(bytes.size())), id);
}

TubeFile parseTubeFile(std::string_view json, const std::string& id)
{
    // parseTube reads and checks the tube first, so its faults are reported before any fault in
    // the fit; the text is then parsed again to reach "fit".
    TubeFile file {parseTube(json, id), std::nullopt};
    const QJsonObject root
        = QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size()))).object();
    // A file without "fit" is a tube alone; a "fit" of any kind other than an object fails.
    const QJsonValue fit = root.value(QLatin1String("fit"));
    if (fit.isUndefined())
        return file;
    if (!fit.isObject())
        fail(id, lang::translate("TubeFile", "«fit» не объект"));
    file.fit = readFitJson(fit.toObject(), id);
    // A tube and its fit of different kinds could not be refitted.
    const bool screen = file.fit->source.input.model != FitModel::Triode;
    if (screen != file.tube.hasScreen())
        fail(id, lang::translate("TubeFile", "подгонка не к той модели"));
    return file;
}

// Two passes pick the point with the largest ua·ia that is within uaMax and within paMax (taken as
// ua·ia/1000). The first pass takes only Ug1 < 0, the second any Ug1. Example: with uaMax 300 and
// paMax 12, (250 V, -10 V, 40) gives 10 and is taken in the first pass. If nothing is within the
// limits, the largest ia is taken. points must not be empty, which readFitJson makes sure of.
const FitPoint& typicalFitPoint(const std::vector<FitPoint>& points, const TubeLimits& limits)
{
    // A stage is biased negative: a point at Ug1 = 0 gives no readings.
    const FitPoint* best = nullptr;
    for (const bool negativeOnly : {true, false}) {
        for (const FitPoint& p : points)
            if ((p.ug1 < 0 || !negativeOnly) && p.ua <= limits.uaMax
                && p.ua * p.ia / 1000.0 <= limits.paMax
                && (!best || p.ua * p.ia > best->ua * best->ia))
                best = &p;
        if (best)
            return *best;
    }
    for (const FitPoint& p : points)
        if (!best || p.ia > best->ia)
            best = &p;
    return *best;
}

// The kind is Triode whenever the fit has a triode model, otherwise details.kind; when both models
// are set, the pentode is kept and the triode dropped. The single typical point comes from the
// fit's data, and a missing ig2 becomes 0, which tubeJson leaves out. settleScreenCurrent runs
// last and may throw.
Tube fittedTube(const TubeFit& fit, const FitInput& input, const FittedTubeDetails& details)
{
    Tube t;
    t.names = details.names;
    t.kind = fit.triode ? TubeKind::Triode : details.kind;
    t.triode = fit.triode;
    t.pentode = fit.pentode;
    if (t.pentode)
        t.triode.reset();
    t.limits = details.limits;
    t.modelSource = details.modelSource;
    t.limitsSource = details.limitsSource;
    t.spread = details.spread;
    const FitPoint& p = typicalFitPoint(input.points, details.limits);
    TypicalPoint point;
    point.connection = fit.model == FitModel::Pentode ? Connection::Pentode : Connection::Triode;
    point.ua = p.ua;
    point.ug1 = p.ug1;
    point.ia = p.ia;
    if (fit.model == FitModel::Pentode) {
        point.ug2 = p.ug2;
        point.ig2 = p.ig2.value_or(0);
    }
    point.source = details.pointSource;
    t.points.push_back(point);
    settleScreenCurrent(t, input);
    return t;
}

// screenCurrentKnown is set on every call. The model is rescaled only for a pentode tube with a
// Pentode fit and a ratio, and then only at the first pentode-connected point: if withScreenRatio
// gives nothing there, or there is no such point, it throws.
void settleScreenCurrent(Tube& tube, const FitInput& input)
{
    tube.screenCurrentKnown = fitKnowsScreenCurrent(input);
    if (!tube.pentode || !input.screenRatio || input.model != FitModel::Pentode)
        return;
    for (const TypicalPoint& p : tube.points) {
        if (p.connection != Connection::Pentode)
            continue;
        if (const auto scaled
            = withScreenRatio(*tube.pentode, p.ua, p.ug2, p.ug1, *input.screenRatio)) {
            tube.pentode = *scaled;
            return;
        }
        break;
    }
    throw TubeDataError(lang::translate(
        "TubeFile", "отношение Iэ/Ia не приложить: в типовой точке лампы модель не даёт тока"));
}

// Empty for any model other than Pentode and whenever the screen current was fitted. Otherwise it
// is the reference-ratio note, with the ratio to three places, or, without a ratio, the note that
// the screen current is unknown.
std::string screenCurrentNote(const FitReport& report, FitModel model, char separator)
{
    if (model != FitModel::Pentode || report.screenFitted)
        return {};
    if (report.screenRatio)
        return QCoreApplication::translate("TubeFile",
            "ток экранной сетки: без точек Iэ, по справочному Iэ/Ia = %1 в типовой точке")
            .arg(q(fixedText(*report.screenRatio, 3, separator)))
            .toStdString();
    return QCoreApplication::translate("TubeFile",
        "ток экранной сетки неизвестен: в точках нет Iэ, экранные величины лампы — «нет "
        "данных»; их вернёт отношение Iэ/Ia по справочнику при сохранении")
        .toStdString();
}

// Empty unless points were thinned: with fitted 200 and all 1000 it reads "200 points of 1000".
std::string thinnedNote(const FitReport& report)
{
    if (report.region.fitted <= 0)
        return {};
    return QCoreApplication::translate("TubeFile",
        "модель подобрана по %1 точкам из %2, взятым равномерно вдоль каждой кривой; ошибки — "
        "по всем точкам")
        .arg(report.region.fitted)
        .arg(report.region.all)
        .toStdString();
}

// The anode line gets a region clause with Pa max when both all and paMax are positive, a shorter
// one when only all is, and none for a report kept without a region. richerTaken is checked before
// richerTried, so only one of the two notes appears. The screen-current spread is shown when
// counted, otherwise the screen note.
std::string fitReportText(const FitReport& report, FitModel model, char separator)
{
    const char sep = separator;
    QString text
        = QCoreApplication::translate("TubeFile", "ток анода: медиана ошибки %1 %, 90 % %2 %")
              .arg(percent(report.ia.median, sep), percent(report.ia.p90, sep));
    // Over the designer's region, which says where it ends; a fit kept
    // before the region was reported has none.
    const FitRegion& region = report.region;
    if (region.all > 0 && region.paMax > 0)
        text += QCoreApplication::translate(
            "TubeFile", " — по %1 точкам из %2, от отсечки (Ia от %3 мА) до Pa max %4 Вт")
                    .arg(region.points)
                    .arg(region.all)
                    .arg(q(fixedText(region.floor, 3, sep)), q(fixedText(region.paMax, 3, sep)));
    else if (region.all > 0)
        text += QCoreApplication::translate(
            "TubeFile", " — по %1 точкам из %2, выше отсечки (Ia от %3 мА)")
                    .arg(region.points)
                    .arg(region.all)
                    .arg(q(fixedText(region.floor, 3, sep)));
    text += QLatin1Char('\n');
    if (const std::string note = thinnedNote(report); !note.empty())
        text += q(note) + QLatin1Char('\n');
    if (report.richerTaken)
        text += QCoreApplication::translate("TubeFile",
            "Уравнение Корена не следовало за кривыми в рабочей области; взята более полная "
            "модель (с контактной разностью потенциалов Vct и линейным членом KVB1): она следует "
            "за ними лучше.\n");
    else if (report.richerTried)
        text += QCoreApplication::translate("TubeFile",
            "Уравнение Корена не следует за кривыми в рабочей области; более полная модель (Vct, "
            "KVB1) испробована и лучше не стала.\n");
    if (report.ig2.count > 0)
        text += QCoreApplication::translate(
            "TubeFile", "ток экранной сетки: медиана ошибки %1 %, 90 % %2 %\n")
                    .arg(percent(report.ig2.median, sep), percent(report.ig2.p90, sep));
    else if (const std::string note = screenCurrentNote(report, model, sep); !note.empty())
        text += q(note) + QLatin1Char('\n');
    for (const CurveReport& c : report.curves) {
        text += QCoreApplication::translate("TubeFile", "  кривая Ug1 %1 В")
                    .arg(q(fixedText(c.ug1, 3, sep)));
        if (model == FitModel::Pentode)
            text += QCoreApplication::translate("TubeFile", ", Ug2 %1 В")
                        .arg(q(fixedText(c.ug2, 3, sep)));
        // A curve reads as wholly below cutoff only when a region was reported and none of its
        // points were counted; without a region, zero spreads are printed as numbers.
        if (region.all > 0 && c.ia.count == 0)
            text += QCoreApplication::translate("TubeFile", ": вся ниже отсечки");
        else
            text += QStringLiteral(": Ia %1 %, 90 % %2 %")
                        .arg(percent(c.ia.median, sep), percent(c.ia.p90, sep));
        if (c.ig2.count > 0)
            text += QStringLiteral("; Ig2 %1 %, 90 % %2 %")
                        .arg(percent(c.ig2.median, sep), percent(c.ig2.p90, sep));
        if (c.missedFrom)
            text
                += QCoreApplication::translate("TubeFile", " — модель не следует выше %1 В: %2 %")
                       .arg(q(fixedText(*c.missedFrom, 3, sep)), signedPercent(c.missedError, sep));
        text += QLatin1Char('\n');
    }
    // The point named anew in the interface's language, not by the label the
    // file keeps from the fit's: a user's fit has no triode-connected points.
    for (const MissedPoint& m : report.missed)
        text += QCoreApplication::translate("TubeFile", "не прослежена точка %1: Ia %2 %")
                    .arg(q(fitPointLabel(model, m.ua, m.ug1, m.ug2)), percent(m.iaError, sep))
            + (report.ig2.count > 0 ? QStringLiteral(", Ig2 %1 %").arg(percent(m.ig2Error, sep))
                                    : QString())
            + QLatin1Char('\n');
    return text.toStdString();
}
