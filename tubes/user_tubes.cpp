// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/user_tubes.h"

#include "core/translate.h"
#include "files/write_whole.h"
#include "tubes/tube_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A tube file is a few kilobytes, a fit of many tracer points some hundred;
// anything far larger is not one.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
// Ids are cut to this many bytes as they are built, so a long name's id may end in the middle of a
// transliterated letter.
constexpr int kMaxIdLength = 32;

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/tubes");
}

// The id goes into the path as it stands; ids made by tubeIdFromName hold only ASCII letters,
// digits and '-'.
QString fileOf(const QString& folder, const std::string& id)
{
    return folder + QLatin1Char('/') + QString::fromStdString(id) + QStringLiteral(".json");
}

// A library that cannot be read counts as holding no tube, so freshId can still name the tube and
// only the folder decides.
bool libraryHas(const std::string& id)
{
    try {
        return tubeLibrary().find(id) != nullptr;
    } catch (const TubeDataError&) {
        return false;
    }
}

} // namespace

// For example "6Н2П" lowers to "6н2п", maps н and п through the table and becomes "6n2p"; "EL 34"
// becomes "el-34".
std::string tubeIdFromName(std::string_view name)
{
    // GOST 7.79-2000 system B, in lower case, without its apostrophes.
    static const char* const cyrillic[]
        = {"a", "b", "v", "g", "d", "e", "zh", "z", "i", "j", "k", "l", "m", "n", "o", "p", "r",
            "s", "t", "u", "f", "h", "c", "ch", "sh", "shh", "", "y", "", "e", "yu", "ya"};
    const QString text = QString::fromUtf8(name.data(), qsizetype(name.size())).toLower();
    std::string id;
    // Appends byte by byte and stops at kMaxIdLength, so every later character is dropped
    // silently.
    const auto put = [&id](const std::string& s) {
        for (char c : s)
            if (id.size() < size_t(kMaxIdLength))
                id += c;
    };
    // Every other character becomes one '-', but only after some letter and never twice in a row,
    // so leading separators and runs such as " / " leave a single dash or none.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            put(std::string(1, char(u)));
        else if (u >= 0x0430 && u <= 0x044F)
            put(cyrillic[u - 0x0430]);
        else if (u == 0x0451)
            put("yo");
        else if (!id.empty() && id.back() != '-')
            put("-");
    }
    // A trailing dash, left by the name's end or by the cut at kMaxIdLength, is dropped; a name
    // with no usable letter ends as "tube".
    while (!id.empty() && id.back() == '-')
        id.pop_back();
    return id.empty() ? std::string("tube") : id;
}

UserTubes& UserTubes::instance()
{
    // The lambda runs once, on the first call; atDataLocation_ lets reload look up the data folder
    // again.
    static UserTubes tubes = [] {
        UserTubes t;
        t.atDataLocation_ = true;
        t.folder_ = dataFolder();
        t.load();
        return t;
    }();
    return tubes;
}

UserTubes::UserTubes(QString folder)
    : folder_(std::move(folder))
{
    load();
}

// Old entries stay in all_, only unlisted, because others may still hold pointers to them; every
// file read again becomes a new entry.
void UserTubes::reload()
{
    if (atDataLocation_)
        folder_ = dataFolder();
    for (const auto& entry : all_)
        entry->listed = false;
    listed_.clear();
    problems_.clear();
    load();
}

void UserTubes::load()
{
    // Bumped first, so even a load that finds nothing tells windows to redraw.
    ++revision_;
    const QDir dir(folder_);
    for (const QFileInfo& info :
        dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const std::string id = info.completeBaseName().toStdString();
        try {
            QFile file(info.filePath());
            // Checked on the QFileInfo before opening, so an oversized file is never read into
            // memory.
            if (info.size() > kMaxFileBytes)
                throw TubeDataError(lang::translate("UserTubes", "файл больше 16 МиБ"));
            if (!file.open(QIODevice::ReadOnly))
                throw TubeDataError(file.errorString().toStdString());
            const QByteArray bytes = file.readAll();
            // A file put there by hand keeps its name, which came from the
            // folder itself; a design keeps ids of up to 40 characters.
            if (id.empty() || info.completeBaseName().size() > 40)
                throw TubeDataError(lang::translate("UserTubes", "имя файла длиннее 40 знаков"));
            TubeFile read
                = parseTubeFile(std::string_view(bytes.constData(), size_t(bytes.size())), id);
            auto entry = std::make_unique<UserTube>();
            entry->tube = std::move(read.tube);
            entry->fit = std::move(read.fit);
            entry->listed = true;
            // Only a file that parsed is kept; any TubeDataError above sends it to problems_
            // instead, under its file name.
            listed_.push_back(&keep(std::move(entry)));
        } catch (const TubeDataError& e) {
            problems_ << QStringLiteral("%1: %2").arg(info.fileName(), QString::fromUtf8(e.what()));
        }
    }
    // entryInfoList already gives file-name order, and the stable sort keeps that order among
    // tubes with the same first name.
    sortList();
}

UserTube& UserTubes::keep(std::unique_ptr<UserTube> entry)
{
    all_.push_back(std::move(entry));
    return *all_.back();
}

void UserTubes::sortList()
{
    // The sort reads names.front(), so every listed tube needs at least one name; add and rename
    // refuse an empty list.
    std::stable_sort(listed_.begin(), listed_.end(), [](const UserTube* a, const UserTube* b) {
        return a->tube.names.front() < b->tube.names.front();
    });
}

const UserTube* UserTubes::find(std::string_view id) const
{
    for (const UserTube* t : listed_)
        if (t->tube.id == id)
            return t;
    return nullptr;
}

// Unlike find this gives a writable entry and throws UserTubeError, so callers that change a tube
// need no null check.
UserTube* UserTubes::listedEntry(std::string_view id)
{
    for (const auto& t : all_)
        if (t->listed && t->tube.id == id)
            return t.get();
    throw UserTubeError(
        lang::format(lang::translate("UserTubes", "Лампы «%1» нет среди ваших ламп."), {id}));
}

// Searches all_ by address, so it also finds tubes that were removed, refitted or carried.
const UserTube* UserTubes::entryOf(const Tube* tube) const
{
    if (!tube)
        return nullptr;
    for (const auto& t : all_)
        if (&t->tube == tube)
            return t.get();
    return nullptr;
}

// Tries base, then base-2, base-3 and so on; a file on disk counts as taken even when it failed to
// load and is not listed.
std::string UserTubes::freshId(const std::string& name) const
{
    const std::string base = tubeIdFromName(name);
    const auto taken = [this](const std::string& id) {
        return find(id) || libraryHas(id) || QFileInfo::exists(fileOf(folder_, id));
    };
    std::string id = base;
    for (int n = 2; taken(id); ++n)
        id = base + "-" + std::to_string(n);
    return id;
}

void UserTubes::write(const UserTube& entry) const
{
    if (!QDir().mkpath(folder_))
        throw UserTubeError(
            lang::format(lang::translate("UserTubes", "Не удалось создать папку «%1»."),
                {folder_.toStdString()}));
    const QByteArray bytes = tubeFileBytes(entry.file());
    // What is written must read back: a tube that would not is refused here.
    try {
        parseTubeFile(std::string_view(bytes.constData(), size_t(bytes.size())), entry.tube.id);
    } catch (const TubeDataError& e) {
        throw UserTubeError(
            lang::format(lang::translate("UserTubes", "Лампа не записана: %1."), {e.what()}));
    }
    const QString path = fileOf(folder_, entry.tube.id);
    if (const QString failure = writeFileWhole(path, bytes); !failure.isEmpty())
        throw UserTubeError(failure.toStdString());
}

const UserTube& UserTubes::add(const TubeFile& file)
{
    if (file.tube.names.empty() || file.tube.names.front().empty())
        throw UserTubeError(lang::translate("UserTubes", "У лампы нет имени."));
    auto entry = std::make_unique<UserTube>();
    entry->tube = file.tube;
    entry->fit = file.fit;
    // The id in the given file is ignored: the new id always comes from the first name.
    entry->tube.id = freshId(file.tube.names.front());
    // Written before it is kept, so a failed write throws and leaves the list and all_ untouched.
    write(*entry);
    entry->listed = true;
    UserTube& kept = keep(std::move(entry));
    listed_.push_back(&kept);
    sortList();
    ++revision_;
    return kept;
}

const UserTube& UserTubes::rename(std::string_view id, const std::vector<std::string>& names)
{
    if (names.empty() || names.front().empty())
        throw UserTubeError(lang::translate("UserTubes", "У лампы нет имени."));
    UserTube* entry = listedEntry(id);
    // A copy is written first; if the write throws, the held entry keeps its old names.
    UserTube renamed = *entry;
    renamed.tube.names = names;
    write(renamed);
    // In place: whoever holds the tube shows its new name.
    entry->tube.names = names;
    sortList();
    ++revision_;
    return *entry;
}

std::variant<const UserTube*, FitFailure> UserTubes::refit(std::string_view id)
{
    const std::optional<FitInput> input = refitInput(id);
    // Without stored points an empty FitFailure goes on, and applyRefit replaces it with the
    // message that the tube has no points.
    return applyRefit(id, input ? fitTube(*input) : FitResult {FitFailure {}});
}

std::optional<FitInput> UserTubes::refitInput(std::string_view id)
{
    const UserTube* old = listedEntry(id);
    if (!old->fit)
        return std::nullopt;
    return old->fit->source.input;
}

std::variant<const UserTube*, FitFailure> UserTubes::applyRefit(
    std::string_view id, const FitResult& result)
{
    // Looked up again because the tube may have been removed while the fit ran beside the window;
    // then this throws UserTubeError.
    UserTube* old = listedEntry(id);
    if (!old->fit)
        return FitFailure {lang::translate(
            "UserTubes", "У лампы нет точек, по которым её подгоняли: её нечем подогнать заново.")};
    if (const auto* failure = std::get_if<FitFailure>(&result))
        return *failure;
    const TubeFit& fit = std::get<TubeFit>(result);
    auto entry = std::make_unique<UserTube>(*old);
    // Only the model the fit produced is replaced; the other one and the limits come over from the
    // old entry.
    if (fit.pentode)
        entry->tube.pentode = fit.pentode;
    else
        entry->tube.triode = fit.triode;
    entry->fit->report = fit.report;
    try {
        // A TubeDataError here returns a failure before the write, so the file and the list stay
        // as they were.
        settleScreenCurrent(entry->tube, entry->fit->source.input);
    } catch (const TubeDataError& e) {
        return FitFailure {e.what()};
    }
    write(*entry);
    old->listed = false;
    UserTube& kept = keep(std::move(entry));
    // The new entry takes the old one's place in the list; its names are unchanged, so no sort is
    // needed.
    std::replace(listed_.begin(), listed_.end(), static_cast<const UserTube*>(old),
        static_cast<const UserTube*>(&kept));
    ++revision_;
    return &kept;
}

void UserTubes::remove(std::string_view id)
{
    UserTube* entry = listedEntry(id);
    QFile file(fileOf(folder_, entry->tube.id));
    // A file already gone is no error; the entry itself stays in all_, only unlisted.
    if (file.exists() && !file.remove())
        throw UserTubeError(
            lang::format(lang::translate("UserTubes", "Не удалось удалить файл «%1»: %2."),
                {file.fileName().toStdString(), file.errorString().toStdString()}));
    entry->listed = false;
    listed_.erase(std::find(listed_.begin(), listed_.end(), entry));
    ++revision_;
}

const UserTube* UserTubes::sameAs(const Tube& tube) const
{
    // Compares the whole JSON form, so a tube matches only when every field tubeJson writes is
    // equal; linear in the list.
    const QJsonObject wanted = tubeJson(tube);
    for (const UserTube* t : listed_)
        if (tubeJson(t->tube) == wanted)
            return t;
    return nullptr;
}

const UserTube& UserTubes::carry(const TubeFile& file)
{
    const QJsonObject wanted = tubeJson(file.tube);
    // Only unlisted entries are reused, so carrying the same tube twice returns the same object;
    // otherwise a new entry is kept, unlisted and never written.
    for (const auto& t : all_)
        if (!t->listed && t->tube.id == file.tube.id && tubeJson(t->tube) == wanted)
            return *t;
    auto entry = std::make_unique<UserTube>();
    entry->tube = file.tube;
    entry->fit = file.fit;
    return keep(std::move(entry));
}
