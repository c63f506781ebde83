// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/winding_build.h"

#include "core/numbers.h"
#include "core/translate.h"
#include "transformer/calc/windings.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr double kMu0 = 4e-7 * std::numbers::pi; // H/m
constexpr double kEpsilon0 = 8.8541878128e-12; // F/m
constexpr double kPi = std::numbers::pi;
// A count of turns within this of a whole layer fills it: the turns come
// from float records.
constexpr double kWholeLayer = 1e-6;

std::string mm(double metres, char separator)
{
    return fixedText(metres * 1000.0, 3, separator);
}

BuildFault fault(std::string message)
{
    return BuildFault {std::move(message)};
}

// The turn at distance s outside a rectangular bobbin follows its offset:
// the straight sides of the bobbin's outline and a quarter circle of radius
// s at each corner.
double turnLength(const BuildBasis& b, double s)
{
    return 2.0 * (b.tongue + b.stack) + 8.0 * b.bobbin + 2.0 * kPi * s;
}

double enamel(const Wire& w)
{
    return std::max(0.0, w.outer - w.bare) / 2000.0; // m
}

// The energy of a pair of faces of capacitance c whose voltage difference
// runs linearly from dv1 at one cheek to dv2 at the other is
// c (dv1^2 + dv1 dv2 + dv2^2) / 6; as the capacitance across the primary
// (its voltage 1) that stores as much, c (dv1^2 + dv1 dv2 + dv2^2) / 3.
double referredPair(double c, double dv1, double dv2)
{
    return c * (dv1 * dv1 + dv1 * dv2 + dv2 * dv2) / 3.0;
}

// Where a section's layers lie: each section starts at cheek 0 and its
// layers run back and forth; the voltage spreads evenly over them.
struct Span {
    double from = 0, to = 0; // potential at the section's ends, primary volts
};

// Potential of layer j of m at cheek side (0 or 1).
double layerPotential(const Span& span, int m, int j, int side)
{
    const bool forward = j % 2 == 0;
    const int step = (side == 0) == forward ? j : j + 1;
    return span.from + (span.to - span.from) * double(step) / double(m);
}

} // namespace

std::string orderText(const std::vector<Winding>& sections)
{
    const std::string p = lang::translate("WindingBuild", "П");
    const std::string s = lang::translate("WindingBuild", "В");
    std::string text;
    for (size_t i = 0; i < sections.size(); ++i)
        text += (i ? "–" : "") + (sections[i] == Winding::Primary ? p : s);
    return text;
}

BuildBasis buildBasis(const DesignState& s, const WindingCheck& check)
{
    BuildBasis b;
    b.turns1 = s.W1;
    b.turns2 = s.W2;
    b.wire1 = check.wire1;
    b.wire2 = check.wire2;
    b.tongue = double(s.Y1) / 1000.0;
    b.stack = double(s.Y2) / 1000.0;
    b.windowHeight = double(s.H) / 1000.0;
    b.windowWidth = double(s.B) / 1000.0;
    b.bobbin = double(s.BobbinThickness) / 1000.0;
    return b;
}

namespace {

// The figures without the window's limit, which the suggestion weighs
// rather than refuses.
std::variant<BuildFigures, BuildFault> compute(
    const WindingBuild& build, const BuildBasis& basis, char sep)
{
    const std::vector<Winding>& order = build.sections;
    if (order.empty())
        return fault(lang::translate(
            "WindingBuild", "В намотке нет ни одной секции: задайте порядок, например П–В–П."));
    const auto primaries = std::count(order.begin(), order.end(), Winding::Primary);
    if (primaries == 0 || primaries == std::ssize(order))
        return fault(lang::format(lang::translate("WindingBuild",
                                      "В порядке %1 одна обмотка: нужны и первичная, и вторичная."),
            {orderText(order)}));
    for (size_t i = 1; i < order.size(); ++i)
        if (order[i] == order[i - 1])
            return fault(lang::format(
                lang::translate("WindingBuild",
                    "Порядок %1 не чередует обмотки: секции %2 и %3 одной обмотки лежат "
                    "рядом."),
                {orderText(order), std::to_string(i), std::to_string(i + 1)}));
    for (size_t i = 0; i < build.layers.size(); ++i)
        if (build.layers[i] < 0)
            return fault(
                lang::format(lang::translate("WindingBuild", "Число слоёв секции %1 отрицательно."),
                    {std::to_string(i + 1)}));
    const std::pair<const Insulation*, const char*> insulations[] = {
        {&build.layerInsulation,
            QT_TRANSLATE_NOOP(
                "WindingBuild", "Толщина изоляции между слоями должна быть больше нуля.")},
        {&build.interfaceInsulation,
            QT_TRANSLATE_NOOP(
                "WindingBuild", "Толщина изоляции между обмотками должна быть больше нуля.")},
    };
    for (const auto& [insulation, message] : insulations) {
        if (!(insulation->thickness > 0.0) || !std::isfinite(insulation->thickness))
            return fault(lang::translate("WindingBuild", message));
        if (!(insulation->permittivity >= 1.0) || !std::isfinite(insulation->permittivity))
            return fault(lang::translate(
                "WindingBuild", "Диэлектрическая проницаемость изоляции должна быть не меньше 1."));
    }
    if (!(basis.turns1 > 0.0) || !(basis.turns2 > 0.0))
        return fault(lang::translate("WindingBuild", "Нет витков: рассчитайте обмотки (w1 и w2)."));
    if (!(basis.wire1.outer > 0.0) || !(basis.wire2.outer > 0.0) || !(basis.wire1.bare > 0.0)
        || !(basis.wire2.bare > 0.0))
        return fault(lang::translate(
            "WindingBuild", "Провод обмоток не выбран: сначала проверьте обмотки."));
    if (!(basis.tongue > 0.0) || !(basis.stack > 0.0) || !(basis.windowHeight > 0.0)
        || !(basis.windowWidth > 0.0) || basis.bobbin < 0.0)
        return fault(lang::translate(
            "WindingBuild", "Сердечник не определён: введите его размеры на экране сердечника."));

    BuildFigures f;
    f.windingWidth = basis.windowHeight - 2.0 * basis.bobbin;
    f.room = basis.windowWidth - basis.bobbin;
    if (!(f.windingWidth > 0.0) || !(f.room > 0.0))
        return fault(lang::format(lang::translate("WindingBuild",
                                      "Каркас толщиной %1 мм не оставляет места для намотки."),
            {mm(basis.bobbin, sep)}));

    // Series sections share their winding's turns so that every interface
    // sees the same ampere-turns: an end section of the coil takes half an
    // inner one (the balanced interleave the n^2 of the leakage formula
    // assumes). Parallel secondary sections each carry all its turns.
    const int count = int(order.size());
    const auto weight = [&](int i) { return i == 0 || i == count - 1 ? 1.0 : 2.0; };
    double weights[2] = {0, 0};
    for (int i = 0; i < count; ++i)
        weights[order[i] == Winding::Primary ? 0 : 1] += weight(i);
    const int secondaries = count - int(primaries);

    double s = 0; // distance from the bobbin's outside to the current layer
    // Where each winding's series chain has got to, in primary volts with
    // the anode at 1 and B+ and earth at 0.
    double potential[2] = {1, 0};
    std::vector<Span> spans;
    for (int i = 0; i < count; ++i) {
        const bool primary = order[i] == Winding::Primary;
        const Wire& wire = primary ? basis.wire1 : basis.wire2;
        const double outer = wire.outer / 1000.0;
        const double total = primary ? basis.turns1 : basis.turns2;
        SectionFigures sec;
        sec.winding = order[i];
        sec.turns = primary           ? total * weight(i) / weights[0]
            : build.secondaryParallel ? total
                                      : total * weight(i) / weights[1];
        sec.turnsPerLayer = std::floor(f.windingWidth / outer + kWholeLayer);
        if (sec.turnsPerLayer < 1.0)
            return fault(
                lang::format(lang::translate("WindingBuild",
                                 "Провод %1 мм не помещается между щёчками каркаса (%2 мм)."),
                    {fixedText(wire.outer, 3, sep), mm(f.windingWidth, sep)}));
        const int needed = std::max(1, int(std::ceil(sec.turns / sec.turnsPerLayer - kWholeLayer)));
        const int chosen = size_t(i) < build.layers.size() ? build.layers[size_t(i)] : 0;
        if (chosen > 0 && chosen < needed)
            return fault(lang::format(lang::translate("WindingBuild",
                                          "Секция %1 не помещается в заданные слои: число витков "
                                          "%2, число слоёв %3, витков в "
                                          "слое не больше %4; нужно слоёв не меньше %5."),
                {std::to_string(i + 1), fixedText(sec.turns, 1, sep), std::to_string(chosen),
                    fixedText(sec.turnsPerLayer, 0, sep), std::to_string(needed)}));
        sec.layers = chosen > 0 ? chosen : needed;
        const double li = build.layerInsulation.thickness;
        sec.build = sec.layers * outer + (sec.layers - 1) * li;
        if (i > 0)
            s += build.interfaceInsulation.thickness;
        sec.meanTurn = turnLength(basis, s + sec.build / 2.0);
        s += sec.build;
        // Copper at 20 °C, as the windings are sized.
        const double area = kPi * wire.bare * wire.bare / 4.0; // mm2
        sec.resistance = kCopperResistivity * sec.turns * sec.meanTurn / area;

        // The primary runs from its anode end inside to B+ outside, the
        // secondary from earth inside: in the plain P-S build the ends at
        // signal earth face each other, the common practice for the least
        // capacitance between the windings. Both are wound the same way
        // round, so a turn drops 1/N1 primary volts along either.
        Span span;
        if (primary || !build.secondaryParallel) {
            double& at = potential[primary ? 0 : 1];
            span = {at, at - sec.turns / basis.turns1};
            at = span.to;
        } else {
            span = {0.0, -sec.turns / basis.turns1};
        }
        // Adjacent layers: a parallel-plate capacitor of the layer's area
        // (mean turn by traverse) across the layer insulation and two coats
        // of enamel (Snelling, "Soft Ferrites", ch. on winding capacitance).
        // Back and forth, neighbours differ by nothing at one cheek and two
        // layers' voltage at the other, which sums to Snelling's and
        // Massarini and Kazimierczuk's (4/3) Cl (m - 1) / m^2.
        const double cl = kEpsilon0 * build.layerInsulation.permittivity * sec.meanTurn
            * f.windingWidth / (li + 2.0 * enamel(wire));
        for (int j = 0; j + 1 < sec.layers; ++j)
            sec.selfCapacitance += referredPair(cl,
                layerPotential(span, sec.layers, j, 0) - layerPotential(span, sec.layers, j + 1, 0),
                layerPotential(span, sec.layers, j, 1)
                    - layerPotential(span, sec.layers, j + 1, 1));
        (primary ? f.selfCapacitance1 : f.selfCapacitance2) += sec.selfCapacitance;
        spans.push_back(span);
        f.sections.push_back(sec);
    }
    f.buildHeight = s;
    f.fill = f.buildHeight / f.room;
    f.interfaces = count - 1;
    f.sumInsulation = f.interfaces * build.interfaceInsulation.thickness;
    f.meanTurn = turnLength(basis, f.buildHeight / 2.0);

    // Interfaces: the outer layer of one section against the inner layer
    // of the next, across the interface insulation and both enamels. The
    // order and which ends are earthy decide the voltage across it.
    double at = 0;
    double turnsOf[2] = {0, 0};
    for (int i = 0; i < count; ++i) {
        const SectionFigures& sec = f.sections[size_t(i)];
        const bool primary = sec.winding == Winding::Primary;
        f.sumBuild += sec.build;
        (primary ? f.r1 : f.r2) += primary || !build.secondaryParallel ? sec.resistance : 0.0;
        (primary ? f.meanTurn1 : f.meanTurn2) += sec.turns * sec.meanTurn;
        turnsOf[primary ? 0 : 1] += sec.turns;
        at += sec.build;
        if (i + 1 == count)
            break;
        const SectionFigures& next = f.sections[size_t(i) + 1];
        const Wire& w1 = primary ? basis.wire1 : basis.wire2;
        const Wire& w2 = primary ? basis.wire2 : basis.wire1;
        const double c = kEpsilon0 * build.interfaceInsulation.permittivity
            * turnLength(basis, at + build.interfaceInsulation.thickness / 2.0) * f.windingWidth
            / (build.interfaceInsulation.thickness + enamel(w1) + enamel(w2));
        const Span& a = spans[size_t(i)];
        const Span& b = spans[size_t(i) + 1];
        const int last = sec.layers - 1;
        f.interfaceCapacitance.push_back(referredPair(c,
            layerPotential(a, sec.layers, last, 0) - layerPotential(b, next.layers, 0, 0),
            layerPotential(a, sec.layers, last, 1) - layerPotential(b, next.layers, 0, 1)));
        at += build.interfaceInsulation.thickness;
    }
    if (build.secondaryParallel) {
        double conductance = 0;
        for (const SectionFigures& sec : f.sections)
            if (sec.winding == Winding::Secondary)
                conductance += 1.0 / sec.resistance;
        f.r2 = 1.0 / conductance;
    }
    f.meanTurn1 /= turnsOf[0];
    f.meanTurn2 /= turnsOf[1];
    f.capacitance = f.selfCapacitance1 + f.selfCapacitance2;
    for (double c : f.interfaceCapacitance)
        f.capacitance += c;

    // Leakage: the energy of the field across the window, the magnetising
    // force stepping through each section and standing across each gap
    // (Lee, "Electronic Transformers and Circuits", ch. "Calculation of
    // Inductance and Capacitance"). With the whole coil's mean turn and a
    // balanced interleave this is Lee's eq. 33 (Fortescue):
    //   Ls = mu0 N^2 MLT (sum c + sum a / 3) / (n^2 b).
    double energy = 0; // integral of (ampere-turns per primary ampere-turn)^2 over the build
    double mmf = 0;
    for (int i = 0; i < count; ++i) {
        const SectionFigures& sec = f.sections[size_t(i)];
        const bool primary = sec.winding == Winding::Primary;
        // A parallel secondary section takes its share of the current.
        const double share = primary
            ? sec.turns / basis.turns1
            : -(build.secondaryParallel ? 1.0 / secondaries : sec.turns / basis.turns2);
        const double start = mmf;
        mmf += share;
        energy += sec.build * (start * start + start * mmf + mmf * mmf) / 3.0;
        if (i + 1 < count)
            energy += build.interfaceInsulation.thickness * mmf * mmf;
    }
    f.leakage = kMu0 * basis.turns1 * basis.turns1 * f.meanTurn * energy / f.windingWidth;
    return f;
}

} // namespace

std::variant<BuildFigures, BuildFault> buildFigures(
    const WindingBuild& build, const BuildBasis& basis, char separator)
{
    auto result = compute(build, basis, separator);
    if (const auto* f = std::get_if<BuildFigures>(&result); f && !f->fits())
        return fault(lang::format(
            lang::translate("WindingBuild",
                "Намотка не помещается в окно: её высота %1 мм, а места у каркаса %2 мм."),
            {mm(f->buildHeight, separator), mm(f->room, separator)}));
    return result;
}

std::optional<BuildFault> sourceFault(const StageSource& stage)
{
    if (!(stage.ri > 0.0) || !std::isfinite(stage.ri))
        return fault(lang::translate(
            "WindingBuild", "Нет внутреннего сопротивления лампы Ri: рассчитайте его."));
    if (!(stage.load > 0.0) || !std::isfinite(stage.load))
        return fault(lang::translate("WindingBuild",
            "Нет сопротивления нагрузки Rн: задайте его на экране трансформатора."));
    if (!(stage.primaryInductance > 0.0) || !std::isfinite(stage.primaryInductance))
        return fault(lang::translate(
            "WindingBuild", "Нет индуктивности первичной обмотки: проверьте обмотки."));
    return std::nullopt;
}

Response response(const BuildFigures& f, const BuildBasis& basis, const StageSource& stage)
{
    // Referred to the primary at 1:1 (Lee, ch. "Audio Transformers",
    // "Low-Frequency Response" and "High-Frequency Response", Fig. 107):
    // the source R1, the primary inductance across, the leakage in series,
    // the capacitance across the load R2.
    Response r;
    r.ratio = basis.turns1 / basis.turns2;
    r.source = stage.ri + f.r1;
    r.load = r.ratio * r.ratio * (stage.load + f.r2);
    r.primaryInductance = stage.primaryInductance;
    r.leakage = f.leakage;
    r.capacitance = f.capacitance;
    const double r1 = r.source, r2 = r.load, l = r.leakage, c = r.capacitance;

    // Low end: the primary inductance against R1 and R2 in parallel.
    r.lowHz = (r1 * r2 / (r1 + r2)) / (2.0 * kPi * r.primaryInductance);

    // High end: |V2/Vg| = R2 / sqrt((R1 + R2 - w^2 L C R2)^2 + w^2 (L + C R1 R2)^2);
    // it is down 3 dB from R2 / (R1 + R2) where, with x = w^2,
    //   (L C R2)^2 x^2 + ((L + C R1 R2)^2 - 2 (R1 + R2) L C R2) x - (R1 + R2)^2 = 0,
    // whose one positive root is the point.
    const double sum = r1 + r2;
    const double qa = (l * c * r2) * (l * c * r2);
    const double qb = (l + c * r1 * r2) * (l + c * r1 * r2) - 2.0 * sum * l * c * r2;
    const double x = (-qb + std::sqrt(qb * qb + 4.0 * qa * sum * sum)) / (2.0 * qa);
    r.highHz = std::sqrt(x) / (2.0 * kPi);
    r.resonanceHz = 1.0 / (2.0 * kPi * std::sqrt(l * c));
    // The denominator L C R2 s^2 + (L + C R1 R2) s + R1 + R2 as
    // s^2 + (w0 / Q) s + w0^2; unloaded it is Lee's 1 / (w0 C R1).
    const double w0 = std::sqrt(sum / (l * c * r2));
    r.q = w0 * l * c * r2 / (l + c * r1 * r2);

    r.outputImpedance = r1 / (r.ratio * r.ratio) + f.r2;
    r.dampingFactor = stage.load / r.outputImpedance;
    return r;
}

double Response::db(double hz) const
{
    using C = std::complex<double>;
    const double w = 2.0 * kPi * hz;
    const C jw(0.0, w);
    const C out = 1.0 / (1.0 / load + jw * capacitance); // the load with the capacitance
    const C branch = jw * leakage + out;
    const C shunt = 1.0 / (1.0 / (jw * primaryInductance) + 1.0 / branch);
    const C gain = shunt / (source + shunt) * out / branch;
    return 20.0 * std::log10(std::abs(gain) * (source + load) / load);
}

std::optional<Suggestion> suggestInterleaving(
    const WindingBuild& build, const BuildBasis& basis, const StageSource& stage, double targetHz)
{
    for (int count = 2; count <= kMostSections; ++count) {
        std::optional<Suggestion> best;
        for (Winding first : {Winding::Primary, Winding::Secondary}) {
            WindingBuild candidate = build;
            candidate.layers.clear();
            candidate.sections.clear();
            for (int i = 0; i < count; ++i)
                candidate.sections.push_back((i % 2 == 0) == (first == Winding::Primary)
                        ? Winding::Primary
                        : Winding::Secondary);
            const auto result = compute(candidate, basis, '.');
            const auto* f = std::get_if<BuildFigures>(&result);
            if (!f)
                continue;
            const double high = response(*f, basis, stage).highHz;
            if (high < targetHz)
                continue;
            const bool better
                = !best || (f->fits() != best->figures.fits() ? f->fits() : high > best->highHz);
            if (better)
                best = Suggestion {candidate, *f, high};
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

std::variant<DesignResponse, BuildFault> designResponse(const DesignState& state,
    const WindingBuild& build, const std::vector<Wire>& wires, const SteelSettings& steel,
    double load, char separator)
{
    const auto check = checkWindings(state, wires, steel, separator);
    if (const auto* refusal = std::get_if<CheckRefusal>(&check))
        return BuildFault {refusal->message};
    DesignResponse d;
    // The primary's inductance under the standing current, as the check
    // finds it with the winding screen's gap.
    d.basis = buildBasis(state, std::get<WindingCheck>(check));
    d.stage = {state.Ri, load, std::get<WindingCheck>(check).inductance};
    auto figures = buildFigures(build, d.basis, separator);
    if (const auto* f = std::get_if<BuildFault>(&figures))
        return *f;
    if (auto f = sourceFault(d.stage))
        return *f;
    d.figures = std::get<BuildFigures>(std::move(figures));
    d.response = response(d.figures, d.basis, d.stage);
    return d;
}
