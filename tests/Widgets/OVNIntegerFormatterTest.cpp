/*
 * Checks an integer formatter in its three roles: writing a value as padded text, reading text
 * back, and judging input while it is being typed. The tables pin down each role alone, and the
 * last test joins them on a line edit driven by key events. The limits count only while typing and
 * not when a finished text is read, so 60 parses although the minutes field ends at 59.
 */
#include "Widgets/OVNIntegerFormatter.h"

#include "support/ParameterName.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// min 0, max 59, two digits: the minutes field.
void makeMinutes(OVNIntegerFormatter& formatter)
{
    formatter.setMin(0);
    formatter.setMax(59);
    formatter.setSize(2);
}

struct DisplayCase {
    int size;
    QVariant value;
    QString expected;
};

class OVNIntegerFormatterDisplay : public ::testing::TestWithParam<DisplayCase> { };

TEST_P(OVNIntegerFormatterDisplay, WritesTheIntegerZeroPadded)
{
    OVNIntegerFormatter formatter;
    formatter.setSize(GetParam().size);
    const QString text = formatter.stringForObjectValue(GetParam().value);
    EXPECT_EQ(text, GetParam().expected);
    // QString compares a null and an empty string as equal, so this second check is what tells "no
    // text" from "empty text".
    EXPECT_EQ(text.isNull(), GetParam().expected.isNull());
}

// The size is a minimum width: 12345 keeps its five digits at size 4, and size 0 pads nothing. The
// sign counts towards it, so -5 at size 3 is "-05". Fractions are cut, not rounded (7.9 gives 07),
// and a 64-bit value keeps its low 32 bits, so 4294967296 + 3 gives 03. A string, even "7", yields
// a null text.
INSTANTIATE_TEST_SUITE_P(Values, OVNIntegerFormatterDisplay,
    ::testing::Values(DisplayCase { 2, 7, "07" }, DisplayCase { 2, 0, "00" }, DisplayCase { 4, 12345, "12345" },
        DisplayCase { 0, 42, "42" }, DisplayCase { 3, -5, "-05" }, DisplayCase { 2, 7.9, "07" },
        DisplayCase { 2, qlonglong(4294967296LL + 3), "03" }, DisplayCase { 2, QString("7"), QString() },
        DisplayCase { 2, QVariant(), QString() }),
    [](const ::testing::TestParamInfo<DisplayCase>& info) {
        // The integer 7 and the string "7" both give the label Width2_7, so the label alone would
        // not be unique, as gtest requires; the index is passed along with it.
        return test::parameterName(
            info.index, "Width" + std::to_string(info.param.size) + "_" + info.param.value.toString().toStdString());
    });

struct ParseCase {
    QString text;
    bool ok;
    int value;
};

class OVNIntegerFormatterParse : public ::testing::TestWithParam<ParseCase> { };

TEST_P(OVNIntegerFormatterParse, ReadsOneWholeInteger)
{
    OVNIntegerFormatter formatter;
    makeMinutes(formatter);
    // Starts at a value no case expects, so the empty text must really write its 0.
    int value = -1;
    QString error;
    EXPECT_EQ(formatter.getObjectValueForStringErrorDescription(&value, GetParam().text, &error), GetParam().ok)
        << GetParam().text.toStdString();
    if (GetParam().ok) {
        EXPECT_EQ(value, GetParam().value);
        EXPECT_TRUE(error.isEmpty());
    } else {
        EXPECT_EQ(error, QString::fromUtf8("Couldn\xE2\x80\x99t convert to integer"));
    }
}

// Surrounding blanks are ignored, but trailing letters fail the whole text. The last number does
// not fit an int and must fail rather than wrap. The value in the failing cases is not compared.
INSTANTIATE_TEST_SUITE_P(Texts, OVNIntegerFormatterParse,
    ::testing::Values(ParseCase { "", true, 0 }, ParseCase { "07", true, 7 }, ParseCase { " 42 ", true, 42 },
        ParseCase { "60", true, 60 }, ParseCase { "-3", true, -3 }, ParseCase { "5x", false, 0 },
        ParseCase { "x", false, 0 }, ParseCase { "99999999999", false, 0 }),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
        return test::parameterName(info.index, "Text_" + info.param.text.toStdString());
    });

TEST(OVNIntegerFormatter, PartialInputMustStayAnIntegerWithinTheLimits)
{
    OVNIntegerFormatter formatter;
    makeMinutes(formatter);
    // The empty text has to pass, or a user could never delete the last digit before typing a new
    // one.
    for (const char* accepted : { "", "0", "5", "59", "07" })
        EXPECT_TRUE(formatter.isPartialStringValid(accepted)) << accepted;
    for (const char* refused : { "60", "5x", "-1", "-", "x" })
        EXPECT_FALSE(formatter.isPartialStringValid(refused)) << refused;
}

// Characters reach the line edit through the event's text, while Backspace and Return act by key
// code and need none.
void type(QLineEdit& field, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&field, &release);
}

TEST(OVNIntegerFormatter, OnALineEditRefusesKeystrokesAndPadsTheResult)
{
    OVNIntegerFormatter formatter;
    makeMinutes(formatter);
    QLineEdit field;
    formatter.attachTo(&field);
    field.show();
    field.setFocus();

    type(field, Qt::Key_6, "6");
    type(field, Qt::Key_0, "0");
    // The second key would make "60", so the field keeps "6". The refused x below leaves "5"
    // untouched in the same way.
    EXPECT_EQ(field.text(), "6") << "60 is over the maximum";
    type(field, Qt::Key_Backspace);
    type(field, Qt::Key_5, "5");
    type(field, Qt::Key_X, "x");
    EXPECT_EQ(field.text(), "5");
    type(field, Qt::Key_Backspace);
    type(field, Qt::Key_7, "7");
    // Padding waits for Return; until then the field holds the plain "7".
    type(field, Qt::Key_Return);
    EXPECT_EQ(field.text(), "07");

    field.clear();
    type(field, Qt::Key_Return);
    EXPECT_EQ(field.text(), "00") << "an empty field becomes the minimum";
}

} // namespace
} // namespace vistrel
