// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"
#include "support/test_registry.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <string>

// Tests the number helpers: parseNumber for entry text, formatNumber for display, and RoundTenths
// and TruncThousandths for shown copies. It also covers comma and separator replacement,
// readsAsNumber with parseTyped, and exceedsLimit for the warning colour.
class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entry_data();
    void entry();
    void entryBeyondDoubleIsInfinite();
    void entryNeverHangsOnHugeText();
    void display_data();
    void display();
    void roundTenths_data();
    void roundTenths();
    void truncThousandths_data();
    void truncThousandths();
    void commas_data();
    void commas();
    void notANumber_data();
    void notANumber();
    void separators_data();
    void separators();
    void warningColour();
};

void TestNumbers::entry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // parseNumber reads the leading number and ignores what follows; text that starts with no
    // number gives 0.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    // For parseNumber a comma ends the number, so "12,5" is 12; replaceCommas and parseTyped are
    // what accept a decimal comma.
    QTest::newRow("comma stops") << "12,5" << 12.0;
    // Blanks, tabs and newlines are skipped anywhere, even between digits and the point.
    QTest::newRow("blanks anywhere") << "1 2 . 5" << 12.5;
    QTest::newRow("tab and newline") << "\t-3\n.75" << -3.75;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // D marks an exponent just as E does.
    QTest::newRow("D exponent") << "2.5D-2" << 0.025;
    QTest::newRow("upper E, plus sign") << "+4E+1" << 40.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "7." << 7.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("negative") << "-3.75" << -3.75;
    QTest::newRow("unit after number") << "250V" << 250.0;
    QTest::newRow("exponent without digits") << "5e" << 5.0;
    QTest::newRow("exponent sign without digits") << "5e-x" << 5.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("minus zero") << "-0" << 0.0;
    QTest::newRow("leading zeros") << "000123.4500" << 123.45;
    // &H starts hexadecimal and &O octal digits; a digit outside the base, such as z or 8, ends
    // the number, and an unknown tag gives 0.
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex lower, stops") << "&hffz" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O178" << 15.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("ampersand other") << "&X12" << 0.0;
    // The result is a double, so 1e39 is kept even though it lies beyond the float range.
    QTest::newRow("float range") << "1e39" << 1e39;
    QTest::newRow("underflow is zero") << "1e-500" << 0.0;
    QTest::newRow("huge negative exponent") << "3e-99999999999999" << 0.0;
    // 600 zeros after the point, then a 1 and the exponent 601: 1e-601 scaled by 1e601 must give
    // exactly 1, so the tiny mantissa must not collapse to 0 before the exponent is applied.
    QTest::newRow("many leading fraction zeros") << "0." + QString(600, '0') + "1e601" << 1.0;
    QTest::newRow("cyrillic") << "абв12" << 0.0;
}

void TestNumbers::entry()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(parseNumber(text.toStdString()), value);
}

void TestNumbers::entryBeyondDoubleIsInfinite()
{
    QVERIFY(std::isinf(parseNumber("1e400")));
    // For -1e400 only the sign is checked.
    QVERIFY(parseNumber("-1e400") < 0);
    QVERIFY(std::isinf(parseNumber("9e99999999999999999999")));
    // 400 nines, and 300 hexadecimal F digits, also run past the largest double.
    QVERIFY(std::isinf(parseNumber(std::string(400, '9'))));
    QVERIFY(std::isinf(parseNumber("&H" + std::string(300, 'F'))));
}

void TestNumbers::entryNeverHangsOnHugeText()
{
    // A megabyte of digits is read in one linear pass.
    const std::string digits(1 << 20, '7');
    QVERIFY(std::isinf(parseNumber(digits)));
    // The same million digits after a point give the double nearest 7/9.
    QCOMPARE(parseNumber("0." + digits), 0.7777777777777778);
    std::string spaced(1 << 20, ' ');
    spaced += "42";
    // A megabyte of leading blanks is skipped before 42 is read.
    QCOMPARE(parseNumber(spaced), 42.0);
}

void TestNumbers::display_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    // Values show with up to seven significant digits and no trailing zeros, with the given
    // separator as the decimal mark.
    QTest::newRow("316.7") << 316.7f << "316,7"
                           << "316.7";
    QTest::newRow("whole") << 100.0f << "100"
                           << "100";
    QTest::newRow("half") << 0.5f << "0,5"
                          << "0.5";
    QTest::newRow("third") << 1.0f / 3.0f << "0,3333333"
                           << "0.3333333";
    // From 1e7 up, and below 1e-4, values show in exponent form with a sign and two exponent
    // digits: 12e6 is 1.2E+07.
    QTest::newRow("twelve million") << 12e6f << "1,2E+07"
                                    << "1.2E+07";
    QTest::newRow("1e-5") << 1e-5f << "1E-05"
                          << "1E-05";
    QTest::newRow("1e-4 stays fixed") << 1e-4f << "0,0001"
                                      << "0.0001";
    QTest::newRow("just below 1e7") << 9999999.0f << "9999999"
                                    << "9999999";
    QTest::newRow("1e7") << 1e7f << "1E+07"
                         << "1E+07";
    // Rounding to seven significant digits comes first, so 9.9999999e-5 becomes 0.0001, which is
    // already in fixed form.
    QTest::newRow("rounds up out of exponent") << 9.9999999e-5f << "0,0001"
                                               << "0.0001";
    QTest::newRow("negative") << -2.25f << "-2,25"
                              << "-2.25";
    QTest::newRow("zero") << 0.0f << "0"
                          << "0";
    // Negative zero shows without a sign.
    QTest::newRow("negative zero") << -0.0f << "0"
                                   << "0";
    QTest::newRow("2.3 after rounding") << 2.3f << "2,3"
                                        << "2.3";
    QTest::newRow("seven digits") << 2916.667f << "2916,667"
                                  << "2916.667";
    QTest::newRow("float max") << FLT_MAX << "3,402823E+38"
                               << "3.402823E+38";
    QTest::newRow("tiny") << 1.5e-38f << "1,5E-38"
                          << "1.5E-38";
}

void TestNumbers::display()
{
    QFETCH(float, value);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    QCOMPARE(QString::fromStdString(formatNumber(value, ',')), comma);
    QCOMPARE(QString::fromStdString(formatNumber(value, '.')), point);
}

void TestNumbers::roundTenths_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("shown");
    // A hundredths digit of 5 or less falls to the tenth below, and above 5 it rises: 2.25 → 2.2,
    // 2.26 → 2.3, 9.96 → 10.
    QTest::newRow("5 does not round up") << 2.25f << 2.2f;
    QTest::newRow("float hundredfold 226") << 2.26f << 2.3f;
    QTest::newRow("2.249") << 2.249f << 2.2f;
    QTest::newRow("9.96") << 9.96f << 10.0f;
    QTest::newRow("0.05") << 0.05f << 0.0f;
    QTest::newRow("-1.23") << -1.23f << -1.2f;
    // Negative values go the same way toward minus infinity: -1.25 → -1.3, while -1.23 → -1.2.
    QTest::newRow("-1.25") << -1.25f << -1.3f;
    // 6.25 → 6.2 and 12.694 → 12.7 are the K3 and Kg texts expected by the load-line test.
    QTest::newRow("6.25") << 6.25f << 6.2f;
    QTest::newRow("12.694") << 12.694f << 12.7f;
    QTest::newRow("whole") << 5000.0f << 5000.0f;
}

void TestNumbers::roundTenths()
{
    QFETCH(float, value);
    QFETCH(float, shown);
    float copy = value;
    RoundTenths(copy);
    QCOMPARE(copy, shown);
}

void TestNumbers::truncThousandths_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("shown");
    // Digits past the thousandths are dropped toward minus infinity: 0.30558 → 0.305, and -0.0005
    // → -0.001.
    QTest::newRow("0.30558") << 0.30558f << 0.305f;
    QTest::newRow("0.9999") << 0.9999f << 0.999f;
    QTest::newRow("-0.0005") << -0.0005f << -0.001f;
    // 0.35 must stay 0.35 even though 0.35f has no exact binary value.
    QTest::newRow("float thousandfold 350") << 0.35f << 0.35f;
    QTest::newRow("0.651788") << 0.651788f << 0.651f;
    QTest::newRow("0.0377625") << 0.0377625f << 0.037f;
}

void TestNumbers::truncThousandths()
{
    QFETCH(float, value);
    QFETCH(float, shown);
    float copy = value;
    TruncThousandths(copy);
    QCOMPARE(copy, shown);
}

void TestNumbers::commas_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<double>("value");
    QTest::newRow("one comma") << "316,7"
                               << "316.7" << 316.7;
    // Each comma becomes a point and the length is kept; with several commas only 1.2 reads, since
    // a second point stops parseNumber.
    QTest::newRow("several") << "1,2,3"
                             << "1.2.3" << 1.2;
    QTest::newRow("none") << "42.5"
                          << "42.5" << 42.5;
    QTest::newRow("empty") << ""
                           << "" << 0.0;
    QTest::newRow("exponent form") << "1,2E+07"
                                   << "1.2E+07" << 12e6;
}

void TestNumbers::commas()
{
    QFETCH(QString, text);
    QFETCH(QString, replaced);
    QFETCH(double, value);
    const std::string out = replaceCommas(text.toStdString());
    QCOMPARE(QString::fromStdString(out), replaced);
    QCOMPARE(out.size(), text.toStdString().size());
    QCOMPARE(parseNumber(out), value);
}

void TestNumbers::notANumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    // readsAsNumber is false for text with no number at its start: blanks, letters, lone signs,
    // points or commas, two signs or points, and tags with no valid digit.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << " \t " << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("Cyrillic word") << "восемь" << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("point only") << "." << false;
    QTest::newRow("comma only") << "," << false;
    QTest::newRow("two signs") << "+-5" << false;
    QTest::newRow("two points") << "..5" << false;
    QTest::newRow("exponent only") << "e5" << false;
    QTest::newRow("digits after letters") << "V12" << false;
    QTest::newRow("hex tag only") << "&H" << false;
    QTest::newRow("hex tag, no hex digit") << "&HZ" << false;
    QTest::newRow("octal tag, digit 8") << "&O8" << false;
    QTest::newRow("unknown tag") << "&Q1" << false;
    QTest::newRow("zero") << "0" << true;
    // Text after the number still counts as a number, while text before it, as in V12, does not.
    QTest::newRow("unit after number") << "12V" << true;
    QTest::newRow("leading point") << "-.5" << true;
    // A comma serves as the decimal mark here, so ",5" counts as a number.
    QTest::newRow("leading comma") << ",5" << true;
    QTest::newRow("blanks inside") << " - 1 2" << true;
    QTest::newRow("hex") << "& h f" << true;
    QTest::newRow("octal") << "&O7" << true;
}

void TestNumbers::notANumber()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    const std::string t = text.toStdString();
    QCOMPARE(readsAsNumber(t), number);
    // What is not a number is what the entry rule reads as 0.
    if (!number)
        QCOMPARE(parseTyped(t), 0.0);
}

void TestNumbers::separators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("replaced");
    // Every point and comma becomes the given separator; other characters are kept.
    QTest::newRow("point to comma") << "0.8" << ',' << "0,8";
    QTest::newRow("comma kept") << "0,85" << ',' << "0,85";
    QTest::newRow("comma to point") << "4999,942" << '.' << "4999.942";
    QTest::newRow("mixed, to comma") << "1.2,3" << ',' << "1,2,3";
    QTest::newRow("mixed, to point") << "1.2,3" << '.' << "1.2.3";
    QTest::newRow("exponent form") << "1.2E+07" << ',' << "1,2E+07";
    QTest::newRow("no separator") << "abc" << ',' << "abc";
}

void TestNumbers::separators()
{
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(QString, replaced);
    const std::string out = replaceSeparators(text.toStdString(), separator);
    QCOMPARE(QString::fromStdString(out), replaced);
    // The field reads as before: a replacement changes no number.
    QCOMPARE(parseTyped(out), parseTyped(text.toStdString()));
}

void TestNumbers::warningColour()
{
    // exceedsLimit is strict: 14.85 against 14.85 is no warning, while 14.85 against 14.0 is.
    QVERIFY(!exceedsLimit(14.85f, 14.85f));
    QVERIFY(exceedsLimit(14.85f, 14.0f));
    QVERIFY(!exceedsLimit(3.1625f, 3.2f));
}

ODNOTAKT_TEST(TestNumbers, TestApp::None)
#include "test_numbers.moc"
