// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design_file.h"

#include "stage/declarations.h"
#include "transformer/declarations.h"
#include "tubes/tube_file.h"
#include "tubes/tube_library.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kFormat = QStringLiteral("odnotakt-design");
// Tube points beyond these are no tube's.
constexpr double kPointLimit = 1e7;

[[noreturn]] void fail(const QString& what)
{
    throw DesignFileError(what.toStdString());
}

QString screenName(ScreenId id)
{
    return QStringLiteral("Form%1").arg(int(id));
}

std::optional<ScreenId> screenNamed(const QString& name)
{
    for (int i = 1; i <= kScreenCount; ++i)
        if (name == screenName(ScreenId(i)))
            return ScreenId(i);
    return std::nullopt;
}

QString quantityName(Quantity quantity)
{
    return QString::fromLatin1(describe(quantity).name);
}

const QuantityInfo* quantityNamed(const QString& name)
{
    for (const QuantityInfo& info : allQuantities())
        if (name == QLatin1String(info.name))
            return &info;
    return nullptr;
}

QString connectionName(Connection c)
{
    return c == Connection::Triode ? QStringLiteral("triode") : QStringLiteral("pentode");
}

// A text as the screens may hold it: not too long, no control characters.
QString checkedText(const QString& text, const QString& where)
{
    if (text.size() > kDesignTextMaxLength)
        fail(QCoreApplication::translate("DesignFile", "текст %1 длиннее %2 знаков")
                 .arg(where)
                 .arg(kDesignTextMaxLength));
    for (QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            fail(QCoreApplication::translate("DesignFile", "текст %1 содержит управляющий символ")
                     .arg(where));
    return text;
}

// --- writing ---------------------------------------------------------------

QJsonObject textsObject(const std::vector<SavedText>& texts, bool results, ScreenId id)
{
    QJsonObject o;
    for (const SavedText& t : texts) {
        const QString name = quantityName(t.quantity);
        const QString text = checkedText(QString::fromStdString(t.text),
            QCoreApplication::translate("DesignFile", "%1 на %2").arg(name, screenName(id)));
        if (results)
            o.insert(name,
                QJsonObject {
                    {QStringLiteral("text"), text}, {QStringLiteral("warning"), t.warning}});
        else
            o.insert(name, text);
    }
    return o;
}

// --- reading ---------------------------------------------------------------

QJsonValue member(const QJsonObject& o, const QString& key, QJsonValue::Type type,
    const QString& where, bool required = true)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) {
        if (required)
            fail(QCoreApplication::translate("DesignFile", "нет ключа «%1» %2").arg(key, where));
        return v;
    }
    if (v.type() != type)
        fail(QCoreApplication::translate("DesignFile", "ключ «%1» %2 неверного типа")
                 .arg(key, where));
    return v;
}

double number(const QJsonObject& o, const QString& key, double limit, const QString& where,
    double least = -HUGE_VAL)
{
    const double v = member(o, key, QJsonValue::Double, where).toDouble();
    if (!std::isfinite(v) || std::fabs(v) > limit || v < least)
        fail(QCoreApplication::translate("DesignFile", "значение «%1» %2 вне допустимых пределов")
                 .arg(key, where));
    return v;
}

// The field or result of this screen that holds the named quantity.
Quantity boundQuantity(
    const ScreenDeclaration& d, const QString& name, ControlKind kind, const QString& where)
{
    const QuantityInfo* info = quantityNamed(name);
    const ControlDeclaration* c = info ? d.findBound(info->quantity) : nullptr;
    if (!c || c->kind != kind)
        fail((kind == ControlKind::Text
                ? QCoreApplication::translate("DesignFile", "на экране %1 нет поля «%2»")
                : QCoreApplication::translate("DesignFile", "на экране %1 нет результата «%2»"))
                 .arg(where, name));
    return info->quantity;
}

// In the order of the declaration, whatever the order in the file.
std::vector<SavedText> readTexts(
    const ScreenDeclaration& d, const QJsonObject& o, ControlKind kind, const QString& where)
{
    for (auto it = o.begin(); it != o.end(); ++it)
        boundQuantity(d, it.key(), kind, where);
    std::vector<SavedText> texts;
    for (const ControlDeclaration& c : d.controls) {
        if (c.kind != kind || c.quantity.isNone())
            continue;
        const QString name = quantityName(c.quantity);
        const QJsonValue v = o.value(name);
        if (v.isUndefined())
            continue;
        const QString place
            = QCoreApplication::translate("DesignFile", "«%1» на экране %2").arg(name, where);
        SavedText t {c.quantity, {}, false};
        if (kind == ControlKind::Text) {
            if (!v.isString())
                fail(QCoreApplication::translate("DesignFile", "поле %1 не строка").arg(place));
            t.text = checkedText(v.toString(), place).toStdString();
        } else {
            if (!v.isObject())
                fail(
                    QCoreApplication::translate("DesignFile", "результат %1 не объект").arg(place));
            const QJsonObject r = v.toObject();
            t.text = checkedText(
                member(r, QStringLiteral("text"), QJsonValue::String, place).toString(), place)
                         .toStdString();
            t.warning
                = member(r, QStringLiteral("warning"), QJsonValue::Bool, place, false).toBool();
        }
        texts.push_back(std::move(t));
    }
    return texts;
}

SavedScreen readScreen(const QJsonValue& value)
{
    if (!value.isObject())
        fail(QCoreApplication::translate("DesignFile", "элемент «screens» не объект"));
    const QJsonObject o = value.toObject();
    const QString name = member(o, QStringLiteral("id"), QJsonValue::String,
        QCoreApplication::translate("DesignFile", "в описании экрана"))
                             .toString();
    const std::optional<ScreenId> id = screenNamed(name);
    if (!id)
        fail(
            QCoreApplication::translate("DesignFile", "неизвестный экран «%1»").arg(name.left(40)));
    const QString where = QCoreApplication::translate("DesignFile", "экрана %1").arg(name);
    SavedScreen s;
    s.id = *id;
    s.visible = member(o, QStringLiteral("visible"), QJsonValue::Bool, where).toBool();
    const QJsonObject fields
        = member(o, QStringLiteral("fields"), QJsonValue::Object, where, false).toObject();
    const QJsonObject results
        = member(o, QStringLiteral("results"), QJsonValue::Object, where, false).toObject();
    if (const ScreenDeclaration* d = keptDeclaration(s.id)) {
        s.fields = readTexts(*d, fields, ControlKind::Text, name);
        s.results = readTexts(*d, results, ControlKind::Label, name);
    } else if (!fields.isEmpty() || !results.isEmpty()) {
        fail(QCoreApplication::translate("DesignFile", "у экрана %1 нет полей").arg(name));
    }
    return s;
}

SavedTube readTube(const QJsonObject& o)
{
    const QString where = QCoreApplication::translate("DesignFile", "в описании лампы");
    SavedTube t;
    const QString id = member(o, QStringLiteral("id"), QJsonValue::String, where).toString();
    if (id.isEmpty() || id.size() > 40)
        fail(QCoreApplication::translate("DesignFile", "неверное имя лампы"));
    t.id = id.toStdString();
    const QString connection
        = member(o, QStringLiteral("connection"), QJsonValue::String, where).toString();
    if (connection == connectionName(Connection::Pentode))
        t.connection = Connection::Pentode;
    else if (connection == connectionName(Connection::Triode))
        t.connection = Connection::Triode;
    else
        fail(QCoreApplication::translate("DesignFile", "неизвестное включение лампы «%1»")
                 .arg(connection.left(40)));
    t.ug2 = number(o, QStringLiteral("ug2"), kPointLimit, where);
    t.point.ua0 = number(o, QStringLiteral("ua0"), kPointLimit, where);
    t.point.ug0 = number(o, QStringLiteral("ug0"), kPointLimit, where);
    t.point.ra = number(o, QStringLiteral("ra"), kPointLimit, where);
    const QJsonValue model = o.value(QStringLiteral("model"));
    if (!model.isUndefined()) {
        if (!model.isObject())
            fail(QCoreApplication::translate("DesignFile", "ключ «model» %1 неверного типа")
                     .arg(where));
        // Kept as the tube reader reads it, so that it is written back the
        // same.
        try {
            t.model = tubeFileJson(tubeFileFromJson(model.toObject(), t.id));
        } catch (const TubeDataError& e) {
            fail(QCoreApplication::translate("DesignFile", "лампа в файле не читается: %1")
                     .arg(QString::fromUtf8(e.what())));
        }
    }
    return t;
}

SavedCheck readCheck(const QJsonObject& o)
{
    const QString where = QCoreApplication::translate("DesignFile", "в настройках проверки");
    SavedCheck c;
    const QString steel = member(o, QStringLiteral("steel"), QJsonValue::String, where).toString();
    if (steel.isEmpty() || steel.size() > 40)
        fail(QCoreApplication::translate("DesignFile", "неверное имя стали"));
    c.steel = checkedText(steel, where).toStdString();
    c.saturation = checkedText(
        member(o, QStringLiteral("saturation"), QJsonValue::String, where).toString(), where)
                       .toStdString();
    return c;
}

// A build as it was typed, sound or not: the build's own check says what
// is wrong with it, the file only that it is one.
constexpr int kMostSavedSections = 40;
constexpr double kBuildLimit = 1e6;

QJsonObject insulationObject(const Insulation& i)
{
    return {{QStringLiteral("thicknessM"), i.thickness},
        {QStringLiteral("permittivity"), i.permittivity}};
}

Insulation readInsulation(const QJsonObject& o, const QString& key)
{
    const QString where = QCoreApplication::translate("DesignFile", "в «build.%1»").arg(key);
    const QJsonObject i = member(o, key, QJsonValue::Object, where).toObject();
    return {number(i, QStringLiteral("thicknessM"), kBuildLimit, where),
        number(i, QStringLiteral("permittivity"), kBuildLimit, where)};
}

SavedBuild readBuild(const QJsonObject& o)
{
    const QString where = QCoreApplication::translate("DesignFile", "в описании намотки");
    SavedBuild b;
    const QString order = member(o, QStringLiteral("order"), QJsonValue::String, where).toString();
    const auto sections = orderFromCode(order.left(kMostSavedSections + 1).toStdString());
    if (!sections || order.size() > kMostSavedSections)
        fail(QCoreApplication::translate("DesignFile", "неверный порядок секций намотки"));
    b.build.sections = *sections;
    const QJsonArray layers
        = member(o, QStringLiteral("layers"), QJsonValue::Array, where, false).toArray();
    if (layers.size() > order.size())
        fail(QCoreApplication::translate("DesignFile", "слоёв у намотки больше, чем секций"));
    for (const QJsonValue& v : layers) {
        const double n = v.toDouble(-1);
        if (!v.isDouble() || n != std::floor(n) || n < 0 || n > 1e5)
            fail(QCoreApplication::translate(
                "DesignFile", "неверное число слоёв в описании намотки"));
        b.build.layers.push_back(int(n));
    }
    b.build.secondaryParallel
        = member(o, QStringLiteral("secondaryParallel"), QJsonValue::Bool, where, false).toBool();
    b.build.layerInsulation = readInsulation(o, QStringLiteral("layerInsulation"));
    b.build.interfaceInsulation = readInsulation(o, QStringLiteral("interfaceInsulation"));
    b.highTarget = number(o, QStringLiteral("highTargetHz"), kBuildLimit, where);
    // Since the targets were kept: absent in the first files with a build.
    for (auto [key, into] : {std::pair {QStringLiteral("lowTargetHz"), &b.lowTarget},
             std::pair {QStringLiteral("dampingTarget"), &b.dampingTarget}}) {
        if (!o.contains(key))
            continue;
        *into = number(o, key, kBuildLimit, where, 0);
    }
    return b;
}

} // namespace

const ScreenDeclaration* keptDeclaration(ScreenId id)
{
    if (const ScreenDeclaration* d = stageDeclaration(id))
        return d;
    return transformerDeclaration(id);
}

const SavedScreen* DesignFile::screen(ScreenId id) const
{
    for (const SavedScreen& s : screens)
        if (s.id == id)
            return &s;
    return nullptr;
}

QByteArray writeDesign(const DesignFile& design)
{
    QJsonArray screens;
    for (const SavedScreen& s : design.screens) {
        QJsonObject o {
            {QStringLiteral("id"), screenName(s.id)}, {QStringLiteral("visible"), s.visible}};
        if (!s.fields.empty())
            o.insert(QStringLiteral("fields"), textsObject(s.fields, false, s.id));
        if (!s.results.empty())
            o.insert(QStringLiteral("results"), textsObject(s.results, true, s.id));
        screens.append(o);
    }
    QJsonObject state;
    for (const QuantityInfo& info : allQuantities())
        if (Member m = info.quantity.member())
            state.insert(QString::fromLatin1(info.name), double(design.state.*m));
    QJsonObject root {{QStringLiteral("format"), kFormat},
        // The lowest version that holds the design, so that earlier
        // programs open whatever they can show.
        {QStringLiteral("version"),
            design.build                            ? 4
                : design.tube && design.tube->model ? 3
                : design.check                      ? 2
                                                    : 1},
        {QStringLiteral("screens"), screens}, {QStringLiteral("state"), state}};
    if (design.front)
        root.insert(QStringLiteral("front"), screenName(*design.front));
    if (const std::optional<SavedTube>& t = design.tube) {
        QJsonObject tube {{QStringLiteral("id"), QString::fromStdString(t->id)},
            {QStringLiteral("connection"), connectionName(t->connection)},
            {QStringLiteral("ug2"), t->ug2}, {QStringLiteral("ua0"), t->point.ua0},
            {QStringLiteral("ug0"), t->point.ug0}, {QStringLiteral("ra"), t->point.ra}};
        if (t->model)
            tube.insert(QStringLiteral("model"), *t->model);
        root.insert(QStringLiteral("tube"), tube);
    }
    if (const std::optional<SavedCheck>& c = design.check) {
        const QString where = QCoreApplication::translate("DesignFile", "в настройках проверки");
        root.insert(QStringLiteral("check"),
            QJsonObject {
                {QStringLiteral("steel"), checkedText(QString::fromStdString(c->steel), where)},
                {QStringLiteral("saturation"),
                    checkedText(QString::fromStdString(c->saturation), where)}});
    }
    if (const std::optional<SavedBuild>& b = design.build) {
        QJsonArray layers;
        for (int n : b->build.layers)
            layers.append(n);
        QJsonObject build {
            {QStringLiteral("order"), QString::fromStdString(orderCode(b->build.sections))},
            {QStringLiteral("layers"), layers},
            {QStringLiteral("secondaryParallel"), b->build.secondaryParallel},
            {QStringLiteral("layerInsulation"), insulationObject(b->build.layerInsulation)},
            {QStringLiteral("interfaceInsulation"), insulationObject(b->build.interfaceInsulation)},
            {QStringLiteral("highTargetHz"), b->highTarget}};
        if (b->lowTarget)
            build.insert(QStringLiteral("lowTargetHz"), *b->lowTarget);
        if (b->dampingTarget)
            build.insert(QStringLiteral("dampingTarget"), *b->dampingTarget);
        root.insert(QStringLiteral("build"), build);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

DesignFile readDesign(const QByteArray& bytes)
{
    if (bytes.size() > kDesignFileMaxBytes)
        fail(QCoreApplication::translate("DesignFile", "файл больше %1 МиБ")
                 .arg(kDesignFileMaxBytes / (1024 * 1024)));
    if (bytes.trimmed().isEmpty())
        fail(QCoreApplication::translate("DesignFile", "файл пуст"));
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        if (error.offset >= bytes.size() - 1 || error.error == QJsonParseError::UnterminatedObject
            || error.error == QJsonParseError::UnterminatedArray
            || error.error == QJsonParseError::UnterminatedString)
            fail(QCoreApplication::translate("DesignFile", "файл обрезан (оборван на знаке %1)")
                     .arg(error.offset));
        fail(QCoreApplication::translate(
            "DesignFile", "это не файл расчёта: ошибка JSON на знаке %1 (%2)")
                 .arg(error.offset)
                 .arg(error.errorString()));
    }
    if (!document.isObject())
        fail(QCoreApplication::translate("DesignFile", "это не файл расчёта"));
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")) != kFormat)
        fail(QCoreApplication::translate("DesignFile", "это не файл расчёта (нет метки «%1»)")
                 .arg(kFormat));
    const QString where = QCoreApplication::translate("DesignFile", "в файле");
    const double version
        = member(root, QStringLiteral("version"), QJsonValue::Double, where).toDouble();
    if (version != std::floor(version) || version < 1)
        fail(QCoreApplication::translate("DesignFile", "неверный номер версии формата"));
    if (version > kDesignFileVersion)
        fail(QCoreApplication::translate("DesignFile",
            "файл сделан более новой версией программы (формат %1, эта версия "
            "читает до %2)")
                 .arg(version, 0, 'f', 0)
                 .arg(kDesignFileVersion));

    DesignFile design;
    const QJsonArray screens
        = member(root, QStringLiteral("screens"), QJsonValue::Array, where).toArray();
    if (screens.size() > kScreenCount)
        fail(QCoreApplication::translate("DesignFile", "экранов больше, чем есть в программе"));
    for (const QJsonValue& v : screens) {
        SavedScreen s = readScreen(v);
        if (design.screen(s.id))
            fail(QCoreApplication::translate("DesignFile", "экран %1 описан дважды")
                     .arg(screenName(s.id)));
        design.screens.push_back(std::move(s));
    }
    std::sort(design.screens.begin(), design.screens.end(),
        [](const SavedScreen& a, const SavedScreen& b) { return int(a.id) < int(b.id); });

    const QJsonValue front = root.value(QStringLiteral("front"));
    if (!front.isUndefined()) {
        const std::optional<ScreenId> id
            = front.isString() ? screenNamed(front.toString()) : std::nullopt;
        const SavedScreen* s = id ? design.screen(*id) : nullptr;
        if (!s || !s->visible)
            fail(QCoreApplication::translate(
                "DesignFile", "экран впереди («front») не из открытых"));
        design.front = id;
    }
    const QJsonValue tube = root.value(QStringLiteral("tube"));
    if (!tube.isUndefined()) {
        if (!tube.isObject())
            fail(QCoreApplication::translate("DesignFile", "ключ «tube» неверного типа"));
        design.tube = readTube(tube.toObject());
    }
    const QJsonValue check = root.value(QStringLiteral("check"));
    if (!check.isUndefined()) {
        if (!check.isObject())
            fail(QCoreApplication::translate("DesignFile", "ключ «check» неверного типа"));
        design.check = readCheck(check.toObject());
    }
    const QJsonValue build = root.value(QStringLiteral("build"));
    if (!build.isUndefined()) {
        if (!build.isObject())
            fail(QCoreApplication::translate("DesignFile", "ключ «build» неверного типа"));
        design.build = readBuild(build.toObject());
    }
    const QJsonObject state
        = member(root, QStringLiteral("state"), QJsonValue::Object, where).toObject();
    for (auto it = state.begin(); it != state.end(); ++it) {
        const QuantityInfo* info = quantityNamed(it.key());
        if (!info || !info->quantity.member())
            fail(QCoreApplication::translate("DesignFile", "неизвестная величина «%1» в «state»")
                     .arg(it.key().left(40)));
    }
    // A record from an earlier version may lack what a later one adds: zero.
    for (const QuantityInfo& info : allQuantities())
        if (Member m = info.quantity.member(); m && state.contains(QLatin1String(info.name)))
            design.state.*m = float(
                number(state, QString::fromLatin1(info.name), std::numeric_limits<float>::max(),
                    QCoreApplication::translate("DesignFile", "в «state»")));
    return design;
}

bool sameWork(const DesignFile& a, const DesignFile& b)
{
    // A screen not yet opened holds the same work as one opened and empty.
    auto textOf = [](const DesignFile& design, ScreenId id, Quantity quantity) {
        if (const SavedScreen* s = design.screen(id))
            for (const auto* texts : {&s->fields, &s->results})
                for (const SavedText& t : *texts)
                    if (t.quantity == quantity)
                        return std::pair(t.text, t.warning);
        return std::pair(std::string(), false);
    };
    for (int i = 1; i <= kScreenCount; ++i)
        if (const ScreenDeclaration* d = keptDeclaration(ScreenId(i)))
            for (const ControlDeclaration& c : d->controls)
                if (!c.quantity.isNone()
                    && textOf(a, ScreenId(i), c.quantity) != textOf(b, ScreenId(i), c.quantity))
                    return false;
    if (a.tube.has_value() != b.tube.has_value())
        return false;
    if (a.tube) {
        const SavedTube& p = *a.tube;
        const SavedTube& q = *b.tube;
        if (p.id != q.id || p.connection != q.connection || p.ug2 != q.ug2
            || p.point.ua0 != q.point.ua0 || p.point.ug0 != q.point.ug0 || p.point.ra != q.point.ra
            || p.model != q.model)
            return false;
    }
    if (a.check != b.check)
        return false;
    if (a.build != b.build)
        return false;
    for (const QuantityInfo& info : allQuantities())
        if (Member m = info.quantity.member(); m && a.state.*m != b.state.*m)
            return false;
    return true;
}
