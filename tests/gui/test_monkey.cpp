// SPDX-License-Identifier: GPL-3.0-or-later
// Random use: a seeded monkey types, clicks and closes windows on whatever
// screens are visible, opens the windows of their menus and uses those too
// (fields, lists, charts, keys, drags on the live pictures), now and then
// switches into English and back, and checks after every action what must
// always hold. Every modal dialog the windows open
// (file dialogs, the save and rename dialogs, questions) is answered or
// closed by the monkey, never left waiting for a user. A watchdog turns an action that does
// not come back within MONKEY_WATCHDOG seconds (5) into a failure: a hang is
// a crash. MONKEY_ACTIONS and MONKEY_SEED set the length and the seed of
// the run.
#include "app/screens.h"
#include "assets/live_pictures.h"
#include "assets/pictures.h"
#include "core/numbers.h"
#include "framework/background_work.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"
#include "tubes/ui/chart_window.h"
#include "tubes/user_tubes.h"

#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QWheelEvent>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>

using S = ScreenId;
using D = DesignState;

namespace {

long envNumber(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return end && *end == '\0' && n > 0 ? n : fallback;
}

QString fmt(float value, char separator)
{
    return QString::fromStdString(formatNumber(value, separator));
}
QString tenths(float value, char separator)
{
    RoundTenths(value);
    return fmt(value, separator);
}
QString separatorsReplaced(const QString& text, char separator)
{
    return QString::fromStdString(replaceSeparators(text.toStdString(), separator));
}

// The caption a fault message names ("... вычислить «Vc (cm3)».").
QString faultQuantity(const QString& message)
{
    static const QRegularExpression named(QStringLiteral("вычислить «([^»]+)»"));
    const auto match = named.match(message);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Fails the run when the main thread has not finished an action for the
// limit: the seed, the action and the last actions are printed, then the
// abort lets the test library print where every thread is.
class Watchdog {
public:
    Watchdog(unsigned seed, long limitSeconds)
        : seed_(seed)
        , limit_(std::chrono::seconds(limitSeconds))
        , thread_([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Said before the action is taken, so that a hang names it.
    void starting(long action, const QString& what)
    {
        const std::lock_guard lock(mutex_);
        action_ = action;
        recent_.push_back(QStringLiteral("#%1 %2").arg(action).arg(what).toStdString());
        if (recent_.size() > 20)
            recent_.pop_front();
        beat_ = Clock::now();
    }
    void alive()
    {
        const std::lock_guard lock(mutex_);
        beat_ = Clock::now();
    }

private:
    using Clock = std::chrono::steady_clock;

    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, std::chrono::milliseconds(100));
            if (stop_ || Clock::now() - beat_ < limit_)
                continue;
            std::fprintf(stderr,
                "monkey: FAILED: the program answers nothing for %lld s\n"
                "  seed %u, action %ld\nlast actions:\n",
                static_cast<long long>(limit_.count()), seed_, action_);
            for (const std::string& a : recent_)
                std::fprintf(stderr, "  %s\n", a.c_str());
            std::fprintf(stderr, "replay: MONKEY_SEED=%u MONKEY_ACTIONS=%ld tests/test_monkey\n",
                seed_, action_);
            std::fflush(stderr);
            std::abort();
        }
    }

    const unsigned seed_;
    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    long action_ = 0;
    std::deque<std::string> recent_;
    Clock::time_point beat_ = Clock::now();
    std::thread thread_; // last: starts once the rest is made
};

// The windows the screens' menus open, by object name.
const std::array<const char*, 8> kWindows {"TubeForm", "SweepForm", "CoreForm", "CheckForm",
    "HelpWindow", "TubePointsForm", "ChartForm", "ResponseForm"};

enum class Kind {
    Type,
    Fill,
    Click,
    Close,
    Menu, // a screen's menu entry or its shortcut
    Drag, // on a screen's picture
    Language, // into English and back
    WindowType,
    WindowPick, // a row of a list or a combo box
    WindowClick,
    WindowKey,
    WindowClose,
};

struct Action {
    Kind kind;
    S screen;
    QString control; // the field or button
    QString text; // what was typed
    QString window = {}; // a menu window's name, where the action was in one
    bool inWindow() const { return kind >= Kind::WindowType; }
    QString describe() const
    {
        static const char* names[] = {"type", "fill", "click", "close", "menu", "drag", "language",
            "type", "pick", "click", "key", "close"};
        QString shown
            = text.size() > 40 ? text.left(40) + QStringLiteral("…(%1)").arg(text.size()) : text;
        return QStringLiteral("%1 %2 %3 '%4'")
            .arg(QLatin1String(names[int(kind)]),
                inWindow() ? window : QStringLiteral("Form%1").arg(int(screen)), control, shown);
    }
};

// The drawn chart the monkey digitises: a triode's family Ia = k (Ua +
// mu Ug1)^1.5 in black on a grey grid, Ua 0..400 V across 500 pixels from
// x 60, Ia 0..150 mA up 360 pixels from y 420.
struct DrawnChart {
    double mu;
    static constexpr double k = 0.054;
    static constexpr std::array<double, 4> grids {0, -20, -40, -60};
    static QPointF pixel(double ua, double ia) { return {60 + ua * 1.25, 420 - ia * 2.4}; }
    double current(double ua, double ug1) const
    {
        const double drive = ua + mu * ug1;
        return drive > 0 ? k * std::pow(drive, 1.5) : 0.0;
    }
    QImage image() const
    {
        QImage img(640, 480, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QPen(QColor(200, 200, 200), 1));
        for (int ua = 0; ua <= 400; ua += 50)
            p.drawLine(pixel(ua, 0), pixel(ua, 150));
        for (int ia = 0; ia <= 150; ia += 25)
            p.drawLine(pixel(0, ia), pixel(400, ia));
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(pixel(0, 0), pixel(400, 0));
        p.drawLine(pixel(0, 0), pixel(0, 150));
        for (const double ug1 : grids) {
            QPainterPath path;
            bool first = true;
            for (double ua = 0; ua <= 400; ua += 2) {
                const double ia = current(ua, ug1);
                if (ia > 150)
                    break;
                const QPointF at = pixel(ua, ia);
                if (first)
                    path.moveTo(at);
                else
                    path.lineTo(at);
                first = false;
            }
            p.drawPath(path);
        }
        return img;
    }
};
const std::array<DrawnChart, 2> kCharts {DrawnChart {4.0}, DrawnChart {6.0}};

// Rows of a triode's points as a spreadsheet copies them (Ua, Ug1, Ia).
QString familyRows(const DrawnChart& chart, char separator)
{
    QString rows;
    for (const double ug1 : DrawnChart::grids)
        for (double ua = 50; ua <= 400; ua += 50)
            if (const double ia = chart.current(ua, ug1); ia > 0.5 && ia < 150)
                rows += QStringLiteral("%1\t%2\t%3\n")
                            .arg(fmt(float(ua), separator), fmt(float(ug1), separator),
                                fmt(float(ia), separator));
    return rows;
}

class Monkey {
public:
    explicit Monkey(unsigned seed)
        : rng_(seed)
        , watch_(seed, envNumber("MONKEY_WATCHDOG", 5))
    {
        // What the file dialogs are given: the charts, a file that is no
        // picture, tracer files with and without a header.
        for (size_t i = 0; i < kCharts.size(); ++i) {
            charts_ << files_.filePath(QStringLiteral("chart%1.png").arg(i + 1));
            kCharts[i].image().save(charts_.back());
        }
        const auto write = [this](const QString& name, const QByteArray& bytes) {
            QFile f(files_.filePath(name));
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
            return f.fileName();
        };
        broken_ = write(QStringLiteral("broken.png"), "not a picture\n");
        tracers_ << write(QStringLiteral("traced.csv"),
            "Ua;Ug1;Ia\n" + familyRows(kCharts[0], '.').replace('\t', ';').toUtf8())
                 << write(QStringLiteral("bare.txt"), familyRows(kCharts[1], '.').toUtf8())
                 << write(QStringLiteral("junk.csv"), "Ua;Ia\nabc;\n;;;\n1e999;-5\n");
        modals_.setInterval(5);
        QObject::connect(&modals_, &QTimer::timeout, &modals_, [this] { answerModal(); });
        modals_.start();
    }

    // Runs the given number of actions; returns an empty string or the first
    // broken rule with the action that broke it.
    QString run(long actions)
    {
        startRun();
        for (actions_ = 0; actions_ < actions; ++actions_) {
            if (driver_->shell->ended()) {
                Driver::settle();
                startRun();
            }
            watch_.alive();
            const QString broken = step();
            awaitBackgroundWork();
            if (!broken.isEmpty())
                return QStringLiteral("action %1 (%2): %3")
                    .arg(actions_ + 1)
                    .arg(last_.describe(), broken);
        }
        driver_.reset();
        Driver::settle();
        return {};
    }

    long actions() const { return actions_; }
    long faults() const { return faults_; }
    long runs() const { return runs_; }
    long windingLoads() const { return windingLoads_; }
    const std::array<long, kScreenCount + 1>& seen() const { return seen_; }
    // Actions taken in each menu window, by name.
    const std::map<QString, long>& windowActions() const { return windowActions_; }
    // Modal dialogs answered (a file given, a name typed, the form filled)
    // and closed unanswered.
    long dialogsAnswered() const { return dialogsAnswered_; }
    long dialogsClosed() const { return dialogsClosed_; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }

    // Work beside a window (a fit, a large picture read) ends before the
    // next action, so that where its result lands does not hang on the
    // machine's speed and a seed walks the same road every time. The window
    // answers all the while: the wait processes its events.
    void awaitBackgroundWork()
    {
        const auto busy = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                for (const BackgroundWork* work : w->findChildren<BackgroundWork*>())
                    if (work->busy())
                        return true;
            return false;
        };
        QElapsedTimer waited;
        waited.start();
        while (busy() && waited.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
            watch_.alive();
        }
    }

    void startRun()
    {
        driver_.reset();
        Driver::settle();
        watch_.alive();
        driver_ = std::make_unique<Driver>();
        watch_.alive();
        ++runs_;
        typed_ = {};
        menuLeft_ = false;
        expected_.clear();
        for (int i = 1; i <= kScreenCount; ++i)
            known_[size_t(i)] = driver_->find(S(i));
        // The questions of the user's tubes are answered either way.
        driver_->answer = [this](QMessageBox* box) {
            static const QSet<QString> questions {QStringLiteral("DeleteTubeQuestion"),
                QStringLiteral("ChooseSavedTube"), QStringLiteral("ReplacePointsQuestion")};
            if (!questions.contains(box->objectName()))
                return false;
            box->done(chance(50) ? QMessageBox::Yes : QMessageBox::No);
            return true;
        };
        // A fault message is dismissed as soon as it is up, and recorded.
        Driver* d = driver_.get();
        QObject::connect(d->shell.get(), &Shell::faultReported, d->shell.get(), [d] {
            QTimer::singleShot(0, d->shell.get(), [d] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    d->messages << box->text();
                    box->done(QMessageBox::Ok);
                }
            });
        });
    }

    QString key(S id, const QString& field) const
    {
        return QStringLiteral("%1/%2").arg(int(id)).arg(field);
    }

    QList<S> visibleScreens() const
    {
        QList<S> ids;
        for (int i = 1; i <= kScreenCount; ++i)
            if (driver_->visible(S(i)))
                ids << S(i);
        return ids;
    }

    // A number a user would read off a curve: often a fraction (efficiency,
    // fill factor), mostly tens or hundreds.
    QString sensible()
    {
        if (chance(40))
            return QString::number(uniform(0.05, 0.99), 'f', 2);
        return QString::number(uniform(1, 500), 'f', pick(3));
    }

    QString randomText()
    {
        static const char* huge[] = {"1e39", "-1e39", "1e33", "1e34", "-1e35", "1e36", "3.5e36",
            "3.4028236e38", "3.4e38", "1e38", "3e37", "1e37", "-1e37", "1e308", "1e309", "-1e400",
            "1e-45", "1e-46", "1.5e-39", "1e-400", "99999999999999999999999999999999999999999",
            "&HFFFFFFFF", "1d30", "1E20"};
        static const char* junk[] = {"abc", "-", "+", ".", "e", "E5", "&", "&H", "&O", "&X12",
            "1.2.3", "--5", "+-3", "5e", "5e-x", "1e3e3", "абв", "Ом", "12V", "NaN", "inf", "0x1F",
            " ", "..5", "1 2 . 5"};
        const int roll = pick(100);
        if (roll < 35)
            return sensible();
        if (roll < 40)
            return QString();
        if (roll < 47)
            return QString::fromUtf8(junk[pick(int(std::size(junk)))]);
        if (roll < 53)
            return QString::fromUtf8(huge[pick(int(std::size(huge)))]);
        if (roll < 60)
            return QLatin1Char('-') + sensible();
        if (roll < 66) {
            const QString number = sensible();
            return number.contains('.') ? QString(number).replace('.', ',')
                                        : number + QStringLiteral(",5");
        }
        if (roll < 70)
            return longText();
        if (roll < 78) {
            static const char* letters[] = {"e", "E", "d", "D"};
            static const char* signs[] = {"", "+", "-"};
            return sensible() + QLatin1String(letters[pick(4)]) + QLatin1String(signs[pick(3)])
                + QString::number(pick(46));
        }
        if (roll < 84) {
            const bool hex = chance(50);
            const char* digits = hex ? "0123456789ABCDEFabcdef" : "01234567";
            QString text = QLatin1String(hex ? (chance(50) ? "&H" : "&h") : "&O");
            const int n = chance(10) ? 300 : 1 + pick(12);
            for (int i = 0; i < n; ++i)
                text += QLatin1Char(digits[pick(int(std::strlen(digits)))]);
            return text;
        }
        if (roll < 92)
            return QString::number(pick(11));
        return QStringLiteral("%1 %2").arg(pick(100)).arg(pick(100));
    }

    QString longText()
    {
        const int n = chance(10) ? 20000 : 200 + pick(3000);
        switch (pick(4)) {
        case 0:
            return QString(n, QLatin1Char('9'));
        case 1:
            return QStringLiteral("0.") + QString(n, QLatin1Char('0')) + QStringLiteral("1e")
                + QString::number(n);
        case 2:
            return QStringLiteral("1e") + QString(n, QLatin1Char('9'));
        default: {
            QString text;
            text.reserve(n);
            for (int i = 0; i < n; ++i)
                text += QLatin1Char("0123456789.,eE-+ xz&H"[pick(21)]);
            return text;
        }
        }
    }

    // The action is named to the watchdog before it is taken.
    void announce(Action action)
    {
        last_ = std::move(action);
        watch_.starting(actions_ + 1, last_.describe());
    }

    // Picks and performs one action on a visible screen or menu window.
    void act()
    {
        const QList<QWidget*> windows = visibleWindows();
        if (!windows.isEmpty() && chance(35)) {
            // The window used least so far is the likeliest: some open only
            // at the end of a road.
            std::vector<double> weights;
            for (const QWidget* w : windows) {
                const auto used = windowActions_.find(w->objectName());
                weights.push_back(
                    1.0 / double(1 + (used == windowActions_.end() ? 0 : used->second)));
            }
            actInWindow(
                windows[std::discrete_distribution<int>(weights.begin(), weights.end())(rng_)]);
            return;
        }
        const QList<S> visible = visibleScreens();
        const S id = visible[pick(int(visible.size()))];
        Screen& screen = driver_->screen(id);
        if (chance(2)) {
            roundTripLanguage(screen);
            return;
        }
        // The tube and its sweep are the stage screens' own tools.
        const bool stage = id == S::Form2 || id == S::Form3 || id == S::Form4 || id == S::Form10
            || id == S::Form11;
        // The check is offered on the winding screen alone, seldom reached.
        if (chance(stage ? 15 : id == S::Form9 ? 60 : 6) && openMenuWindow(screen))
            return;
        if (chance(stage ? 20 : 6) && drag(screen))
            return;
        const auto fields = screen.findChildren<QLineEdit*>();
        const auto buttons = screen.findChildren<QPushButton*>();
        const int roll = pick(100);
        if (roll < 45 && !fields.isEmpty()) {
            QLineEdit* field = fields[pick(int(fields.size()))];
            announce({Kind::Type, id, field->objectName(), randomText()});
            field->setText(last_.text);
            expected_[key(id, field->objectName())] = field->text();
        } else if (roll < 60 && !fields.isEmpty()) {
            announce({Kind::Fill, id, {}, {}});
            for (QLineEdit* field : fields) {
                field->setText(sensible());
                expected_[key(id, field->objectName())] = field->text();
            }
        } else if (roll < 97) {
            QPushButton* button = buttons[pick(int(buttons.size()))];
            announce({Kind::Click, id, button->objectName(), {}});
            button->click();
        } else {
            announce({Kind::Close, id, {}, {}});
            screen.close();
        }
    }

    // What a user sees of the screens and windows on view, control by
    // control: texts, colours, choices.
    static QStringList onView()
    {
        QStringList shown;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->objectName() == QLatin1String("HelpWindow"))
                continue;
            shown << top->objectName() + QStringLiteral(" on view");
            int n = 0;
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (!w->isVisible()) // a closed cell editor lingers till deleted
                    continue;
                const QString at
                    = QStringLiteral("%1/%2#%3 %4 ")
                          .arg(top->objectName(), QLatin1String(w->metaObject()->className()))
                          .arg(n++)
                          .arg(w->objectName());
                if (auto* e = qobject_cast<QLineEdit*>(w))
                    shown << at + e->text() + e->palette().color(QPalette::Text).name();
                else if (auto* l = qobject_cast<QLabel*>(w); l && !l->objectName().isEmpty())
                    shown << at + l->text() + l->palette().color(QPalette::WindowText).name();
                else if (auto* c = qobject_cast<QCheckBox*>(w))
                    shown << at + QString::number(c->checkState());
                else if (auto* c = qobject_cast<QComboBox*>(w))
                    shown << at + QString::number(c->currentIndex());
            }
        }
        return shown;
    }

    // Into English and back, from a screen's menu, as a user trying it
    // would: everything on view is as it was, whatever was half done.
    void roundTripLanguage(Screen& screen)
    {
        announce({Kind::Language, screen.id(), QStringLiteral("actionLanguageEnglish"), {}});
        const QStringList before = onView();
        part<QAction>(&screen, "actionLanguageEnglish")->trigger();
        Driver::settle();
        part<QAction>(&screen, "actionLanguageRussian")->trigger();
        Driver::settle();
        const QStringList after = onView();
        for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
            if (before.value(i) != after.value(i)) {
                languageChanged_ = QStringLiteral("after English and back: '%1', was '%2'")
                                       .arg(after.value(i).left(160), before.value(i).left(160));
                return;
            }
    }

    // The menu windows on view.
    QList<QWidget*> visibleWindows() const
    {
        QList<QWidget*> shown;
        for (const char* name : kWindows)
            if (QWidget* w = shownWindow(name))
                shown << w;
        return shown;
    }

    // A menu entry of the screen that opens a window: by its shortcut now
    // and then, as a user would, else from the menu.
    bool openMenuWindow(Screen& screen)
    {
        static const QSet<QString> opening {QStringLiteral("actionTube"),
            QStringLiteral("actionSweep"), QStringLiteral("actionCore"),
            QStringLiteral("actionCoreSuggest"), QStringLiteral("actionCheck"),
            QStringLiteral("actionHelp"), QStringLiteral("actionTubePoints"),
            QStringLiteral("actionChartDigitiser"), QStringLiteral("actionResponse")};
        // Help is on every screen, the new tube's windows on every stage
        // screen: the other windows are asked for more.
        static const QSet<QString> seldom {QStringLiteral("actionHelp"),
            QStringLiteral("actionTubePoints"), QStringLiteral("actionChartDigitiser")};
        // The winding screen's own windows, offered on a screen the walk
        // seldom reaches, more still.
        static const QSet<QString> rare {
            QStringLiteral("actionCheck"), QStringLiteral("actionResponse")};
        QList<QAction*> entries;
        for (QAction* a : screen.findChildren<QAction*>())
            if (opening.contains(a->objectName()))
                for (int n = seldom.contains(a->objectName()) ? 1
                         : rare.contains(a->objectName())     ? 8
                                                              : 3;
                     n > 0; --n)
                    entries << a;
        if (entries.isEmpty())
            return false;
        QAction* entry = entries[pick(int(entries.size()))];
        const QKeySequence keys = entry->shortcut();
        if (!keys.isEmpty() && chance(50)) {
            announce({Kind::Menu, screen.id(), entry->objectName(), keys.toString()});
            activate(&screen);
            QTest::keySequence(&screen, keys);
        } else {
            announce({Kind::Menu, screen.id(), entry->objectName(), {}});
            entry->trigger();
        }
        // A window of the winding screen, seldom on view, is used at once:
        // the run may end the screen before the walk comes back to it.
        if (rare.contains(entry->objectName())) {
            Driver::settle();
            const char* name = entry->objectName() == QLatin1String("actionCheck") ? "CheckForm"
                                                                                   : "ResponseForm";
            if (QWidget* w = shownWindow(name))
                actInWindow(w);
        }
        return true;
    }

    static void activate(QWidget* w)
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
    }

    // A modal dialog up (message boxes are the driver's): half are closed
    // unanswered, half answered as a user would; one answered and still up
    // (its answer refused) is closed next time.
    void answerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || qobject_cast<QMessageBox*>(modal))
            return;
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || modal == answered_ || chance(50)) {
            ++dialogsClosed_;
            if (dialog)
                dialog->reject();
            else
                modal->close();
            return;
        }
        answered_ = modal;
        ++dialogsAnswered_;
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            QString file;
            if (files->acceptMode() == QFileDialog::AcceptSave)
                file = files_.filePath(QStringLiteral("export%1.inc").arg(++exports_));
            else if (files->windowTitle().contains(QStringLiteral("трассограф")))
                file = tracers_[pick(int(tracers_.size()))];
            else if (chance(15))
                file = broken_;
            else
                file = charts_[chartShown_ = pick(int(charts_.size()))];
            files->selectFile(file);
            dialog->accept(); // QFileDialog's own, through QDialog
        } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
            // The tube's new names, or a curve's Ug1.
            input->setTextValue(chance(40) ? randomText()
                    : input->objectName().isEmpty()
                    ? QStringLiteral("-%1").arg(pick(80))
                    : QStringLiteral("Обезьяна %1").arg(pick(1000)));
            input->accept();
        } else if (dialog->objectName() == QLatin1String("SaveTubeDialog")) {
            fillSaveDialog(dialog);
        } else {
            auto* box = dialog->findChild<QDialogButtonBox*>();
            if (QPushButton* ok = box ? box->button(QDialogButtonBox::Ok) : nullptr)
                ok->click();
            else
                dialog->reject();
        }
    }

    // Names and limits, mostly good, now and then absurd or missing.
    void fillSaveDialog(QDialog* dialog)
    {
        static const std::pair<const char*, const char*> fields[] {
            {"paMax", "25"}, {"uaMax", "500"}, {"pg2Max", "8"}, {"ikMax", ""}};
        auto* name = part<QLineEdit>(dialog, "tubeName");
        name->setText(chance(80) ? QStringLiteral("Обезьяна %1").arg(pick(1000)) : randomText());
        part<QLineEdit>(dialog, "otherNames")->setText(chance(70) ? QString() : randomText());
        for (const auto& [field, good] : fields)
            if (auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(field)))
                edit->setText(chance(85) ? QString::fromUtf8(good) : randomText());
        part<QPushButton>(dialog, "saveTube")->click();
    }

    // Anywhere in the widget, or a little beyond its edges.
    QPoint somewhere(const QWidget* w, int beyond = 0)
    {
        return {pick(w->width() + 2 * beyond) - beyond, pick(w->height() + 2 * beyond) - beyond};
    }

    // A drag on a live picture of the screen: mostly from A, B or C of its
    // load line, else from anywhere, through a few steps, near and far.
    bool drag(Screen& screen)
    {
        QList<PictureView*> live;
        // A picture is no QObject of its own kind: found by its C++ type.
        for (QFrame* f : screen.findChildren<QFrame*>())
            if (auto* v = dynamic_cast<PictureView*>(f); v && v->liveInput())
                live << v;
        if (live.isEmpty())
            return false;
        PictureView* view = live[pick(int(live.size()))];
        const LiveLayout l = liveLayout(view->id(), *view->liveInput());
        QPoint at = somewhere(view);
        if (l.hasLine && chance(75)) {
            const LoadLinePoint& p = l.line[size_t(2 * pick(3))];
            at = view->fromPicture(l.at(p.ua, p.ia)).toPoint() + QPoint(pick(7) - 3, pick(7) - 3);
        }
        QList<QPoint> path {at};
        for (int n = 1 + pick(6); n > 0; --n) {
            at = chance(60) ? at + QPoint(pick(61) - 30, pick(61) - 30) : somewhere(view, 60);
            path << at;
        }
        QStringList shown;
        for (const QPoint& p : path)
            shown << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        announce({Kind::Drag, screen.id(), view->objectName(), shown.join(QLatin1Char(' '))});
        QTest::mousePress(view, Qt::LeftButton, {}, path.front());
        for (qsizetype i = 1; i < path.size(); ++i)
            QTest::mouseMove(view, path[i]);
        QTest::mouseRelease(view, Qt::LeftButton, {}, path.back());
        return true;
    }

    // What a user types into the tube window: operating points good, absurd
    // and cut off, nothing, letters.
    QString tubeText()
    {
        static const char* points[] = {"3", "25", "-113", "-140", "", "abc", "0", "-0.5", "-7,3",
            "-7.3", "-20", "-60", "250", "300", "450", "1000", "5000", "100000", "1e30", "-1e30",
            "&H10", "-", ",", "1e-30"};
        const int roll = pick(100);
        if (roll < 60)
            return QString::fromUtf8(points[pick(int(std::size(points)))]);
        if (roll < 80)
            return (chance(50) ? QStringLiteral("-") : QString()) + sensible();
        return randomText();
    }

    // Replaces a field's text as a user does, key by key; a long text is
    // pasted.
    void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (text.size() > 60) {
            edit->insert(text);
            return;
        }
        for (const QChar c : text) {
            // QTest::keyClicks refuses Cyrillic.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QApplication::sendEvent(edit, &release);
        }
    }

    void typeAndRemember(const QString& window, QLineEdit* edit, const QString& text)
    {
        announce({Kind::WindowType, S::Form1, edit->objectName(), text, window});
        typeInto(edit, text);
        typed_ = {edit, edit->text()};
    }

    void pickRow(const QString& window, QComboBox* box, int row)
    {
        announce({Kind::WindowPick, S::Form1, box->objectName(), box->itemText(row), window});
        box->setCurrentIndex(row);
    }

    // A key into the window's focused part, the window active: its own
    // shortcuts (Escape closes, F1 helps, Ctrl+C copies) among them.
    void pressKey(QWidget* w, const QString& window)
    {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] {{Qt::Key_Escape, {}},
            {Qt::Key_F1, {}}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Return, {}},
            {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Up, {}},
            {Qt::Key_Down, {}}, {Qt::Key_Left, {}}, {Qt::Key_Right, {}}, {Qt::Key_PageDown, {}},
            {Qt::Key_Space, {}}, {Qt::Key_Home, {}}, {Qt::Key_L, Qt::ControlModifier}};
        const auto& [k, mods] = keys[pick(int(std::size(keys)))];
        announce(
            {Kind::WindowKey, S::Form1, {}, QKeySequence(int(k) | int(mods)).toString(), window});
        activate(w);
        QWidget* target = w->focusWidget() && w->focusWidget()->isVisible() ? w->focusWidget() : w;
        last_.control = target->objectName();
        QTest::keyClick(target, k, mods);
    }

    void click(QWidget* target, const QString& window, QPoint at = {})
    {
        if (at.isNull())
            at = somewhere(target);
        announce({Kind::WindowClick, S::Form1, target->objectName(),
            QStringLiteral("%1,%2").arg(at.x()).arg(at.y()), window});
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    void actInWindow(QWidget* w)
    {
        const QString name = w->objectName();
        ++windowActions_[name];
        const int roll = pick(100);
        if (roll < 10) {
            pressKey(w, name);
            return;
        }
        // Help is read and put away.
        if (roll < (name == QLatin1String("HelpWindow") ? 35 : 14)) {
            announce({Kind::WindowClose, S::Form1, {}, {}, name});
            w->close();
            return;
        }
        if (name == QLatin1String("TubeForm"))
            actInTubeWindow(w);
        else if (name == QLatin1String("SweepForm"))
            actInSweepWindow(w);
        else if (name == QLatin1String("CoreForm"))
            actInCoreWindow(w);
        else if (name == QLatin1String("CheckForm"))
            actInCheckWindow(w);
        else if (name == QLatin1String("TubePointsForm"))
            actInPointsWindow(w);
        else if (name == QLatin1String("ChartForm"))
            actInChartWindow(w);
        else
            actInHelp(w);
    }

    void actInTubeWindow(QWidget* w)
    {
        auto* list = part<QComboBox>(w, "tubeList");
        const int roll = pick(100);
        if (roll < 22 && list->count() > 0) {
            // The tube whose cut-off once hung the pictures, often.
            const int known = list->findText(QStringLiteral("6П3С"), Qt::MatchContains);
            pickRow(
                w->objectName(), list, known >= 0 && chance(30) ? known : pick(int(list->count())));
        } else if (roll < 30) {
            static const char* filters[]
                = {"6П", "EL", "6С", "6Н", "ГУ", "к", "6П3С", "300B", "zzz", "", "6p3s", "l"};
            typeAndRemember(
                w->objectName(), list->lineEdit(), QString::fromUtf8(filters[pick(12)]));
            typed_ = {};
            QTest::keyClick(list->lineEdit(), chance(50) ? Qt::Key_Return : Qt::Key_Escape);
        } else if (roll < 40) {
            auto* connection = part<QComboBox>(w, "connection");
            if (connection->count() > 0)
                pickRow(w->objectName(), connection, pick(int(connection->count())));
            else
                click(part<QPushButton>(w, "takeReadings"), w->objectName());
        } else if (roll < 85) {
            static const char* fields[] = {"ua0", "ug0", "ug2", "ra"};
            auto* edit = part<QLineEdit>(w, fields[pick(4)]);
            if (!edit->isEnabled()) {
                click(part<QPushButton>(w, "takeReadings"), w->objectName());
                return;
            }
            typeAndRemember(w->objectName(), edit, tubeText());
            // Enter takes the readings.
            if (chance(30)) {
                last_.text += QStringLiteral(" + Enter");
                watch_.starting(actions_ + 1, last_.describe());
                QTest::keyClick(edit, Qt::Key_Return);
            }
        } else if (roll < 93) {
            // The user's own tubes: enabled on one of them alone.
            static const char* own[] = {"renameTube", "refitTube", "deleteTube", "exportSpice"};
            auto* b = part<QPushButton>(w, own[pick(4)]);
            if (!b->isEnabled())
                b = part<QPushButton>(w, "exportSpice");
            click(b, w->objectName(), b->rect().center());
        } else {
            auto* take = part<QPushButton>(w, "takeReadings");
            click(take, w->objectName(), take->rect().center());
        }
    }

    void clickButton(QWidget* w, const char* name)
    {
        auto* b = part<QPushButton>(w, name);
        click(b, w->objectName(), b->rect().center());
    }

    // Typed into a cell as a user does: the cell's editor opened, the text
    // typed, then Enter or Tab keep it, Escape drops it.
    void typeCell(QWidget* w, QTableWidget* table)
    {
        QList<int> columns;
        for (int c = 0; c < table->columnCount(); ++c)
            if (!table->isColumnHidden(c))
                columns << c;
        const int row = pick(table->rowCount());
        const int column = columns[pick(int(columns.size()))];
        const QString text = chance(60) ? sensible() : randomText();
        announce({Kind::WindowType, S::Form1, QStringLiteral("cell %1,%2").arg(row).arg(column),
            text, w->objectName()});
        activate(w);
        const QModelIndex index = table->model()->index(row, column);
        table->setCurrentIndex(index);
        table->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(index));
        if (!editor)
            return;
        typeInto(editor, text);
        const QString typed = editor->text();
        const int end = pick(100);
        if (end < 15) {
            last_.text += QStringLiteral(" + Escape");
            QTest::keyClick(editor, Qt::Key_Escape);
            return;
        }
        last_.text += end < 80 ? QStringLiteral(" + Enter") : QStringLiteral(" + Tab");
        QTest::keyClick(editor, end < 80 ? Qt::Key_Return : Qt::Key_Tab);
        typedCell_ = {table, row, column, typed};
    }

    void actInPointsWindow(QWidget* w)
    {
        auto* table = part<QTableWidget>(w, "pointsTable");
        // A fit that came out is often saved: the user's tubes start there.
        if (part<QPushButton>(w, "saveTube")->isEnabled() && chance(40)) {
            clickButton(w, "saveTube");
            return;
        }
        const int roll = pick(100);
        if (roll < 40 && table->rowCount() > 0) {
            typeCell(w, table);
        } else if (roll < 47) {
            clickButton(w, "addPointRow");
        } else if (roll < 53) {
            // A row or a few chosen, then taken away.
            if (table->rowCount() > 0) {
                const int first = pick(table->rowCount());
                const int last = std::min(table->rowCount() - 1, first + pick(3));
                table->clearSelection();
                table->setRangeSelected(
                    QTableWidgetSelectionRange(first, 0, last, table->columnCount() - 1), true);
            }
            clickButton(w, "removePointRows");
        } else if (roll < 60) {
            auto* kind = part<QComboBox>(w, "tubeKind");
            pickRow(w->objectName(), kind, pick(kind->count()));
        } else if (roll < 70) {
            // A family copied from a spreadsheet, else anything at all, at
            // the first cell or anywhere.
            const bool family = chance(60);
            const QString text = family
                ? familyRows(kCharts[size_t(pick(2))], chance(50) ? '.' : ',')
                : QStringLiteral("%1\t%2;%3\n%4")
                      .arg(randomText(), randomText(), randomText(), randomText());
            QGuiApplication::clipboard()->setText(text);
            if (family && chance(70)) {
                // Into a cleared table, as a triode's.
                part<QComboBox>(w, "tubeKind")->setCurrentIndex(0);
                activate(w);
                table->setFocus();
                table->selectAll();
                QTest::keyClick(table, Qt::Key_Delete);
                table->setCurrentCell(0, 0);
            } else if (table->rowCount() > 0) {
                table->setCurrentCell(pick(table->rowCount()), pick(table->columnCount()));
            }
            if (chance(50)) {
                clickButton(w, "pastePoints");
            } else {
                announce({Kind::WindowKey, S::Form1, table->objectName(), QStringLiteral("Ctrl+V"),
                    w->objectName()});
                activate(w);
                table->setFocus();
                QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
            }
            last_.text += QStringLiteral(" '%1'").arg(text.left(40));
        } else if (roll < 74) {
            announce({Kind::WindowKey, S::Form1, table->objectName(), QStringLiteral("Delete"),
                w->objectName()});
            activate(w);
            table->setFocus();
            QTest::keyClick(table, Qt::Key_Delete);
        } else if (roll < 78) {
            clickButton(w, "loadTracer");
        } else if (roll < 92) {
            clickButton(w, "fitModel");
        } else {
            clickButton(w, part<QPushButton>(w, "saveTube")->isEnabled() ? "saveTube" : "fitModel");
        }
    }

    // Somewhere on the chart: on a drawn curve, an axis's tick, a point
    // placed before, or anywhere.
    QPoint onChart(ChartWindow* cw)
    {
        const ChartView* view = cw->view();
        const DrawnChart& chart = kCharts[size_t(chartShown_)];
        const int roll = pick(100);
        QPointF at;
        if (roll < 40) {
            const double ug1 = DrawnChart::grids[size_t(pick(4))];
            const double ua = uniform(0, 400);
            at = DrawnChart::pixel(ua, std::min(150.0, chart.current(ua, ug1)));
        } else if (roll < 55) {
            at = DrawnChart::pixel(50.0 * pick(9), chance(50) ? 0 : 25.0 * pick(7));
        } else if (roll < 75 && !cw->document().state().curves.empty()) {
            const auto& curves = cw->document().state().curves;
            const auto& points = curves[size_t(pick(int(curves.size())))].points;
            if (points.empty())
                return somewhere(view, 20);
            const PixelPoint p = points[size_t(pick(int(points.size())))];
            at = {p.x, p.y};
        } else {
            return somewhere(view, 20);
        }
        return view->toWidget({at.x(), at.y()}).toPoint() + QPoint(pick(5) - 2, pick(5) - 2);
    }

    // The chart's axes set as a user does: a tick clicked and its value
    // typed, for each of the four points.
    void calibrate(ChartWindow* cw)
    {
        static const char* picks[] = {"pickUa1", "pickUa2", "pickIa1", "pickIa2"};
        static const char* values[] = {"ua1Value", "ua2Value", "ia1Value", "ia2Value"};
        const std::array<std::pair<double, double>, 4> ticks {
            {{50, 0}, {400, 0}, {0, 25}, {0, 150}}};
        announce({Kind::WindowClick, S::Form1, QStringLiteral("axes"), {}, cw->objectName()});
        activate(cw);
        for (size_t k = 0; k < 4; ++k) {
            part<QPushButton>(cw, picks[k])->click();
            const QPointF at = DrawnChart::pixel(ticks[k].first, ticks[k].second);
            QTest::mouseClick(
                cw->view(), Qt::LeftButton, {}, cw->view()->toWidget({at.x(), at.y()}).toPoint());
            auto* edit = part<QLineEdit>(cw, values[k]);
            typeInto(edit,
                fmt(float(k < 2 ? ticks[k].first : ticks[k].second),
                    driver_->shell->decimalSeparator()));
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    // A curve added by its Ug1 and clicked along, as a user does.
    void traceCurve(ChartWindow* cw)
    {
        const DrawnChart& chart = kCharts[size_t(chartShown_)];
        const double ug1 = DrawnChart::grids[size_t(pick(4))];
        announce({Kind::WindowClick, S::Form1, QStringLiteral("curve"),
            QStringLiteral("Ug1 %1").arg(ug1), cw->objectName()});
        activate(cw);
        auto* edit = part<QLineEdit>(cw, "ug1Edit");
        typeInto(edit, fmt(float(ug1), driver_->shell->decimalSeparator()));
        QTest::keyClick(edit, Qt::Key_Return);
        for (double ua = 20 + pick(30); ua <= 400; ua += 30 + pick(30)) {
            const double ia = chart.current(ua, ug1);
            if (ia < 1 || ia > 145)
                continue;
            const QPointF at = DrawnChart::pixel(ua, ia);
            QTest::mouseClick(
                cw->view(), Qt::LeftButton, {}, cw->view()->toWidget({at.x(), at.y()}).toPoint());
        }
    }

    void openChart(ChartWindow* cw)
    {
        chartShown_ = pick(int(charts_.size()));
        announce({Kind::WindowPick, S::Form1, QStringLiteral("openFile"),
            QFileInfo(charts_[chartShown_]).fileName(), cw->objectName()});
        cw->openFile(charts_[chartShown_]);
    }

    void actInChartWindow(QWidget* w)
    {
        auto* cw = qobject_cast<ChartWindow*>(w);
        if (!cw)
            throw std::logic_error("ChartForm is no ChartWindow");
        // No file dialog for the monkey to use: the picture is given.
        if (cw->image().isNull() || chance(2)) {
            openChart(cw);
            return;
        }
        ChartView* view = cw->view();
        const QString name = w->objectName();
        if (part<QPushButton>(w, "saveTube")->isEnabled() && chance(25)) {
            clickButton(w, "saveTube");
            return;
        }
        const int roll = pick(100);
        if (roll < 28) {
            const QPoint at = onChart(cw);
            const int how = pick(100);
            const Qt::MouseButton button = how < 80 ? Qt::LeftButton
                : how < 95                          ? Qt::RightButton
                                                    : Qt::MiddleButton;
            const Qt::KeyboardModifiers mods
                = button == Qt::LeftButton && chance(15) ? Qt::ShiftModifier : Qt::NoModifier;
            announce({Kind::WindowClick, S::Form1, view->objectName(),
                QStringLiteral("%1 %2,%3%4")
                    .arg(button == Qt::LeftButton       ? "left"
                            : button == Qt::RightButton ? "right"
                                                        : "middle")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(mods ? " shift" : ""),
                name});
            QTest::mouseClick(view, button, mods, at);
        } else if (roll < 36) {
            QList<QPoint> path {onChart(cw)};
            for (int n = 1 + pick(5); n > 0; --n)
                path << (chance(70) ? path.back() + QPoint(pick(41) - 20, pick(41) - 20)
                                    : somewhere(view, 40));
            const Qt::MouseButton button = chance(80) ? Qt::LeftButton : Qt::MiddleButton;
            QStringList shown;
            for (const QPoint& p : path)
                shown << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
            announce({Kind::WindowClick, S::Form1, view->objectName(),
                QStringLiteral("drag ") + shown.join(QLatin1Char(' ')), name});
            QTest::mousePress(view, button, {}, path.front());
            for (qsizetype i = 1; i < path.size(); ++i) {
                QMouseEvent move(QEvent::MouseMove, path[i], view->mapToGlobal(path[i]),
                    Qt::NoButton, button, Qt::NoModifier);
                QApplication::sendEvent(view, &move);
            }
            QTest::mouseRelease(view, button, {}, path.back());
        } else if (roll < 43) {
            const QPoint at = somewhere(view);
            const int steps = (pick(7) - 3) * 120 + (chance(10) ? pick(200) - 100 : 0);
            announce({Kind::WindowKey, S::Form1, view->objectName(),
                QStringLiteral("wheel %1 at %2,%3").arg(steps).arg(at.x()).arg(at.y()), name});
            QWheelEvent wheel(at, view->mapToGlobal(at), {}, {0, steps}, Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
        } else if (roll < 52) {
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] {
                {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Plus, {}}, {Qt::Key_Minus, {}},
                {Qt::Key_0, {}}, {Qt::Key_Equal, {}}, {Qt::Key_Space, {}},
                {Qt::Key_O, Qt::ControlModifier}};
            const auto& [k, mods] = keys[pick(int(std::size(keys)))];
            announce({Kind::WindowKey, S::Form1, view->objectName(),
                QKeySequence(int(k) | int(mods)).toString(), name});
            activate(w);
            view->setFocus();
            QTest::keyClick(view, k, mods);
        } else if (roll < 57) {
            static const char* picks[] = {"pickUa1", "pickUa2", "pickIa1", "pickIa2"};
            clickButton(w, picks[pick(4)]);
        } else if (roll < 64) {
            static const char* values[] = {"ua1Value", "ua2Value", "ia1Value", "ia2Value"};
            auto* edit = part<QLineEdit>(w, values[pick(4)]);
            typeAndRemember(name, edit, chance(50) ? QString::number(25 * pick(17)) : randomText());
            last_.text += QStringLiteral(" + Enter");
            watch_.starting(actions_ + 1, last_.describe());
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (roll < 70) {
            auto* edit = part<QLineEdit>(w, "ug1Edit");
            typeAndRemember(
                name, edit, chance(50) ? QStringLiteral("-%1").arg(10 * pick(8)) : randomText());
            typed_ = {}; // Enter adds the curve and clears the field
            if (chance(50)) {
                QTest::keyClick(edit, Qt::Key_Return);
                last_.text += QStringLiteral(" + Enter");
            } else {
                part<QPushButton>(w, "addCurve")->click();
                last_.text += QStringLiteral(" + addCurve");
            }
        } else if (roll < 73) {
            clickButton(w, "removeCurve");
        } else if (roll < 76) {
            auto* kind = part<QComboBox>(w, "tubeKind");
            pickRow(name, kind, pick(kind->count()));
        } else if (roll < 79) {
            auto* edit = part<QLineEdit>(w, "ug2Edit");
            if (!edit->isEnabled()) {
                clickButton(w, "fitModel");
                return;
            }
            typeAndRemember(name, edit, chance(50) ? QString::number(50 * pick(9)) : randomText());
            last_.text += QStringLiteral(" + Enter");
            watch_.starting(actions_ + 1, last_.describe());
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (roll < 83) {
            auto* list = part<QListWidget>(w, "curveList");
            if (list->count() == 0) {
                traceCurve(cw);
                return;
            }
            const int row = pick(list->count());
            // A double click asks the curve's Ug1 anew.
            const QPoint at = list->visualItemRect(list->item(row)).center();
            announce({Kind::WindowClick, S::Form1, list->objectName(),
                QStringLiteral("%1 %2").arg(chance(50) ? "double" : "single").arg(row), name});
            if (last_.text.startsWith(QLatin1String("double")))
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        } else if (roll < 85) {
            auto* snap = part<QCheckBox>(w, "snapToLine");
            announce({Kind::WindowClick, S::Form1, snap->objectName(), {}, name});
            snap->toggle();
        } else if (roll < 87) {
            clickButton(w, "openImage");
        } else if (roll < 90) {
            calibrate(cw);
        } else if (roll < 93) {
            traceCurve(cw);
        } else if (roll < 98) {
            clickButton(w, "fitModel");
        } else {
            clickButton(w, part<QPushButton>(w, "saveTube")->isEnabled() ? "saveTube" : "fitModel");
        }
    }

    void actInSweepWindow(QWidget* w)
    {
        const int roll = pick(100);
        auto* load = part<QWidget>(w, "loadChart");
        if (roll < 45) {
            click(load, w->objectName());
        } else if (roll < 60) {
            click(part<QWidget>(w, "driveChart"), w->objectName());
        } else if (roll < 80) {
            const Qt::Key k = chance(50) ? Qt::Key_Left : Qt::Key_Right;
            announce({Kind::WindowKey, S::Form1, load->objectName(), QKeySequence(k).toString(),
                w->objectName()});
            QTest::keyClick(load, k);
        } else {
            // Not «Сохранить CSV…»: its file dialog waits for a user.
            auto* copy = part<QPushButton>(w, "copySweep");
            click(copy, w->objectName(), copy->rect().center());
        }
    }

    void actInCoreWindow(QWidget* w)
    {
        auto* list = part<QListWidget>(w, "coreList");
        const int roll = pick(100);
        if (roll < 35 && list->count() > 0) {
            const int row = pick(list->count());
            announce({Kind::WindowPick, S::Form1, list->objectName(), list->item(row)->text(),
                w->objectName()});
            list->setCurrentRow(row);
        } else if (roll < 55 && list->count() > 0) {
            // A double click writes the row.
            const int row = pick(list->count());
            list->scrollToItem(list->item(row));
            const QPoint at = list->visualItemRect(list->item(row)).center();
            announce({Kind::WindowClick, S::Form1, list->objectName(),
                QStringLiteral("double %1").arg(list->item(row)->text()), w->objectName()});
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else if (roll < 80) {
            auto* write = part<QPushButton>(w, "writeCore");
            click(write, w->objectName(), write->rect().center());
        } else {
            const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_End};
            const Qt::Key k = keys[pick(4)];
            announce({Kind::WindowKey, S::Form1, list->objectName(), QKeySequence(k).toString(),
                w->objectName()});
            QTest::keyClick(list, k);
        }
    }

    void actInCheckWindow(QWidget* w)
    {
        auto* steel = part<QComboBox>(w, "steel");
        if (chance(35) && steel->count() > 0) {
            pickRow(w->objectName(), steel, pick(int(steel->count())));
            return;
        }
        static const char* saturations[] = {"0", "-1", "15000", "16000", "1", "abc", "", "1e39"};
        typeAndRemember(w->objectName(), part<QLineEdit>(w, "saturation"),
            chance(50) ? QString::fromUtf8(saturations[pick(8)]) : randomText());
    }

    void actInHelp(QWidget* w)
    {
        auto* browser = qobject_cast<QTextBrowser*>(w);
        if (!browser || chance(40)) {
            pressKey(w, w->objectName());
            return;
        }
        // Links lead to the other pages.
        click(browser->viewport(), w->objectName());
    }

    QString step()
    {
        Driver& d = *driver_;
        const QList<S> visibleBefore = visibleScreens();
        const int faultsBefore = d.shell->faultsReported();
        const qsizetype messagesBefore = d.messages.size();

        act();
        Driver::settle();
        if (!languageChanged_.isEmpty())
            return languageChanged_;
        // A completer's list left open is let go, as a user would.
        for (int n = 0; n < 3 && QApplication::activePopupWidget(); ++n) {
            QApplication::activePopupWidget()->close();
            Driver::settle();
        }
        if (trace_) {
            QStringList windows;
            for (const QWidget* w : visibleWindows())
                windows << w->objectName();
            qInfo().noquote() << actions_ + 1 << last_.describe() << d.messages.size()
                              << windows.join(QLatin1Char(','));
        }

        for (S id : visibleBefore)
            ++seen_[size_t(id)];
        const int raised = d.shell->faultsReported() - faultsBefore;
        const qsizetype shown = d.messages.size() - messagesBefore;
        faults_ += raised;
        if (QApplication::activeModalWidget())
            return QStringLiteral("a modal window is still open");
        if (raised > shown)
            return QStringLiteral("%1 faults raised, %2 messages shown").arg(raised).arg(shown);
        // What the menu windows may tell: no tube yet, no readings there, no
        // core to offer.
        static const QStringList notices {QStringLiteral("Сначала выберите лампу."),
            QStringLiteral("Отсчёты не сняты.\n"),
            QStringLiteral("Развёртка строится по модели лампы."),
            QStringLiteral("В таблице нет стандартных сердечников вида"),
            QStringLiteral("Требуемый объём сердечника Vc ещё не рассчитан"),
            QStringLiteral("В таблице нет сердечника объёмом от Vc")};
        const bool byWindows = last_.kind >= Kind::Menu;
        // The windows of the user's tubes answer their input in their own
        // words; no number in them is infinite or not a number.
        static const QSet<QString> ownButtons {QStringLiteral("renameTube"),
            QStringLiteral("refitTube"), QStringLiteral("deleteTube"),
            QStringLiteral("exportSpice")};
        const bool ownWords = last_.window == QLatin1String("TubePointsForm")
            || last_.window == QLatin1String("ChartForm")
            || (last_.window == QLatin1String("TubeForm") && ownButtons.contains(last_.control));
        static const QRegularExpression notANumber(
            QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption);
        QString quantity;
        qsizetype faultMessages = 0;
        for (qsizetype i = messagesBefore; i < d.messages.size(); ++i) {
            const QString& m = d.messages[i];
            if (ownWords && !m.startsWith(QStringLiteral("Ошибка вычисления: "))) {
                if (notANumber.match(m).hasMatch())
                    return QStringLiteral("the message shows a non-finite number: ") + m;
                continue;
            }
            if (byWindows && std::any_of(notices.begin(), notices.end(), [&m](const QString& n) {
                    return m.startsWith(n);
                }))
                continue;
            if (!m.startsWith(QStringLiteral("Ошибка вычисления: ")))
                return QStringLiteral("unexpected message: ") + m;
            quantity = faultQuantity(m);
            ++faultMessages;
        }
        if (raised != faultMessages)
            return QStringLiteral("%1 faults raised, %2 fault messages shown")
                .arg(raised)
                .arg(faultMessages);

        if (d.shell->ended())
            return {};
        const QList<S> visible = visibleScreens();
        if (visible.isEmpty())
            return QStringLiteral("no screen is visible but the run goes on");
        if (raised > 0 && visible != visibleBefore)
            return QStringLiteral("a fault did not stop the move");

        if (const QString e = checkOneOfEach(); !e.isEmpty())
            return e;
        if (!menuLeft_ && !d.visible(S::Form1))
            menuLeft_ = true;
        else if (menuLeft_ && d.visible(S::Form1))
            return QStringLiteral("the main menu is shown again");

        const float* field = reinterpret_cast<const float*>(&d.shell->state());
        for (int i = 0; i < kDesignStateFieldCount; ++i)
            if (!std::isfinite(field[i]))
                return QStringLiteral("design record field %1 is not finite").arg(i);

        trackProgramWrites(raised > 0, quantity);
        if (byWindows)
            if (const QString e = retakeWindowWrites(); !e.isEmpty())
                return e;
        if (const QString e = checkTyped(); !e.isEmpty())
            return e;
        if (const QString e = checkTypedCell(); !e.isEmpty())
            return e;
        if (const QString e = checkWindows(); !e.isEmpty())
            return e;
        return checkTexts();
    }

    // The menu windows write into the screens: the tube window its readings
    // into the stage screens (after its own actions, a drag on a picture, a
    // load picked on the sweep), the core window a core's sizes. What they
    // wrote is expected from now on, and it is a number.
    QString retakeWindowWrites()
    {
        for (const S id :
            {S::Form2, S::Form3, S::Form4, S::Form10, S::Form11, S::Form7, S::Form8}) {
            const Screen* screen = driver_->find(id);
            if (!screen)
                continue;
            for (const QLineEdit* field : screen->findChildren<QLineEdit*>()) {
                QString& want = expected_[key(id, field->objectName())];
                if (field->text() == want)
                    continue;
                if (!std::isfinite(parseNumber(replaceCommas(field->text().toStdString()))))
                    return QStringLiteral("Form%1 %2 was written '%3'")
                        .arg(int(id))
                        .arg(field->objectName(), field->text().left(60));
                want = field->text();
            }
        }
        return {};
    }

    // Nothing typed into a menu window is lost: the field holds it after
    // the window has followed the change.
    QString checkTyped()
    {
        const auto typed = std::exchange(typed_, {});
        if (!typed.edit || typed.edit->text() == typed.text)
            return {};
        return QStringLiteral("%1 holds '%2' after '%3' was typed")
            .arg(typed.edit->objectName(), typed.edit->text().left(60), typed.text.left(60));
    }

    // A cell typed and kept holds what was typed.
    QString checkTypedCell()
    {
        const TypedCell cell = std::exchange(typedCell_, {});
        if (!cell.table)
            return {};
        const QTableWidgetItem* item = cell.table->item(cell.row, cell.column);
        const QString now = item ? item->text() : QString();
        if (now == cell.text)
            return {};
        return QStringLiteral("pointsTable cell %1,%2 holds '%3' after '%4' was typed")
            .arg(cell.row)
            .arg(cell.column)
            .arg(now.left(60), cell.text.left(60));
    }

    // One of each menu window on view, and no label of one shows a value
    // that is not a number.
    QString checkWindows() const
    {
        static const QRegularExpression notANumber(
            QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption);
        for (const char* name : kWindows) {
            int shown = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(name) && w->isVisible())
                    ++shown;
            if (shown > 1)
                return QStringLiteral("%1 %2 windows on view").arg(shown).arg(QLatin1String(name));
            const QWidget* w = shownWindow(name);
            if (!w || QLatin1String(name) == QLatin1String("HelpWindow"))
                continue;
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (notANumber.match(l->text()).hasMatch())
                    return QStringLiteral("%1 %2 shows '%3'")
                        .arg(QLatin1String(name), l->objectName(), l->text().left(80));
        }
        return {};
    }

    // One window per screen, and every visible one is the registry's own.
    QString checkOneOfEach() const
    {
        QSet<QString> names;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* screen = qobject_cast<Screen*>(w);
            if (!screen || !screen->isVisible())
                continue;
            if (names.contains(screen->objectName()))
                return QStringLiteral("two visible %1").arg(screen->objectName());
            names.insert(screen->objectName());
            if (driver_->find(screen->id()) != screen)
                return QStringLiteral("visible %1 is not in the registry")
                    .arg(screen->objectName());
        }
        return {};
    }

    // The fields the program itself writes: the hand-offs into Form5, Form5's
    // separator replacement and Bm, Form9's turns on load.
    void trackProgramWrites(bool faulted, const QString& quantity)
    {
        const DesignState& st = driver_->shell->state();
        const char sep = driver_->shell->decimalSeparator();
        std::array<bool, kScreenCount + 1> created {};
        for (int i = 1; i <= kScreenCount; ++i) {
            Screen* now = driver_->find(S(i));
            if (known_[size_t(i)].data() != now) {
                // A new instance (or none): every field starts empty.
                for (auto it = expected_.begin(); it != expected_.end();)
                    it = it.key().startsWith(QString::number(i) + '/') ? expected_.erase(it)
                                                                       : std::next(it);
                known_[size_t(i)] = now;
                created[size_t(i)] = now != nullptr;
            }
        }
        const auto name
            = [](S id, Quantity q) { return QLatin1String(declarationOf(id).bound(q).name); };
        const auto set = [&](S id, Quantity q, const QString& text) {
            expected_[key(id, name(id, q))] = text;
        };
        if (last_.kind != Kind::Click)
            return;

        if (last_.screen == S::Form5 && last_.control == QLatin1String("Command1")) {
            for (const Member f : {&D::EtaT, &D::Pout, &D::Ra, &D::Ri, &D::Um, &D::Ia0})
                set(S::Form5, f,
                    separatorsReplaced(expected_.value(key(S::Form5, name(S::Form5, f))), sep));
            if (!faulted)
                set(S::Form5, &D::Bm, separatorsReplaced(tenths(st.Bm, sep), sep));
            else if (quantity == QLatin1String("Vc (cm3)"))
                set(S::Form5, &D::Bm, tenths(st.Bm, sep));
        }
        if ((last_.screen == S::Form4 || last_.screen == S::Form11)
            && last_.control == QLatin1String("Command2")) {
            // A faulted hand-off writes nothing at all.
            if (faulted)
                return;
            set(S::Form5, &D::EtaT, fmt(st.EtaT, sep));
            set(S::Form5, &D::Pout, fmt(st.Pout, sep));
            set(S::Form5, &D::Ra, fmt(st.Ra, sep));
            set(S::Form5, &D::Ri, tenths(st.Ri, sep));
            set(S::Form5, &D::Um, tenths(st.Um, sep));
            if (last_.screen == S::Form4)
                set(S::Form5, &D::Ia0, fmt(st.Ia0, sep));
        }
        if (created[size_t(S::Form9)]) {
            ++windingLoads_;
            set(S::Form9, &D::W1, separatorsReplaced(tenths(st.W1, sep), sep));
        }
    }

    // Every field of every screen holds what was typed or what the program
    // wrote; labels never show a non-finite value.
    QString checkTexts() const
    {
        for (int i = 1; i <= kScreenCount; ++i) {
            const Screen* screen = driver_->find(S(i));
            if (!screen)
                continue;
            for (const QLineEdit* field : screen->findChildren<QLineEdit*>()) {
                const QString want = expected_.value(key(S(i), field->objectName()));
                if (field->text() != want)
                    return QStringLiteral("Form%1 %2 holds '%3', expected '%4'")
                        .arg(i)
                        .arg(field->objectName(), field->text().left(60), want.left(60));
            }
            for (const QLabel* label : screen->findChildren<QLabel*>()) {
                const QString text = label->text();
                if (text.contains(QLatin1String("Inf")) || text.contains(QLatin1String("NaN")))
                    return QStringLiteral("Form%1 %2 shows '%3'")
                        .arg(i)
                        .arg(label->objectName(), text);
            }
        }
        return {};
    }

    struct Typed {
        QPointer<QLineEdit> edit;
        QString text;
    };

    std::mt19937 rng_;
    Watchdog watch_;
    std::unique_ptr<Driver> driver_;
    Typed typed_; // what the last action typed into a menu window
    Action last_ {Kind::Click, S::Form1, {}, {}};
    QHash<QString, QString> expected_;
    std::array<QPointer<Screen>, kScreenCount + 1> known_;
    bool menuLeft_ = false;
    const bool trace_ = envNumber("MONKEY_TRACE", 0) > 0;
    long actions_ = 0;
    QString languageChanged_; // what a trip into English and back changed
    long faults_ = 0;
    long runs_ = 0;
    long windingLoads_ = 0;
    std::array<long, kScreenCount + 1> seen_ {};
    std::map<QString, long> windowActions_;
    // The files the dialogs are given, in a folder of the run's own.
    QTemporaryDir files_;
    QStringList charts_;
    QStringList tracers_;
    QString broken_;
    int chartShown_ = 0; // which of kCharts the chart window shows
    int exports_ = 0;
    QTimer modals_;
    QPointer<QWidget> answered_;
    long dialogsAnswered_ = 0;
    long dialogsClosed_ = 0;
    // A cell typed and committed: it must hold the text.
    struct TypedCell {
        QPointer<QTableWidget> table;
        int row = -1;
        int column = -1;
        QString text;
    } typedCell_;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomUse();
};

void TestMonkey::randomUse()
{
    const long actions = envNumber("MONKEY_ACTIONS", 5000);
    const auto seed = unsigned(envNumber("MONKEY_SEED", 7));
    // The user's tubes, kept charts and settings go to a folder of the run's
    // own, never the user's.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    Monkey monkey(seed);
    QElapsedTimer clock;
    clock.start();
    const QString broken = monkey.run(actions);
    const double seconds = double(clock.elapsed()) / 1000.0;
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, ").arg(seed) + broken));

    QStringList reached;
    for (int i = 1; i <= kScreenCount; ++i)
        reached << QStringLiteral("Form%1 %2").arg(i).arg(monkey.seen()[size_t(i)]);
    qInfo().noquote() << QStringLiteral(
        "monkey: seed %1, %2 actions in %3 s, %4 faults raised, %5 runs started, "
        "%6 winding screens loaded")
                             .arg(seed)
                             .arg(monkey.actions())
                             .arg(seconds, 0, 'f', 1)
                             .arg(monkey.faults())
                             .arg(monkey.runs())
                             .arg(monkey.windingLoads());
    qInfo().noquote() << "monkey: actions with the screen visible:"
                      << reached.join(QStringLiteral(", "));
    QStringList used;
    for (const char* name : kWindows)
        used << QStringLiteral("%1 %2")
                    .arg(QLatin1String(name))
                    .arg(monkey.windowActions().count(QLatin1String(name))
                            ? monkey.windowActions().at(QLatin1String(name))
                            : 0);
    qInfo().noquote() << "monkey: actions in the menu windows:" << used.join(QStringLiteral(", "));
    qInfo().noquote() << QStringLiteral("monkey: dialogs answered %1, closed unanswered %2")
                             .arg(monkey.dialogsAnswered())
                             .arg(monkey.dialogsClosed());
    // Saved, renamed, refitted, deleted: how far the user's tubes were taken.
    qInfo().noquote() << QStringLiteral("monkey: user tubes %1 at the end, %2 changes")
                             .arg(UserTubes::instance().tubes().size())
                             .arg(UserTubes::instance().revision());
    // A run long enough must have walked every road to its end.
    if (actions >= 2000) {
        for (int i = 1; i <= kScreenCount; ++i)
            QVERIFY2(monkey.seen()[size_t(i)] > 0, qPrintable(QStringLiteral("Form%1").arg(i)));
        QVERIFY(monkey.windingLoads() > 0);
        for (const char* name : kWindows)
            QVERIFY2(monkey.windowActions().count(QLatin1String(name)) > 0, name);
    }
}

ODNOTAKT_TEST(TestMonkey, TestApp::Widgets)
#include "test_monkey.moc"
