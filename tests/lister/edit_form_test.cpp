// Edit form fields: a record field shown as the user edits it, and stored back in
// its own form.
#include "lister/edit_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using lister::FieldForm;
using lister::FieldSpec;

TEST(TypedNumber, ReadsLikeTheCLibrary) {
    struct Case {
        const char* typed;
        int32_t value;
    };
    const Case cases[] = {
        {"639", 639},   {"  12", 12},    {"-5", -5},       {"+7", 7},
        {"12ab", 12},   {"", 0},         {"abc", 0},       {"-", 0},
        {" - 3", 0},    {"007", 7},      {"1679615", 1679615},
        {"4294967297", 2147483647},  // too large for 32 bits: the largest
        {"-99999999999", -2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(lister::typedNumber(c.typed), c.value) << c.typed;
}

TEST(EditFormField, ShowsAndStoresInItsForm) {
    struct Case {
        FieldForm form;
        std::string stored;
        std::string shown;
        std::string typed;
        std::string storedAfter;
    };
    const Case cases[] = {
        {FieldForm::Mega2, "HR", "639", "349", "9P"},
        {FieldForm::Mega2, "hr", "0", "1295", "ZZ"},          // lower case is no digit
        {FieldForm::Mega2, "0A", "10", "x", "00"},            // no digits: 0
        {FieldForm::Mega2, "00", "0", "1296", "ZZ"},          // held to what two digits say
        {FieldForm::Mega2, "00", "0", "65537", "ZZ"},
        {FieldForm::Mega2, "0A", "10", "-5", "00"},           // negative: 0
        {FieldForm::Mega2, "0A", "10", " 12x", "0C"},         // a blank, 12, a letter
        {FieldForm::Mega4, "1EKF", "65535", "1679615", "ZZZZ"},
        {FieldForm::Mega4, "0000", "0", "36", "0010"},
        {FieldForm::Mega4, "0000", "0", "1679616", "ZZZZ"},
        {FieldForm::Mega4, "1EKF", "65535", "-1", "0000"},
        {FieldForm::Raw, "1", "1", "0", "0"},
        {FieldForm::Raw, "01", "01", " 2", " 2"},
    };
    for (const Case& c : cases) {
        const FieldSpec field{"Value:", 3, {11, 25}, {11, 34}, 5, c.form};
        scene::CommandRecord record;
        record.parm[3] = c.stored;
        EXPECT_EQ(lister::fieldText(record, field), c.shown) << c.stored;
        lister::storeFieldText(record, field, c.typed);
        EXPECT_EQ(record.parm[3], c.storedAfter) << c.typed;
        EXPECT_EQ(record.parm[2], "");  // other fields keep what they held
    }
}

}  // namespace
