// SPDX-License-Identifier: GPL-3.0-or-later
// Every writer of the program on a real small file system filled to its last
// byte, and on one mounted read-only, with an older file at the target: each
// refuses with one message that says why and that the old file is unchanged,
// keeps the old file byte for byte and leaves nothing beside it.
//
// The file systems are tmpfs mounts in a mount namespace of this process's
// own, entered before the application object and any thread: as root, or as a user in
// a user namespace of its own. Where neither is allowed the test skips.
#include "app/design_document.h"
#include "core/design_state.h"
#include "framework/language.h"
#include "parts/user_cores.h"
#include "stage/ui/sweep_window.h"
#include "stage/ui/tube_window.h"
#include "support/fit_families.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"
#include "tubes/tube_library.h"
#include "tubes/ui/chart_window.h"
#include "tubes/user_tubes.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using S = ScreenId;

namespace {

// Empty when this process may mount file systems of its own, else why not.
QString cannotMount;

// Writes the whole string with one write call and reports success only if every byte went out.
// Without O_CREAT the file must already exist, as the /proc files written below do.
bool writeText(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

// Returns an empty string once this process has a mount namespace whose mounts are private, else
// the reason it has none. A plain new mount namespace is tried first, which needs the right to
// mount, as root has. Failing that, a new user namespace is made together with the mount
// namespace, and this user becomes root inside it.
QString enterOwnMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        // The real ids are read before the second unshare, because inside a fresh user namespace
        // they show as unmapped until the maps below are written.
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("neither root nor a user namespace: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        // An unprivileged process must deny setgroups before it may write gid_map. Its result is
        // not checked here, but the gid_map write below reports whether the map was accepted.
        writeText("/proc/self/setgroups", "deny");
        // Maps id 0 inside to the caller's own id outside, for one id. For uid 1000 the line
        // written is "0 1000 1", and the same is done for the group.
        if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n")
            || !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
            return QStringLiteral("the user namespace cannot map this user");
    }
    // Nothing mounted here reaches the rest of the machine.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("mounts cannot be made private: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    // An empty reason tells initTestCase that mounting is allowed.
    return {};
}

// The two ways a row spoils the small disk before the writer tries again: no free space left, or a
// remount read-only.
enum class Disk { Full, ReadOnly };

// A small tmpfs of its own, made full or read-only once the old files are
// on it.
class SmallDisk {
public:
    // Mounts a 4 MiB tmpfs, writable by every user (mode 0777), over a fresh temporary directory.
    // If the mount fails, mounted() is false and every test using it fails its first check.
    SmallDisk()
    {
        const QByteArray at = QFile::encodeName(dir_.path());
        mounted_ = ::mount("tmpfs", at.constData(), "tmpfs", 0, "size=4m,mode=0777") == 0;
    }
    // Detaches lazily, so the unmount goes through even if a file on it is still open. The body
    // runs before dir_ is destroyed, so the directory is removed from the underlying file system,
    // not from the tmpfs.
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Creates any parent folders, then writes the bytes; QFile's WriteOnly truncates an existing
    // file. A failed open or a short write throws instead of returning, so a row never starts with
    // a half-written old file.
    void put(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw std::runtime_error("cannot put an old file on the small disk");
    }

    // To the last byte: big blocks, then single bytes, until none fits.
    void fill() const
    {
        // The filler has a fixed name, so files() can leave it out and makeRoom() can remove it.
        const QByteArray file = QFile::encodeName(path(QStringLiteral("filler")));
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            throw std::runtime_error("no filler");
        const std::string block(65536, 'x');
        // Each size is written until a write comes up short or fails. The 4 KiB and 1-byte passes
        // then take whatever space a larger block no longer fits into, so no byte is left free.
        for (size_t size : {size_t(65536), size_t(4096), size_t(1)})
            while (::write(fd, block.data(), size) == ssize_t(size)) { }
        ::close(fd);
    }
    // Removing the filler frees all the space fill() took.
    void makeRoom() const { QFile::remove(path(QStringLiteral("filler"))); }

    // Remounts in place, setting or clearing MS_RDONLY and passing the same options as the first
    // mount. Failure throws, so a row never runs on a disk in an unknown state.
    void setReadOnly(bool on) const
    {
        const QByteArray at = QFile::encodeName(dir_.path());
        if (::mount(nullptr, at.constData(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0),
                "size=4m,mode=0777")
            != 0)
            throw std::runtime_error("cannot remount the small disk");
    }

    // Undoing a spoil needs a mend with the same Disk value: removing the filler does not clear a
    // read-only mount, and a remount does not free space.
    void spoil(Disk disk) const { disk == Disk::Full ? fill() : setReadOnly(true); }
    void mend(Disk disk) const { disk == Disk::Full ? makeRoom() : setReadOnly(false); }

    // Every file on it but the filler, with its bytes.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> all;
        QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            QFile file(f);
            if (QFileInfo(f).fileName() != QLatin1String("filler")
                && file.open(QIODevice::ReadOnly))
                all.insert(QDir(dir_.path()).relativeFilePath(f), file.readAll());
        }
        return all;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// The shell's first DesignDocument child, dereferenced without a check.
DesignDocument& document(const Driver& d)
{
    return *d.shell->findChild<DesignDocument*>();
}

// Triggers the screen's tube action and selects the first list entry whose text contains the given
// name. If no entry matches, findText gives -1 and the list is left with no selection.
QWidget* tubeWindowWith(const Driver& d, S screen, const char* tube)
{
    d.screen(screen).findChild<QAction*>(QStringLiteral("actionTube"))->trigger();
    QWidget* w = topLevel("TubeForm");
    auto* list = part<QComboBox>(w, "tubeList");
    list->setCurrentIndex(list->findText(QString::fromUtf8(tube), Qt::MatchContains));
    return w;
}

// A tab-separated table with a header line and one row per point of powerTriode's triode family.
// The anode current is written with 8 significant digits; the voltages use QByteArray::number's
// default of 6.
QByteArray tracerText()
{
    QByteArray text = "Ua (V)\tUg1 (V)\tIa (mA)\n";
    for (const FitPoint& p : triodeFamily(powerTriode, 10.0, 11).points)
        text += QByteArray::number(p.ua) + '\t' + QByteArray::number(p.ug1) + '\t'
            + QByteArray::number(p.ia, 'g', 8) + '\n';
    return text;
}

// What a row's writer did: the messages it gave, in the interface's language.
struct Outcome {
    QStringList said;
    int status = 0; // the command line's exit status
};

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyWriter_data();
    void everyWriter();
    void designSavedOnceThereIsRoom_data();
    void designSavedOnceThereIsRoom();
    void settingsOnAFullDisk();

private:
    // Puts the old file on the small disk, spoils it, writes again, checks the disk, then mends
    // it. A failed precondition ends the row through QTest::qFail, and the caller sees this in
    // currentTestFailed().
    Outcome run(const QString& writer, const SmallDisk& disk, Disk kind, bool english);

    // A folder on the ordinary file system for the config, tracer table, design and chart inputs,
    // so only a writer's target is on the small disk.
    QTemporaryDir home_;
    QString tracer_;
};

// The whole class skips when the namespace could not be entered. Settings go into home_ so that
// they never land on a small disk unless a test puts them there. The tracer table serves the two
// command-line fit rows.
void TestFullDisk::initTestCase()
{
    if (!cannotMount.isEmpty())
        QSKIP(qPrintable(cannotMount));
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    tracer_ = home_.filePath(QStringLiteral("tracer.txt"));
    QFile f(tracer_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tracerText());
}

// Each row leaves the interface in Russian with its events handled, so the next row starts from
// the same state.
void TestFullDisk::cleanup()
{
    applyLanguage(Language::Russian);
    Driver::settle();
}

// 11 writers × 2 disks × 2 languages give 44 rows, named like "spice, full, en".
void TestFullDisk::everyWriter_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<bool>("english");
    const char* writers[] = {"design", "report", "spice", "sweep csv", "chart points", "user tube",
        "user core", "command line spice", "command line fit", "command line fit spice",
        "command line report"};
    for (const bool english : {false, true})
        for (const Disk disk : {Disk::Full, Disk::ReadOnly})
            for (const char* writer : writers)
                QTest::addRow("%s, %s, %s", writer, disk == Disk::Full ? "full" : "read-only",
                    english ? "en" : "ru")
                    << QString::fromLatin1(writer) << disk << english;
}

// Each writer puts its old file on the small disk while there is room, then
// writes again onto the spoilt disk.
void TestFullDisk::everyWriter()
{
    QFETCH(QString, writer);
    QFETCH(Disk, disk);
    QFETCH(bool, english);
    SmallDisk small;
    QVERIFY(small.mounted());
    // run() already fails the row if the disk changed. The early return keeps the message checks
    // from piling more failures onto one cause.
    const Outcome out = run(writer, small, disk, english);
    if (QTest::currentTestFailed())
        return;

    // Exactly one message: one refusal, not one per attempt or step.
    QCOMPARE(out.said.size(), 1);
    const QString& message = out.said.front();
    // The reason expected depends on how the disk was spoilt; both it and the note about the old
    // file must appear in the interface's language.
    const QString why = disk == Disk::Full
        ? (english ? QStringLiteral("the disk is full") : QStringLiteral("диск заполнен"))
        : (english ? QStringLiteral("the folder is read-only")
                   : QStringLiteral("папка только для чтения"));
    const QString kept = english ? QStringLiteral("the previous file is unchanged")
                                 : QStringLiteral("прежний файл не изменён");
    QVERIFY2(message.contains(why) && message.contains(kept), qPrintable(message));
    // A refused command-line write must also end the process with status 1.
    if (writer.startsWith(QLatin1String("command line")))
        QCOMPARE(out.status, 1);
}

Outcome TestFullDisk::run(const QString& writer, const SmallDisk& small, Disk disk, bool english)
{
    Outcome out;
    // Records a failure at this line and returns the Outcome as far as it was filled.
    const auto failed = [&out](const char* why) {
        QTest::qFail(why, __FILE__, __LINE__);
        return out;
    };
    // Compares first the set of names, then each old file's bytes. A missing file reads as empty
    // bytes through value(), so it shows as a size mismatch as well.
    const auto unchanged = [&](const QMap<QString, QByteArray>& before) {
        const auto after = small.files();
        if (after.keys() != before.keys())
            QTest::qFail(qPrintable(QStringLiteral("the disk holds %1 instead of %2")
                                        .arg(after.keys().join(','), before.keys().join(','))),
                __FILE__, __LINE__);
        for (auto it = before.begin(); it != before.end(); ++it)
            if (after.value(it.key()) != it.value())
                QTest::qFail(qPrintable(QStringLiteral("%1 is %2 bytes instead of its old %3")
                                            .arg(it.key())
                                            .arg(after.value(it.key()).size())
                                            .arg(it.value().size())),
                    __FILE__, __LINE__);
    };

    // Command-line writers run the program as a child process. Every such writer targets "out" on
    // the small disk, over an old file put there while there is room.
    if (writer.startsWith(QLatin1String("command line"))) {
        const QString target = small.path(QStringLiteral("out"));
        small.put(QStringLiteral("out"), "an older file\n");
        QStringList arguments;
        if (writer == QLatin1String("command line spice"))
            arguments = {"--spice", target, "--tube", "el34"};
        else if (writer == QLatin1String("command line fit"))
            arguments = {"--fit-tube", tracer_, "--kind", "triode", "--pa-max", "40", "--ua-max",
                "450", "--out", target};
        else if (writer == QLatin1String("command line fit spice"))
            arguments = {"--fit-tube", tracer_, "--kind", "triode", "--pa-max", "40", "--ua-max",
                "450", "--out", home_.filePath(QStringLiteral("fitted.json")), "--spice", target};
        else {
            // The report row first saves a default design to home_. The Driver lives only inside
            // the braces, so it is gone before the child process starts.
            const QString design = home_.filePath(QStringLiteral("design.odnotakt"));
            {
                Driver d;
                if (!document(d).saveTo(nullptr, design))
                    return failed("no design to report on");
            }
            arguments = {"--report", target, design};
        }
        // The snapshot is taken after the old file is in place and before the disk is spoilt, so
        // anything the write adds or changes shows up.
        const auto before = small.files();
        small.spoil(disk);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LANGUAGE sets the language of the child's messages to match the row.
        env.insert(
            QStringLiteral("LANGUAGE"), english ? QStringLiteral("en") : QStringLiteral("ru"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ODNOTAKT_PROGRAM), arguments);
        // Two minutes at most for the child to finish.
        if (!p.waitForFinished(120000))
            return failed("the program did not finish");
        out.status = p.exitCode();
        // Only stderr lines starting with the program's prefix count as messages, so other output
        // on stderr is not counted.
        out.said = QString::fromLocal8Bit(p.readAllStandardError())
                       .split('\n', Qt::SkipEmptyParts)
                       .filter(QRegularExpression(QStringLiteral("^odnotakt: ")));
        unchanged(before);
        small.mend(disk);
        return out;
    }

    // The GUI's writers, with their old files written by themselves.
    qputenv("XDG_DATA_HOME", small.path(QStringLiteral("data")).toUtf8());
    UserTubes::instance().reload();
    UserCores::instance().reload();
    Driver d;
    applyLanguage(english ? Language::English : Language::Russian);
    const QString target = small.path(QStringLiteral("out"));
    QMap<QString, QByteArray> before;
    // Snapshots the disk after the writer's first good write, then spoils it, so the writer's own
    // old file is the one that must survive.
    const auto spoil = [&] {
        before = small.files();
        small.spoil(disk);
    };

    // The second save goes through the Save action, as the user would save. After a refusal the
    // document must still count as modified.
    if (writer == QLatin1String("design")) {
        if (!document(d).saveTo(nullptr, target))
            return failed("the first save failed");
        spoil();
        d.click(S::Form1, "Command2");
        d.type(S::Form2, &DesignState::Ua0, QStringLiteral("250"));
        d.screen(S::Form2).findChild<QAction*>(QStringLiteral("actionSave"))->trigger();
        if (!document(d).modified())
            QTest::qFail("the design is taken as saved", __FILE__, __LINE__);
    } else if (writer == QLatin1String("report")) {
        if (!document(d).writeReport(nullptr, target))
            return failed("the first report failed");
        spoil();
        document(d).writeReport(nullptr, target);
    } else if (writer == QLatin1String("spice")) {
        d.click(S::Form1, "Command2");
        auto* w = qobject_cast<TubeWindow*>(tubeWindowWith(d, S::Form2, "EL34"));
        if (!w || !w->writeSpice(target))
            return failed("the first export failed");
        spoil();
        w->writeSpice(target);
    } else if (writer == QLatin1String("sweep csv")) {
        d.click(S::Form1, "Command2");
        QWidget* tube = tubeWindowWith(d, S::Form2, "6П14П");
        d.shell->tubeSession().setScreenVoltage(250);
        d.shell->tubeSession().setPoint({250, -7.3, 5200});
        part<QPushButton>(tube, "takeReadings")->click();
        d.click(S::Form2, "Command1");
        d.screen(S::Form2).findChild<QAction*>(QStringLiteral("actionSweep"))->trigger();
        auto* w = qobject_cast<SweepWindow*>(topLevel("SweepForm"));
        if (!w || !w->writeCsv(target))
            return failed("the first table failed");
        spoil();
        w->writeCsv(target);
    } else if (writer == QLatin1String("chart points")) {
        const QString image = home_.filePath(QStringLiteral("chart.png"));
        QImage white(400, 300, QImage::Format_RGB32);
        white.fill(Qt::white);
        white.save(image);
        d.click(S::Form1, "Command2");
        d.screen(S::Form2).findChild<QAction*>(QStringLiteral("actionChartDigitiser"))->trigger();
        auto* w = qobject_cast<ChartWindow*>(shownWindow("ChartForm"));
        if (!w || !w->openFile(image))
            return failed("no chart");
        const auto pickAndClick = [&](const char* button, PixelPoint at) {
            part<QPushButton>(w, button)->setChecked(true);
            w->clicked(at, false);
        };
        pickAndClick("pickUa1", {50, 250});
        spoil();
        pickAndClick("pickUa2", {350, 250});
        out.said << part<QLabel>(w, "chartStatus")->text();
        unchanged(before);
        small.mend(disk);
        return out;
    } else if (writer == QLatin1String("user tube")) {
        const Tube* el34 = tubeLibrary().find("el34");
        TubeFile file {*el34, std::nullopt};
        file.tube.names = {"Моя EL34"};
        const UserTube& mine = UserTubes::instance().add(file);
        spoil();
        try {
            UserTubes::instance().rename(mine.tube.id, {"Другое имя"});
        } catch (const UserTubeError& e) {
            d.messages << QString::fromStdString(e.what());
        }
    } else if (writer == QLatin1String("user core")) {
        const UserCore& mine
            = UserCores::instance().add("Мой Ш22", CoreKind::Shell, {22, 30, 11, 33, 11});
        spoil();
        try {
            UserCores::instance().rename(mine.id, "Другой Ш22");
        } catch (const UserCoreError& e) {
            d.messages << QString::fromStdString(e.what());
        }
    } else {
        // A writer name with no branch fails the row, so a data row cannot pass without being run.
        return failed("no such writer");
    }
    out.said = d.messages;
    unchanged(before);
    small.mend(disk);
    return out;
}

void TestFullDisk::designSavedOnceThereIsRoom_data()
{
    QTest::addColumn<Disk>("disk");
    QTest::newRow("full") << Disk::Full;
    QTest::newRow("read-only") << Disk::ReadOnly;
}

// Refused, the design stays unsaved and the next Ctrl+S tries again.
void TestFullDisk::designSavedOnceThereIsRoom()
{
    QFETCH(Disk, disk);
    SmallDisk small;
    QVERIFY(small.mounted());
    const QString path = small.path(QStringLiteral("расчёт.odnotakt"));
    Driver d;
    QVERIFY(document(d).saveTo(nullptr, path));
    // The saved bytes are kept to prove that a refused save leaves them untouched.
    const QByteArray old = small.files().value(QStringLiteral("расчёт.odnotakt"));
    d.click(S::Form1, "Command2");
    d.type(S::Form2, &DesignState::Ua0, QStringLiteral("250"));
    QVERIFY(document(d).modified());

    small.spoil(disk);
    auto* save = d.screen(S::Form2).findChild<QAction*>(QStringLiteral("actionSave"));
    save->trigger();
    // One message for the refusal.
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(document(d).modified());
    QCOMPARE(small.files().value(QStringLiteral("расчёт.odnotakt")), old);

    small.mend(disk);
    save->trigger();
    // Still one: the save that succeeds adds no message.
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(!document(d).modified());
    QVERIFY(small.files().value(QStringLiteral("расчёт.odnotakt")) != old);
    // Only the design remains on the disk: no temporary or partial file beside it.
    QCOMPARE(small.files().size(), 1);
}

// Settings that cannot be written lose nothing and block nothing: the
// language is switched and the design saved elsewhere without a word.
void TestFullDisk::settingsOnAFullDisk()
{
    SmallDisk small;
    QVERIFY(small.mounted());
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // Settings move onto the small disk, which is filled before the Driver exists, so every
    // settings write finds no room. The saved variable restores the setting from initTestCase at
    // the end.
    qputenv("XDG_CONFIG_HOME", small.path(QStringLiteral("config")).toUtf8());
    small.fill();
    {
        // The Driver lives inside the braces, so it is destroyed and its events are settled before
        // XDG_CONFIG_HOME is restored.
        Driver d;
        auto* english
            = d.screen(S::Form1).findChild<QAction*>(QStringLiteral("actionLanguageEnglish"));
        QVERIFY(english);
        english->trigger();
        QCOMPARE(currentLanguage(), Language::English);
        QVERIFY(document(d).saveTo(nullptr, home_.filePath(QStringLiteral("elsewhere.odnotakt"))));
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
    }
    Driver::settle();
    qputenv("XDG_CONFIG_HOME", config);
}

namespace {

// Before Qt starts a thread: a new user namespace needs a lone thread.
void enterBeforeAnyThread()
{
    cannotMount = enterOwnMountNamespace();
}

} // namespace

ODNOTAKT_TEST_WITH(TestFullDisk, TestApp::Widgets, enterBeforeAnyThread)

#include "test_full_disk.moc"
