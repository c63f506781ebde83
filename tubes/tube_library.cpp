// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/tube_library.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/translate.h"

#include <algorithm>
#include <cmath>

namespace {

[[noreturn]] void fail(const std::string& id, const std::string& what)
{
    throw TubeDataError(lang::format(lang::translate("TubeLibrary", "лампа «%1»: %2"), {id, what}));
}

double number(const QJsonObject& o, const char* key, const std::string& id, bool required = true)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && !required)
        return 0.0;
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        fail(id, lang::format(lang::translate("TubeLibrary", "нет числа «%1»"), {key}));
    return v.toDouble();
}

std::string text(const QJsonObject& o, const char* key, const std::string& id)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString() || v.toString().isEmpty())
        fail(id, lang::format(lang::translate("TubeLibrary", "нет текста «%1»"), {key}));
    return v.toString().toStdString();
}

// A note for the user: "source" in Russian, "source_en" in English where the
// file has one (older files and the user's own tubes may not).
Note note(const QJsonObject& o, const std::string& id)
{
    return {text(o, "source", id), o.value(QLatin1String("source_en")).toString().toStdString()};
}

Connection connectionOf(const QJsonObject& o, const std::string& id)
{
    const std::string c = text(o, "connection", id);
    if (c == "pentode")
        return Connection::Pentode;
    if (c == "triode")
        return Connection::Triode;
    fail(id, lang::format(lang::translate("TubeLibrary", "неизвестное включение «%1»"), {c}));
}

// Koren's five, and the richer form's two where the file has them.
TriodeParameters triodeOf(const QJsonObject& model, const std::string& id)
{
    return {number(model, "mu", id), number(model, "ex", id), number(model, "kg1", id),
        number(model, "kp", id), number(model, "kvb", id), number(model, "vct", id, false),
        number(model, "kvb1", id, false)};
}

} // namespace

Tube parseTube(std::string_view json, const std::string& id)
{
    QJsonParseError error {};
    const QJsonDocument doc
        = QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size())), &error);
    if (doc.isNull())
        fail(id,
            lang::format(lang::translate("TubeLibrary", "не JSON: %1"),
                {error.errorString().toStdString()}));
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("format")).toString() != QLatin1String("odnotakt-tube")
        || number(root, "version", id) != 1.0)
        fail(id, lang::translate("TubeLibrary", "не файл лампы версии 1"));

    Tube t;
    t.id = id;
    for (const QJsonValue& n : root.value(QLatin1String("names")).toArray())
        t.names.push_back(n.toString().toStdString());
    if (t.names.empty())
        fail(id, lang::translate("TubeLibrary", "нет имён"));
    const std::string kind = text(root, "kind", id);
    if (kind == "triode")
        t.kind = TubeKind::Triode;
    else if (kind == "pentode")
        t.kind = TubeKind::Pentode;
    else if (kind == "beam-tetrode")
        t.kind = TubeKind::BeamTetrode;
    else
        fail(id, lang::format(lang::translate("TubeLibrary", "неизвестный вид «%1»"), {kind}));
    // A double triode has two sections; a file may say so or not.
    const double sections = number(root, "sections", id, false);
    if (sections != 0 && sections != 1 && sections != 2)
        fail(id, lang::translate("TubeLibrary", "число систем не 1 и не 2"));
    t.sections = sections == 0 ? 1 : int(sections);

    const QJsonObject model = root.value(QLatin1String("model")).toObject();
    const std::string type = text(model, "type", id);
    t.modelSource = note(model, id);
    if (type == "koren-triode" && t.kind == TubeKind::Triode) {
        t.triode = triodeOf(model, id);
    } else if (type == "reefman-pentode" && t.kind != TubeKind::Triode) {
        t.pentode = ReefmanPentode {number(model, "mu", id), number(model, "ex", id),
            number(model, "kg1", id), number(model, "kg2", id), number(model, "kp", id),
            number(model, "kvb", id), number(model, "a", id), number(model, "alphaS", id),
            number(model, "beta", id)};
    } else {
        fail(id,
            lang::format(
                lang::translate("TubeLibrary", "модель «%1» не подходит к виду лампы"), {type}));
    }

    if (root.contains(QLatin1String("triodeModel"))) {
        const QJsonObject triode = root.value(QLatin1String("triodeModel")).toObject();
        if (t.kind == TubeKind::Triode || text(triode, "type", id) != "koren-triode")
            fail(id, lang::translate("TubeLibrary", "модель триодного включения не подходит"));
        t.triodeConnection = triodeOf(triode, id);
        t.triodeConnectionSource = note(triode, id);
    }
    if (root.contains(QLatin1String("spread"))) {
        const QJsonObject o = root.value(QLatin1String("spread")).toObject();
        TubeSpread spread;
        spread.connection = connectionOf(o, id);
        spread.low = number(o, "low", id);
        spread.high = number(o, "high", id);
        spread.samples = int(number(o, "samples", id));
        spread.source = note(o, id);
        if (!(spread.low <= 0.0 && spread.high >= 0.0 && spread.low > -1.0) || spread.samples < 2)
            fail(id, lang::translate("TubeLibrary", "разброс задан неверно"));
        t.spread = spread;
    }

    const QJsonObject limits = root.value(QLatin1String("limits")).toObject();
    t.limits.paMax = number(limits, "paMax", id);
    t.limits.pg2Max = number(limits, "pg2Max", id, t.hasScreen());
    t.limits.uaMax = number(limits, "uaMax", id);
    t.limits.ikMax = number(limits, "ikMax", id, false);
    t.limitsSource = note(limits, id);
    if (t.limits.paMax <= 0.0 || t.limits.uaMax <= 0.0)
        fail(id, lang::translate("TubeLibrary", "пределы должны быть больше нуля"));

    for (const QJsonValue& v : root.value(QLatin1String("points")).toArray()) {
        const QJsonObject p = v.toObject();
        TypicalPoint point;
        point.connection = connectionOf(p, id);
        point.ua = number(p, "ua", id);
        point.ug2 = number(p, "ug2", id, false);
        point.ug1 = number(p, "ug1", id);
        point.ia = number(p, "ia", id);
        point.ig2 = number(p, "ig2", id, false);
        point.load = number(p, "load", id, false);
        point.pout = number(p, "pout", id, false);
        point.distortion = number(p, "distortion", id, false);
        point.source = note(p, id);
        t.points.push_back(point);
    }
    if (t.points.empty())
        fail(id, lang::translate("TubeLibrary", "нет типового режима"));
    // A pentode fitted to anode curves alone; absent, the screen current is
    // the model's.
    const QJsonValue screen = root.value(QLatin1String("screenCurrent"));
    if (!screen.isUndefined()) {
        if (screen.toString() != QLatin1String("unknown") || !t.hasScreen())
            fail(id, lang::translate("TubeLibrary", "неверное значение «screenCurrent»"));
        t.screenCurrentKnown = false;
    }
    return t;
}

TubeLibrary::TubeLibrary(std::vector<Tube> tubes)
    : tubes_(std::move(tubes))
{
}

const Tube* TubeLibrary::find(std::string_view id) const
{
    for (const Tube& t : tubes_)
        if (t.id == id)
            return &t;
    return nullptr;
}

std::vector<const Tube*> TubeLibrary::matching(std::string_view text) const
{
    const QString wanted = QString::fromUtf8(text.data(), qsizetype(text.size())).simplified();
    std::vector<const Tube*> found;
    for (const Tube& t : tubes_) {
        const bool hit = std::any_of(t.names.begin(), t.names.end(), [&](const std::string& n) {
            return QString::fromStdString(n).contains(wanted, Qt::CaseInsensitive);
        });
        if (hit)
            found.push_back(&t);
    }
    return found;
}

const TubeLibrary& tubeLibrary()
{
    static const TubeLibrary library = [] {
        std::vector<Tube> tubes;
        QDirIterator files(QStringLiteral(":/tubes"), {QStringLiteral("*.json")}, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw TubeDataError(lang::format(
                    lang::translate("TubeLibrary", "не открыть %1"), {path.toStdString()}));
            const QByteArray data = file.readAll();
            tubes.push_back(parseTube(std::string_view(data.constData(), size_t(data.size())),
                QFileInfo(path).completeBaseName().toStdString()));
        }
        std::sort(tubes.begin(), tubes.end(),
            [](const Tube& a, const Tube& b) { return a.names.front() < b.names.front(); });
        return TubeLibrary(std::move(tubes));
    }();
    return library;
}
