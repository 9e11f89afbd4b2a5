/*
 * Checks the name shown for a user: the comment up to its first comma, trimmed outside but not
 * inside, or the login name when that is blank.
 */
#include "host/local/UserAccount.h"

#include <gtest/gtest.h>


using quillbox::host::DisplayName;

TEST(DisplayName, IsTheFirstFieldOfTheCommentElseTheLoginName) {
    struct Case {
        std::string comment, login, name;
    };
    const std::vector<Case> cases = {
        {"Ann Smith,Room 4,555-1234,,", "ann", "Ann Smith"},
        {" Bob  de Vries ", "bob", "Bob  de Vries"},
        {"", "ann", "ann"},
        {",,,", "ann", "ann"},
        {"   ,Room 4", "ann", "ann"},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayName(c.comment, c.login), c.name) << c.comment;
    EXPECT_FALSE(quillbox::host::AccountUserName().empty());
}
