// SPDX-License-Identifier: GPL-3.0-or-later
// Random use: a seeded monkey types, clicks and closes windows on whatever
// screens are visible and checks after every action what must always hold.
// MONKEY_ACTIONS and MONKEY_SEED set the length and the seed of the run.
#include "app/screens.h"
#include "core/numbers.h"
#include "support/gui_driver.h"

#include <QTest>

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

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

enum class Kind { Type, Fill, Click, Close };

struct Action {
    Kind kind;
    S screen;
    QString control; // the field or button
    QString text; // what was typed
    QString describe() const
    {
        static const char* names[] = {"type", "fill", "click", "close"};
        QString shown
            = text.size() > 40 ? text.left(40) + QStringLiteral("…(%1)").arg(text.size()) : text;
        return QStringLiteral("%1 Form%2 %3 '%4'")
            .arg(QLatin1String(names[int(kind)]))
            .arg(int(screen))
            .arg(control, shown);
    }
};

class Monkey {
public:
    explicit Monkey(unsigned seed)
        : rng_(seed)
    {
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
            const QString broken = step();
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

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }

    void startRun()
    {
        driver_.reset();
        Driver::settle();
        driver_ = std::make_unique<Driver>();
        ++runs_;
        menuLeft_ = false;
        expected_.clear();
        for (int i = 1; i <= kScreenCount; ++i)
            known_[size_t(i)] = driver_->find(S(i));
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

    // Picks and performs one action on a visible screen.
    void act()
    {
        const QList<S> visible = visibleScreens();
        const S id = visible[pick(int(visible.size()))];
        Screen& screen = driver_->screen(id);
        const auto fields = screen.findChildren<QLineEdit*>();
        const auto buttons = screen.findChildren<QPushButton*>();
        const int roll = pick(100);
        if (roll < 45 && !fields.isEmpty()) {
            QLineEdit* field = fields[pick(int(fields.size()))];
            last_ = {Kind::Type, id, field->objectName(), randomText()};
            field->setText(last_.text);
            expected_[key(id, field->objectName())] = field->text();
        } else if (roll < 60 && !fields.isEmpty()) {
            last_ = {Kind::Fill, id, {}, {}};
            for (QLineEdit* field : fields) {
                field->setText(sensible());
                expected_[key(id, field->objectName())] = field->text();
            }
        } else if (roll < 97) {
            QPushButton* button = buttons[pick(int(buttons.size()))];
            last_ = {Kind::Click, id, button->objectName(), {}};
            button->click();
        } else {
            last_ = {Kind::Close, id, {}, {}};
            screen.close();
        }
    }

    QString step()
    {
        Driver& d = *driver_;
        const QList<S> visibleBefore = visibleScreens();
        const int faultsBefore = d.shell->faultsReported();
        const qsizetype messagesBefore = d.messages.size();

        act();
        Driver::settle();
        if (trace_)
            qInfo().noquote() << actions_ + 1 << last_.describe() << d.messages.size();

        for (S id : visibleBefore)
            ++seen_[size_t(id)];
        const int raised = d.shell->faultsReported() - faultsBefore;
        const qsizetype shown = d.messages.size() - messagesBefore;
        faults_ += raised;
        if (QApplication::activeModalWidget())
            return QStringLiteral("a modal window is still open");
        if (raised != shown)
            return QStringLiteral("%1 faults raised, %2 messages shown").arg(raised).arg(shown);
        QString quantity;
        for (qsizetype i = messagesBefore; i < d.messages.size(); ++i) {
            if (!d.messages[i].startsWith(QStringLiteral("Ошибка вычисления: ")))
                return QStringLiteral("unexpected message: ") + d.messages[i];
            quantity = faultQuantity(d.messages[i]);
        }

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
        return checkTexts();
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

    std::mt19937 rng_;
    std::unique_ptr<Driver> driver_;
    Action last_ {Kind::Click, S::Form1, {}, {}};
    QHash<QString, QString> expected_;
    std::array<QPointer<Screen>, kScreenCount + 1> known_;
    bool menuLeft_ = false;
    const bool trace_ = envNumber("MONKEY_TRACE", 0) > 0;
    long actions_ = 0;
    long faults_ = 0;
    long runs_ = 0;
    long windingLoads_ = 0;
    std::array<long, kScreenCount + 1> seen_ {};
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
    // A run long enough must have walked every road to its end.
    if (actions >= 2000) {
        for (int i = 1; i <= kScreenCount; ++i)
            QVERIFY2(monkey.seen()[size_t(i)] > 0, qPrintable(QStringLiteral("Form%1").arg(i)));
        QVERIFY(monkey.windingLoads() > 0);
    }
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
