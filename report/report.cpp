// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report.h"

#include "assets/live_pictures.h"
#include "core/numbers.h"
#include "core/translate.h"
#include "files/design_file.h"
#include "files/write_whole.h"
#include "framework/shell.h"
#include "parts/parts_library.h"
#include "transformer/calc/response_lines.h"
#include "transformer/calc/winding_sheet.h"
#include "tubes/tube_file.h"
#include "tubes/tube_library.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

namespace {

using S = DesignState;

constexpr const char* kRed = "#d00000";
// The load-line picture is drawn at this multiple of its natural size, so
// that print keeps its thin lines sharp.
constexpr int kPictureScale = 2;

// The screens that keep texts, in the order a design is made, with the
// heading their group has in the report.
struct Section {
    ScreenId id;
    const char* heading;
};
constexpr Section kSections[] {
    {ScreenId::Form2,
        QT_TRANSLATE_NOOP("Report", "Выходной каскад на пентоде: нагрузочная прямая")},
    {ScreenId::Form10,
        QT_TRANSLATE_NOOP("Report", "Выходной каскад на триоде: нагрузочная прямая")},
    {ScreenId::Form3, QT_TRANSLATE_NOOP("Report", "Экранная сетка")},
    {ScreenId::Form4, QT_TRANSLATE_NOOP("Report", "Внутреннее сопротивление пентода")},
    {ScreenId::Form11, QT_TRANSLATE_NOOP("Report", "Внутреннее сопротивление триода, смещение")},
    {ScreenId::Form5, QT_TRANSLATE_NOOP("Report", "Выходной трансформатор")},
    {ScreenId::Form7, QT_TRANSLATE_NOOP("Report", "Сердечник: броневой")},
    {ScreenId::Form8, QT_TRANSLATE_NOOP("Report", "Сердечник: стержневой")},
    {ScreenId::Form9, QT_TRANSLATE_NOOP("Report", "Обмотки")},
};

QString headingOf(ScreenId id)
{
    for (const Section& s : kSections)
        if (s.id == id)
            return QCoreApplication::translate("Report", s.heading);
    return {};
}

const SavedText* findText(const SavedScreen* screen, Quantity q)
{
    if (!screen)
        return nullptr;
    for (const auto* list : {&screen->fields, &screen->results})
        for (const SavedText& t : *list)
            if (t.quantity == q)
                return &t;
    return nullptr;
}

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}
QString esc(const std::string& text)
{
    return esc(QString::fromStdString(text));
}

// The caption the screen shows beside the control, with the quantity's
// unit where the caption carries none.
QString captionFor(ScreenId id, Quantity q)
{
    const ScreenDeclaration* d = keptDeclaration(id);
    const ControlDeclaration* c = d ? d->findBound(q) : nullptr;
    QString caption = c ? QString::fromStdString(d->captionOf(*c)) : QString();
    if (caption.isEmpty())
        caption = QString::fromStdString(quantityDescription(q));
    const QString unit = QString::fromStdString(quantityUnit(q));
    if (!unit.isEmpty() && !caption.contains(QLatin1Char('('))
        && !caption.contains(QLatin1Char('%')))
        caption += QStringLiteral(" (%1)").arg(unit);
    return caption;
}

// One value as the screen shows it: red with the word where it is red
// there, a dash where the screen is empty.
QString valueCells(const SavedText* t)
{
    if (!t || t->text.empty())
        return QStringLiteral("<td width=\"22%\" class=\"value\"><span class=\"none\">—</span>"
                              "</td><td width=\"28%\"></td>");
    if (t->warning)
        return QStringLiteral("<td width=\"22%\" class=\"value\"><b style=\"color:%1\">%2</b>"
                              "</td><td width=\"28%\" style=\"color:%1\">%3</td>")
            .arg(QLatin1String(kRed), esc(t->text),
                QCoreApplication::translate("Report", "выше допустимого"));
    return QStringLiteral("<td width=\"22%\" class=\"value\">%1</td><td width=\"28%\"></td>")
        .arg(esc(t->text));
}

QString row(const QString& caption, const SavedText* t)
{
    return QStringLiteral("<tr><td width=\"50%\">%1</td>%2</tr>").arg(esc(caption), valueCells(t));
}

QString screenTable(const SavedScreen& screen)
{
    QString html = QStringLiteral("<table class=\"values\" width=\"100%\" cellspacing=\"0\" "
                                  "cellpadding=\"2\">");
    const auto part = [&](const std::vector<SavedText>& texts, const QString& title) {
        if (texts.empty())
            return;
        html += QStringLiteral("<tr><th colspan=\"3\">%1</th></tr>").arg(title);
        for (const SavedText& t : texts)
            html += row(captionFor(screen.id, t.quantity), &t);
    };
    part(screen.fields, QCoreApplication::translate("Report", "Исходные данные"));
    part(screen.results, QCoreApplication::translate("Report", "Результаты"));
    return html + QStringLiteral("</table>");
}

QString shownNumber(double value, int decimals)
{
    return QString::fromStdString(fixedText(value, decimals, systemDecimalSeparator()));
}

// The design's tube for the whole report: a user's tube is the design's
// own copy, whoever opens it; a library tube is looked up by its id.
class ReportTube {
public:
    explicit ReportTube(const std::optional<SavedTube>& saved)
    {
        if (!saved)
            return;
        try {
            if (saved->model)
                own_ = tubeFileFromJson(*saved->model, saved->id).tube;
            else
                library_ = tubeLibrary().find(saved->id);
        } catch (const TubeDataError&) {
        }
    }
    const Tube* get() const { return own_ ? &*own_ : library_; }
    bool own() const { return own_.has_value(); }

private:
    std::optional<Tube> own_;
    const Tube* library_ = nullptr;
};

QString tubeSection(const SavedTube& saved, const ReportTube& chosen)
{
    QString html
        = QStringLiteral("<h2>%1</h2>").arg(QCoreApplication::translate("Report", "Лампа"));
    const Tube* tube = chosen.get();
    if (!tube)
        return html
            + QStringLiteral("<p>%1</p>")
                  .arg(QCoreApplication::translate("Report",
                      "Лампа «%1» выбрана, но её нет в библиотеке этой версии "
                      "программы: её характеристики не показаны.")
                           .arg(esc(saved.id)));
    QStringList names;
    for (const std::string& n : tube->names)
        names << QString::fromStdString(n);
    const TubeCurves curves {tube, usableConnection(*tube, saved.connection), saved.ug2};
    const bool pentode = curves.pentodeConnected();
    const QString connection = pentode ? QCoreApplication::translate("Report", "пентодное")
        : tube->hasScreen()
        ? QCoreApplication::translate("Report", "триодное (экранная сетка с анодом)")
        : QCoreApplication::translate("Report", "триод");
    html += QStringLiteral("<table class=\"values\" width=\"100%\" cellspacing=\"0\" "
                           "cellpadding=\"2\">");
    const auto line = [&](const QString& caption, const QString& value, bool over = false) {
        const SavedText t {Quantity {}, value.toStdString(), over};
        html += row(caption, &t);
    };
    line(QCoreApplication::translate("Report", "Лампа"),
        names.join(QStringLiteral(" / "))
            + (chosen.own() ? QCoreApplication::translate("Report", " (своя модель)") : QString()));
    line(QCoreApplication::translate("Report", "Включение"), connection);
    if (pentode)
        line(QCoreApplication::translate("Report", "Uэ (V)"), shownNumber(saved.ug2, 1));
    const OperatingPoint& p = saved.point;
    line(QStringLiteral("Ua0 (V)"), shownNumber(p.ua0, 1));
    line(QStringLiteral("Uc0 (V)"), shownNumber(p.ug0, 2));
    line(QStringLiteral("Ra (Ohm)"), shownNumber(p.ra, 0));
    // The point's current and dissipation as the tube window shows them.
    if (std::isfinite(p.ua0) && std::isfinite(p.ug0) && p.ua0 > 0.0) {
        const Quiescent q = quiescentAt(curves, p);
        line(QCoreApplication::translate("Report", "Ia0 в точке покоя (mA)"), shownNumber(q.ia, 1));
        if (pentode)
            line(QCoreApplication::translate("Report", "Iэ0 в точке покоя (mA)"),
                q.ig2 ? shownNumber(*q.ig2, 1) : QString::fromStdString(noDataText()));
        line(QCoreApplication::translate("Report", "Pa в точке покоя (W)"), shownNumber(q.pa, 2),
            beyondLimit(q.pa, curves.dissipationLimit()));
    }
    line(QCoreApplication::translate("Report", "Допустимая мощность Pa (W)"),
        shownNumber(curves.dissipationLimit(), 1));
    return html + QStringLiteral("</table>");
}

constexpr Member kLoadLineFields[] {
    &S::IaMax, &S::I1, &S::Ia0, &S::I2, &S::IaMin, &S::UaMin, &S::Ua0, &S::UaMax};

// The load-line screen's picture: the chosen tube's curves with the line
// its fields make, as the screen draws it, or the line alone without a
// tube of that road.
std::optional<QImage> loadLinePicture(
    const DesignFile& design, const ReportTube& chosen, const SavedScreen& screen)
{
    const PictureId id
        = screen.id == ScreenId::Form2 ? PictureId::PentodeLoadLine : PictureId::TriodeLoadLine;
    std::array<double, 8> typed {};
    for (size_t k = 0; k < typed.size(); ++k) {
        const SavedText* t = findText(&screen, kLoadLineFields[k]);
        typed[k] = t ? parseTyped(t->text) : std::nan("");
    }
    QImage image(540 * kPictureScale, 432 * kPictureScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kPictureScale, kPictureScale);

    if (const Tube* tube = chosen.get()) {
        const TubeCurves curves {tube, design.tube->connection, design.tube->ug2};
        if (curves.pentodeConnected() == (id == PictureId::PentodeLoadLine)) {
            paintLivePicture(id, painter, LiveInput {curves, design.tube->point, typed, {}});
            return image;
        }
    }
    const SavedText* pa = findText(&screen, &S::PaMax);
    const double paMax = pa ? parseTyped(pa->text) : std::nan("");
    if (!paintTypedLoadLine(painter, typed, paMax > 0.0 ? paMax : std::nan("")))
        return std::nullopt;
    return image;
}

// The transformer check of a design with the design's settings, or why
// there is none.
struct DesignCheck {
    std::variant<WindingCheck, CheckRefusal> result = CheckRefusal {};
    SteelSettings steel;
    std::string saturation;
};

DesignCheck designCheck(const DesignFile& design, char sep)
{
    DesignCheck d;
    try {
        const SteelTexts texts = design.check
            ? SteelTexts {design.check->steel, design.check->saturation}
            : defaultSteelTexts(sep);
        d.saturation = texts.saturation;
        d.steel = steelSettings(texts.grade, texts.saturation);
        d.result = checkWindings(design.state, wireTable().wires, d.steel, sep);
    } catch (const PartsDataError& error) {
        d.result = CheckRefusal {error.what()};
    }
    return d;
}

// For the winder: whole turns, the layers they take in the design's build
// (the primary under the secondary when it has none), and the gap the
// check recommends.
QString benchTurns(const DesignFile& design)
{
    const char sep = systemDecimalSeparator();
    const DesignCheck d = designCheck(design, sep);
    const auto* check = std::get_if<WindingCheck>(&d.result);
    if (!check)
        return {};
    const auto n = [sep](double v, int decimals) {
        return QString::fromStdString(fixedText(v, decimals, sep));
    };
    QString html;
    if (check->bestGap) {
        const GapFigures at = figuresAtGap(design.state, *check, d.steel, *check->bestGap);
        html += QStringLiteral("<p id=\"recommendedGap\">%1</p>")
                    .arg(esc(QCoreApplication::translate("Report",
                        "Рекомендуемый зазор (проверка трансформатора): %1 мм, прокладка "
                        "%2 мм; L1 с ним %3 Гн, B сумма %4 Гс.")
                                 .arg(n(*check->bestGap, 3), n(*check->bestGap / 2.0, 3),
                                     n(at.inductance, 1), n(at.bSum, 0))));
    } else {
        html += QStringLiteral("<p>%1</p>")
                    .arg(esc(QCoreApplication::translate("Report",
                        "Зазора без насыщения нет: одна переменная индукция выше "
                        "насыщения.")));
    }
    const WholeTurns turns = wholeTurns(design.state.W1, design.state.W2);
    if (turns.w1 <= 0)
        return html;
    html += QStringLiteral("<h2>%1</h2><table class=\"values\" width=\"100%\" "
                           "cellspacing=\"0\" cellpadding=\"3\">")
                .arg(esc(QCoreApplication::translate("Report", "Намотка целыми витками")));
    const auto line = [&](const QString& caption, const QString& value) {
        const SavedText t {Quantity {}, value.toStdString(), false};
        html += row(caption, &t);
    };
    line(QCoreApplication::translate("Report", "w1, витков"), QString::number(turns.w1));
    line(QCoreApplication::translate("Report", "w2, витков"), QString::number(turns.w2));
    line(QCoreApplication::translate("Report", "w2 / w1 с ними (на экране обмоток)"),
        QStringLiteral("%1 (%2)").arg(n(turns.ratio, 5), n(turns.designRatio, 5)));
    const WindingBuild build = design.build ? design.build->build : plainBuild();
    const auto figures = wholeTurnBuild(design.state, *check, build, turns, sep);
    if (const auto* fault = std::get_if<BuildFault>(&figures)) {
        line(QCoreApplication::translate("Report", "Слои"), QString::fromStdString(fault->message));
    } else {
        int k = 0;
        for (const SectionFigures& s : std::get<BuildFigures>(figures).sections)
            line(QCoreApplication::translate("Report", "Секция %1, %2: витков, в слое, слоёв")
                     .arg(++k)
                     .arg(s.winding == Winding::Primary
                             ? QCoreApplication::translate("Report", "первичная")
                             : QCoreApplication::translate("Report", "вторичная")),
                QStringLiteral("%1 / %2 / %3")
                    .arg(n(s.turns, 0), n(s.turnsPerLayer, 0))
                    .arg(s.layers));
    }
    html += QStringLiteral("</table><p class=\"meta\">%1</p>")
                .arg(esc(QCoreApplication::translate("Report",
                    "w2 округлено до целого витка, w1 — до целого, ближайшего к w2, "
                    "делённому на расчётное отношение: отношение сохранено с точностью до "
                    "половины витка первичной обмотки. Витков в слое — по высоте окна "
                    "между щёчками каркаса и наружному диаметру провода.")));
    return html;
}

// The winding sheet: what the bench needs, as the screens show it.
QString windingSheet(const DesignFile& design)
{
    const SavedScreen* windings = design.screen(ScreenId::Form9);
    if (!windings)
        return {};
    QString html = QStringLiteral("<h1 style=\"page-break-before:always\">%1</h1>")
                       .arg(QCoreApplication::translate("Report", "Карта намотки"));
    const auto table = [&](const QString& title, const auto& rows) {
        html += QStringLiteral("<h2>%1</h2><table class=\"values\" width=\"100%\" "
                               "cellspacing=\"0\" cellpadding=\"3\">")
                    .arg(esc(title));
        for (const auto& [screen, q] : rows)
            if (const SavedText* t = findText(screen, q))
                html += row(captionFor(screen->id, q), t);
        html += QStringLiteral("</table>");
    };
    using Row = std::pair<const SavedScreen*, Quantity>;

    for (ScreenId core : {ScreenId::Form7, ScreenId::Form8}) {
        const SavedScreen* c = design.screen(core);
        if (!c)
            continue;
        table(headingOf(core),
            std::vector<Row> {{c, &S::Y1}, {c, &S::Y2}, {c, &S::Y3}, {c, &S::H}, {c, &S::B},
                {c, &S::BobbinThickness}, {c, &S::Sc}, {c, &S::So}});
    }
    const SavedScreen* w = windings;
    table(QCoreApplication::translate("Report", "Первичная обмотка"),
        std::vector<Row> {{w, &S::W1}, {w, &S::D1}});
    table(QCoreApplication::translate("Report", "Вторичная обмотка"),
        std::vector<Row> {{w, &S::W2}, {w, &S::D2}});
    table(QCoreApplication::translate("Report", "Сборка"),
        std::vector<Row> {{w, &S::Gap}, {w, &S::BmCheck}});
    html += benchTurns(design);
    if (const SavedScreen* t = design.screen(ScreenId::Form5))
        table(QCoreApplication::translate("Report", "Проверка готового трансформатора"),
            std::vector<Row> {
                {t, &S::TurnsRatio}, {t, &S::WindingR1}, {t, &S::WindingR2}, {t, &S::L}});
    return html;
}

// A table of figures with their units, each one red with its reason
// beside it when it is marked.
QString lineTable(const std::vector<CheckLine>& lines, const QString& markedReason)
{
    QString html = QStringLiteral("<table class=\"values\" width=\"100%\" cellspacing=\"0\" "
                                  "cellpadding=\"2\">");
    for (const CheckLine& line : lines) {
        const QString value = esc(
            QString::fromStdString(line.unit.empty() ? line.value : line.value + " " + line.unit));
        html += QStringLiteral("<tr><td width=\"50%\">%1</td>")
                    .arg(esc(QString::fromStdString(line.caption)));
        if (line.warning)
            html += QStringLiteral("<td width=\"22%\" class=\"value\"><b style=\"color:%1\">%2"
                                   "</b></td><td width=\"28%\" style=\"color:%1\">%3</td></tr>")
                        .arg(QLatin1String(kRed), value, markedReason);
        else
            html += QStringLiteral(
                "<td width=\"22%\" class=\"value\">%1</td><td width=\"28%\"></td></tr>")
                        .arg(value);
    }
    return html + QStringLiteral("</table>");
}

// The transformer check as its window computes it, with the design's
// settings: for the bench, what the standard wire gives and whether the
// core saturates.
QString checkSection(const DesignFile& design)
{
    if (!design.screen(ScreenId::Form9))
        return {};
    const char sep = systemDecimalSeparator();
    QString html = QStringLiteral("<h2>%1</h2>")
                       .arg(QCoreApplication::translate("Report", "Проверка трансформатора"));
    const DesignCheck d = designCheck(design, sep);
    const std::variant<WindingCheck, CheckRefusal>& result = d.result;
    const std::string& steelName = d.steel.grade.name;
    const std::string& saturation = d.saturation;
    if (const auto* refusal = std::get_if<CheckRefusal>(&result))
        return html
            + QStringLiteral("<p>%1</p>")
                  .arg(QCoreApplication::translate("Report", "Проверка невозможна. %1")
                           .arg(esc(QString::fromStdString(refusal->message))));
    html += QStringLiteral("<p class=\"meta\">%1</p>")
                .arg(QCoreApplication::translate("Report", "Сталь %1, насыщение %2 Гс.")
                         .arg(esc(steelName), esc(saturation)));
    return html
        + lineTable(checkLines(std::get<WindingCheck>(result), sep),
            QCoreApplication::translate("Report", "за пределом допустимого"));
}

// The winding build and what follows from it, when the design has one.
QString responseSection(const DesignFile& design)
{
    if (!design.build)
        return {};
    const char sep = systemDecimalSeparator();
    QString html
        = QStringLiteral("<h2>%1</h2>")
              .arg(QCoreApplication::translate("Report", "Намотка и частотная характеристика"));
    const auto result = designFileResponse(design, sep);
    if (const auto* fault = std::get_if<BuildFault>(&result))
        return html
            + QStringLiteral("<p>%1</p>")
                  .arg(QCoreApplication::translate("Report", "Расчёт невозможен. %1")
                           .arg(esc(QString::fromStdString(fault->message))));
    const DesignResponse& d = std::get<DesignResponse>(result);
    ResponseTargets targets;
    targets.highHz = design.build->highTarget;
    targets.lowHz = design.build->lowTarget.value_or(design.state.Fn);
    targets.dampingFactor = design.build->dampingTarget.value_or(kDefaultDampingTarget);
    html += QStringLiteral("<p class=\"meta\">%1</p>")
                .arg(esc(QString::fromStdString(buildText(design.build->build, d, sep))));
    html += lineTable(
        responseLines(d, targets, sep), QCoreApplication::translate("Report", "не достигает цели"));
    html += QStringLiteral("<p class=\"meta\">%1</p>")
                .arg(esc(QString::fromStdString(resistanceNote())));
    return html;
}

const char* kStyle = R"(
body { font-family: 'Liberation Sans'; font-size: 9.5pt; }
h1 { font-size: 16pt; margin-bottom: 4px; }
h2 { font-size: 12pt; margin-top: 14px; margin-bottom: 4px; }
p.meta { color: #404040; margin: 0; }
table.values { border-collapse: collapse; border: 1px solid #a0a0a0; }
table.values td { border: 1px solid #c8c8c8; }
table.values th { text-align: left; background-color: #ececec; border: 1px solid #c8c8c8; }
td.value { font-weight: bold; }
span.none { color: #909090; font-weight: normal; }
)";

} // namespace

std::variant<DesignResponse, BuildFault> designFileResponse(
    const DesignFile& design, char separator)
{
    if (!design.build)
        return BuildFault {lang::translate("Report", "В расчёте нет намотки трансформатора.")};
    // The loudspeaker's resistance as the transformer screen reads its field.
    double load = 0;
    if (const SavedScreen* s = design.screen(ScreenId::Form5))
        for (const SavedText& t : s->fields)
            if (t.quantity == Quantity(Extra::Rn))
                load = parseNumber(t.text);
    try {
        const SteelTexts texts = design.check
            ? SteelTexts {design.check->steel, design.check->saturation}
            : defaultSteelTexts(separator);
        return designResponse(design.state, design.build->build, wireTable().wires,
            steelSettings(texts.grade, texts.saturation), load, separator);
    } catch (const PartsDataError& e) {
        return BuildFault {e.what()};
    }
}

std::unique_ptr<QTextDocument> reportDocument(
    const DesignFile& design, const QString& designName, const QDateTime& made)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultStyleSheet(QString::fromUtf8(kStyle));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(9.5);
    doc->setDefaultFont(font);
    const QString name
        = designName.isEmpty() ? QCoreApplication::translate("Report", "без названия") : designName;
    doc->setMetaInformation(QTextDocument::DocumentTitle,
        QCoreApplication::translate("Report", "Однотакт: %1").arg(name));

    // The date's month is a word: the report's language names it.
    const QLocale language = lang::english() ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                             : QLocale(QLocale::Russian, QLocale::Russia);
    QString html = QStringLiteral("<html><body><h1>%1</h1>")
                       .arg(QCoreApplication::translate("Report", "Однотакт: отчёт о расчёте"));
    html += QStringLiteral("<p class=\"meta\">%1</p>")
                .arg(QCoreApplication::translate("Report", "Файл: %1").arg(esc(name)));
    html += QStringLiteral("<p class=\"meta\">%1</p>")
                .arg(QCoreApplication::translate("Report", "Составлен: %1")
                         .arg(esc(language.toString(made, QStringLiteral("d MMMM yyyy, HH:mm")))));
    const ReportTube tube(design.tube);
    if (design.tube)
        html += tubeSection(*design.tube, tube);

    int pictures = 0;
    for (const Section& section : kSections) {
        const SavedScreen* screen = design.screen(section.id);
        if (!screen || (screen->fields.empty() && screen->results.empty()))
            continue;
        html += QStringLiteral("<h2>%1</h2>")
                    .arg(QCoreApplication::translate("Report", section.heading));
        if (section.id == ScreenId::Form2 || section.id == ScreenId::Form10) {
            if (const std::optional<QImage> picture = loadLinePicture(design, tube, *screen)) {
                const QString url = QStringLiteral("report:loadline%1").arg(++pictures);
                doc->addResource(QTextDocument::ImageResource, QUrl(url), *picture);
                html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" "
                                       "height=\"%3\"></p>")
                            .arg(url)
                            .arg(picture->width() / kPictureScale)
                            .arg(picture->height() / kPictureScale);
            } else {
                html += QStringLiteral("<p>%1</p>")
                            .arg(QCoreApplication::translate("Report",
                                "Нагрузочная прямая не показана: значения на экране "
                                "её не задают."));
            }
        }
        html += screenTable(*screen);
    }
    html += windingSheet(design);
    html += checkSection(design);
    html += responseSection(design);
    html += QStringLiteral("</body></html>");
    doc->setHtml(html);
    return doc;
}

QByteArray reportPdf(const DesignFile& design, const QString& designName, const QDateTime& made)
{
    const std::unique_ptr<QTextDocument> doc = reportDocument(design, designName, made);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(doc->metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QCoreApplication::translate("Report", "Однотакт"));
        doc->print(&writer);
    }
    return bytes;
}

void writeReportPdf(const DesignFile& design, const QString& designName, const QString& pdfPath)
{
    const QByteArray bytes = reportPdf(design, designName, QDateTime::currentDateTime());
    if (const QString failure
        = writeFileWhole(pdfPath, bytes, QFileInfo(pdfPath).absoluteFilePath());
        !failure.isEmpty())
        throw ReportError(QCoreApplication::translate("Report", "Отчёт не записан. %1")
                              .arg(failure)
                              .toStdString());
}
