// The seats' notices: held in order and given as one message of a few lines, none held
// after; an empty notice is not one.

#include "scenes/TableNotices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NoticeCase {
    const char* name;
    std::vector<std::string> posted;
    int maxLines;
    std::string message;
};

const NoticeCase kCases[] = {
    {"None", {}, 3, ""},
    {"One", {"Anna sits down"}, 3, "Anna sits down"},
    {"InOrder", {"Bob leaves the table", "Anna sits down"}, 3, "Bob leaves the table\nAnna sits down"},
    {"OnlyTheFirstLines", {"A sits down", "B sits down", "C sits down", "D sits down"}, 3,
     "A sits down\nB sits down\nC sits down"},
    {"EmptyIsNoNotice", {"", "Anna sits down", ""}, 3, "Anna sits down"},
};

TEST(TableNotices, GivesWhatWasHeldAsOneMessage) {
    for (const NoticeCase& c : kCases) {
        poker::TableNotices notices;
        for (const std::string& text : c.posted) notices.post(text);
        EXPECT_EQ(notices.hasPending(), !c.message.empty()) << c.name;
        EXPECT_EQ(notices.take(c.maxLines), c.message) << c.name;
        EXPECT_FALSE(notices.hasPending()) << c.name << ": nothing held after";
        EXPECT_EQ(notices.take(c.maxLines), "") << c.name;
    }
}

}  // namespace
