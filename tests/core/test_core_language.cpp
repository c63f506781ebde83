// SPDX-License-Identifier: GPL-3.0-or-later
// The calculations' messages in the interface's language: with a translator
// installed, a message comes out in its words with the values in their
// places; without one, in Russian as written.
#include "core/calculation.h"
#include "core/readings.h"
#include "core/translate.h"
#include "stage/calc/load_line.h"
#include "support/fake_screen.h"
#include "support/fault_capture.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"
#include "transformer/calc/transformer_check.h"

#include <QTest>

#include <map>
#include <utility>

namespace {

// A few of the program's texts in English, as the translation file has
// them; anything else stays as written.
std::string tinyEnglish(const char* context, const char* source)
{
    // Keyed by the translation context and the Russian source. A pair not in the map returns the
    // source unchanged, which is how untranslated text stays Russian.
    static const std::map<std::pair<std::string, std::string>, std::string> english {
        {{"TransformerCheck", "B сумма"}, "B total"},
        {{"TransformerCheck", "%1 (насыщение %2)"}, "%1 (saturation %2)"},
        {{"TransformerCheck", "Гс"}, "G"},
        {{"Readings",
             "Лампа заперта в рабочей точке: при Uc0 = %1 V и Ua0 = %2 V ток анода равен нулю."},
            "The tube is cut off at the operating point: at Uc0 = %1 V and Ua0 = %2 V the anode "
            "current is zero."},
        {{"LoadLine", "Проверьте показания: токи Iamax и Iamin, I1 и I2 не должны совпадать."},
            "Check the readings: the currents Iamax and Iamin, I1 and I2 must differ."},
    };
    const auto it = english.find({context, source});
    return it == english.end() ? std::string(source) : it->second;
}

// Passed through the data table as int, since Message has no registered meta-type.
enum Message { SaturationLine, CutOffTube, SameCurrentsAdvice };

// The message as the program would show it now.
QString message(Message which)
{
    // Each case drives the real calculation to the state that produces its message, so the test
    // covers where the text is assembled as well as the lookup.
    switch (which) {
    case SaturationLine: {
        WindingCheck c;
        // A bSum of 16500 over a saturation of 15000 makes the line carry its warning, shown as
        // the trailing !.
        c.bAc = 11500;
        c.bDc = 5000;
        c.bSum = 16500;
        c.saturation = 15000;
        for (const CheckLine& line : checkLines(c, ','))
            if (std::string(line.name) == "bSum")
                return QString::fromStdString(line.caption + ": " + line.value + " " + line.unit
                    + (line.warning ? " !" : ""));
        // Without a bSum line the result is an empty string, which fails the comparison.
        return {};
    }
    case CutOffTube: {
        const Tube& tube = testPentode();
        // The expected texts keep the comma in -40,5 in English too, so installing the translator
        // changes the words but not how the numbers are written.
        const auto taken
            = takeReadings({&tube, Connection::Pentode, 250.0}, {250.0, -40.5, 5200.0});
        const auto* failure = std::get_if<ReadingFailure>(&taken);
        return failure ? QString::fromStdString(failure->message) : QString();
    }
    case SameCurrentsAdvice: {
        DesignState s;
        FakeScreen screen(ScreenId::Form2);
        // Equal Iamax and Iamin make calculateLoadLine raise a fault; only its advice text is
        // compared.
        screen[&DesignState::IaMax] = "50";
        screen[&DesignState::IaMin] = "50";
        Steps steps(s, screen, ',');
        const auto fault = faultOf([&] { calculateLoadLine(steps); });
        return fault ? QString::fromStdString(fault->advice()) : QString();
    }
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace

class TestCoreLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt calls cleanup after every test function, so a comparison that fails while English is
    // installed does not leave the translator in place for later tests.
    void cleanup() { lang::setTranslator(nullptr, false); }

    void messagesInTheInterfacesLanguage_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("a check's saturation line")
            << int(SaturationLine) << "B сумма: 16500 (насыщение 15000) Гс !"
            << "B total: 16500 (saturation 15000) G !";
        QTest::newRow("a tube cut off at the point")
            << int(CutOffTube)
            << "Лампа заперта в рабочей точке: при Uc0 = -40,5 V и Ua0 = 250 V ток анода равен "
               "нулю."
            << "The tube is cut off at the operating point: at Uc0 = -40,5 V and Ua0 = 250 V the "
               "anode current is zero.";
        QTest::newRow("a calculation fault's advice")
            << int(SameCurrentsAdvice)
            << "Проверьте показания: токи Iamax и Iamin, I1 и I2 не должны совпадать."
            << "Check the readings: the currents Iamax and Iamin, I1 and I2 must differ.";
    }
    void messagesInTheInterfacesLanguage()
    {
        QFETCH(int, which);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QCOMPARE(message(Message(which)), russian);
        lang::setTranslator(tinyEnglish, true);
        QCOMPARE(message(Message(which)), english);
        // Removing the translator brings the Russian back, so a translated text is not kept from
        // the earlier call.
        lang::setTranslator(nullptr, false);
        QCOMPARE(message(Message(which)), russian);
    }
};

ODNOTAKT_TEST(TestCoreLanguage, TestApp::None)
#include "test_core_language.moc"
