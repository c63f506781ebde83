// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts/user_cores.h"

#include "core/translate.h"
#include "files/write_whole.h"
#include "tubes/user_tubes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// A core file is some two hundred bytes.
constexpr qint64 kMaxFileBytes = 64 * 1024;
constexpr qsizetype kMaxNameLength = 80;

const char* const kFormat = "odnotakt-core";

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/cores");
}

QString fileOf(const QString& folder, const std::string& id)
{
    return folder + QLatin1Char('/') + QString::fromStdString(id) + QStringLiteral(".json");
}

const char* kindKey(CoreKind kind)
{
    return kind == CoreKind::Shell ? "shell" : "core-type";
}

// A file name from the core's name, by the rule of the user's tubes: the
// name's letters and digits, nothing that could climb out of the folder.
std::string idFromName(const std::string& name)
{
    // A name of signs alone gives the tubes' fallback; say "core" instead.
    return tubeIdFromName("x" + name) == "x" ? std::string("core") : tubeIdFromName(name);
}

} // namespace

QByteArray userCoreBytes(const StandardCore& core)
{
    const CoreDimensions& d = core.size;
    const QJsonObject o {{QStringLiteral("format"), QLatin1String(kFormat)},
        {QStringLiteral("version"), 1}, {QStringLiteral("name"), QString::fromStdString(core.name)},
        {QStringLiteral("kind"), QLatin1String(kindKey(core.kind))}, {QStringLiteral("y1"), d.y1},
        {QStringLiteral("y2"), d.y2}, {QStringLiteral("y3"), d.y3}, {QStringLiteral("h"), d.h},
        {QStringLiteral("b"), d.b}};
    return QJsonDocument(o).toJson();
}

StandardCore parseUserCore(std::string_view json)
{
    QJsonParseError error {};
    const QJsonDocument doc
        = QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size())), &error);
    if (!doc.isObject())
        throw PartsDataError(lang::format(
            lang::translate("UserCores", "не JSON: %1"), {error.errorString().toStdString()}));
    const QJsonObject o = doc.object();
    if (o.value(QLatin1String("format")).toString() != QLatin1String(kFormat)
        || o.value(QLatin1String("version")).toDouble() != 1.0)
        throw PartsDataError(lang::translate("UserCores", "не файл сердечника версии 1"));
    StandardCore core;
    core.name = o.value(QLatin1String("name")).toString().simplified().toStdString();
    if (core.name.empty())
        throw PartsDataError(lang::translate("UserCores", "у сердечника нет имени"));
    const QString kind = o.value(QLatin1String("kind")).toString();
    if (kind == QLatin1String(kindKey(CoreKind::Shell)))
        core.kind = CoreKind::Shell;
    else if (kind == QLatin1String(kindKey(CoreKind::CoreType)))
        core.kind = CoreKind::CoreType;
    else
        throw PartsDataError(lang::translate("UserCores", "неизвестный вид сердечника"));
    // A missing dimension reads as NaN and is refused with its name.
    const auto dim = [&o](const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isDouble() ? v.toDouble() : std::nan("");
    };
    core.size = {dim("y1"), dim("y2"), dim("y3"), dim("h"), dim("b")};
    if (const auto fault = coreRowFault(core))
        throw PartsDataError(*fault);
    return core;
}

UserCores& UserCores::instance()
{
    static UserCores cores = [] {
        UserCores c;
        c.atDataLocation_ = true;
        c.folder_ = dataFolder();
        c.load();
        return c;
    }();
    return cores;
}

UserCores::UserCores(QString folder)
    : folder_(std::move(folder))
{
    load();
}

void UserCores::reload()
{
    if (atDataLocation_)
        folder_ = dataFolder();
    all_.clear();
    listed_.clear();
    problems_.clear();
    load();
}

void UserCores::load()
{
    const QDir dir(folder_);
    for (const QFileInfo& info :
        dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        try {
            if (info.size() > kMaxFileBytes)
                throw PartsDataError(lang::translate("UserCores", "файл больше 64 КиБ"));
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly))
                throw PartsDataError(file.errorString().toStdString());
            const QByteArray bytes = file.readAll();
            auto entry = std::make_unique<UserCore>();
            entry->id = info.completeBaseName().toStdString();
            entry->core = parseUserCore(std::string_view(bytes.constData(), size_t(bytes.size())));
            all_.push_back(std::move(entry));
        } catch (const PartsDataError& e) {
            problems_ << QStringLiteral("%1: %2").arg(info.fileName(), QString::fromUtf8(e.what()));
        }
    }
    sortList();
}

void UserCores::sortList()
{
    listed_.clear();
    for (const auto& c : all_)
        listed_.push_back(c.get());
    std::stable_sort(listed_.begin(), listed_.end(),
        [](const UserCore* a, const UserCore* b) { return a->core.name < b->core.name; });
}

const UserCore* UserCores::find(std::string_view id) const
{
    for (const UserCore* c : listed_)
        if (c->id == id)
            return c;
    return nullptr;
}

const UserCore* UserCores::entryOf(const StandardCore* core) const
{
    for (const UserCore* c : listed_)
        if (&c->core == core)
            return c;
    return nullptr;
}

UserCore& UserCores::listedEntry(std::string_view id)
{
    for (const auto& c : all_)
        if (c->id == id)
            return *c;
    throw UserCoreError(
        lang::format(lang::translate("UserCores", "Сердечника «%1» нет среди ваших."), {id}));
}

void UserCores::checkName(const std::string& name, const UserCore* self) const
{
    if (name.empty())
        throw UserCoreError(lang::translate("UserCores", "Введите имя сердечника."));
    if (QString::fromStdString(name).size() > kMaxNameLength)
        throw UserCoreError(lang::translate("UserCores", "Имя сердечника длиннее 80 знаков."));
    bool standard = false;
    try {
        standard = findCore(coreTable().cores, name) != nullptr;
    } catch (const PartsDataError&) {
        // A broken table has been told of; the user's names still count.
    }
    const bool taken = standard
        || std::any_of(listed_.begin(), listed_.end(),
            [&](const UserCore* c) { return c != self && c->core.name == name; });
    if (taken)
        throw UserCoreError(lang::format(
            lang::translate("UserCores", "Сердечник «%1» уже есть в таблице: дайте другое имя."),
            {name}));
}

void UserCores::write(const UserCore& entry) const
{
    if (const auto fault = coreRowFault(entry.core))
        throw UserCoreError(
            lang::format(lang::translate("UserCores", "Сердечник не сохранён: %1."), {*fault}));
    if (!QDir().mkpath(folder_))
        throw UserCoreError(
            lang::format(lang::translate("UserCores", "Не удалось создать папку «%1»."),
                {folder_.toStdString()}));
    const QByteArray bytes = userCoreBytes(entry.core);
    const QString path = fileOf(folder_, entry.id);
    if (const QString failure = writeFileWhole(path, bytes); !failure.isEmpty())
        throw UserCoreError(failure.toStdString());
}

const UserCore& UserCores::add(const std::string& name, CoreKind kind, const CoreDimensions& size)
{
    const std::string typed = QString::fromStdString(name).simplified().toStdString();
    checkName(typed, nullptr);
    auto entry = std::make_unique<UserCore>();
    entry->core = {typed, kind, size, Note(), {}};
    const std::string base = idFromName(typed);
    entry->id = base;
    for (int n = 2; find(entry->id) || QFileInfo::exists(fileOf(folder_, entry->id)); ++n)
        entry->id = base + "-" + std::to_string(n);
    write(*entry);
    all_.push_back(std::move(entry));
    const UserCore& kept = *all_.back();
    sortList();
    return kept;
}

const UserCore& UserCores::rename(std::string_view id, const std::string& name)
{
    UserCore& entry = listedEntry(id);
    const std::string typed = QString::fromStdString(name).simplified().toStdString();
    checkName(typed, &entry);
    UserCore renamed = entry;
    renamed.core.name = typed;
    // The file keeps its name: only what it holds changes.
    write(renamed);
    entry = std::move(renamed);
    sortList();
    return entry;
}

const UserCore& UserCores::resize(std::string_view id, const CoreDimensions& size)
{
    UserCore& entry = listedEntry(id);
    UserCore resized = entry;
    resized.core.size = size;
    write(resized);
    entry = std::move(resized);
    return entry;
}

void UserCores::remove(std::string_view id)
{
    const UserCore& entry = listedEntry(id);
    QFile file(fileOf(folder_, entry.id));
    if (file.exists() && !file.remove())
        throw UserCoreError(
            lang::format(lang::translate("UserCores", "Не удалось удалить файл «%1»: %2."),
                {file.fileName().toStdString(), file.errorString().toStdString()}));
    all_.erase(
        std::find_if(all_.begin(), all_.end(), [&](const auto& c) { return c.get() == &entry; }));
    sortList();
}
