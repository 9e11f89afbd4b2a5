/*
 * Checks the help window and the HTML pages it shows, which are compiled in as Qt resources under
 * ":/help". One test drives the window by topic number and reads back the page its browser has
 * loaded. The others read the page files straight from the resources and look for links, titles
 * and phrases in the raw HTML. Those reads rely on the resources being registered, so each test
 * makes a HelpWindow first, even where it never touches it again.
 */
#include "shell/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include <gtest/gtest.h>

using quillbox::shell::HelpWindow;

namespace {

QString Page(const QTextBrowser& browser) { return browser.source().fileName(); }

// Gives an empty string for a page that cannot be opened, so a missing page fails the phrase and
// title checks below instead of stopping the run.
QString PageText(const QString& page) {
    QFile file(":/help/" + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

TEST(HelpWindow, TopicsOpenTheirPagesAndUnknownTopicsTheContents) {
    HelpWindow help;
    for (int topic : {3, 4, 5, 9, 10, 12, 18, 20, 22, 23}) {
        help.showTopic(topic);
        EXPECT_EQ(Page(help.browser()), QString("topic%1.html").arg(topic));
        EXPECT_FALSE(help.browser().document()->toPlainText().trimmed().isEmpty()) << topic;
    }
    // 7 is not among the topics above and stands for any number without a page.
    help.showTopic(7);
    EXPECT_EQ(Page(help.browser()), "contents.html");
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.browser().document()->toPlainText().contains("QuillBox Help"));
}

TEST(HelpWindow, EveryLinkOfEveryPageLeadsToABundledPage) {
    HelpWindow help;  // registers the resources
    // The capture stops at a quote or a '#': "topic5.html#top" yields "topic5.html", while a link
    // within the page such as "#top" does not match at all, as one character is needed before the
    // '#'.
    const QRegularExpression link(R"(href="([^"#]+))");
    const QStringList pages = QDir(":/help").entryList({"*.html"});
    // Without this an empty listing would let the loop below pass with nothing checked.
    ASSERT_TRUE(pages.contains("contents.html"));
    for (const QString& page : pages) {
        const QString html = PageText(page);
        for (const QRegularExpressionMatch& match : link.globalMatch(html))
            EXPECT_TRUE(QFile::exists(":/help/" + match.captured(1))) << page.toStdString() << " -> " << match.captured(1).toStdString();
    }
}

// Each tool of the menus has a page of its own that the contents page links to.
TEST(HelpWindow, TheContentsLinkAPageForEveryTool) {
    HelpWindow help;
    const QString contents = PageText("contents.html");
    for (const char* title : {"CodeSheet", "CodeCounsel", "CodeLinker", "Find", "Eye:FRX", "The library", "Encoding",
                              "Printing and PDF files", "Font and colour", "Project information", "Moving through code",
                              "Checks and exports"}) {
        // The title goes in escaped, so its characters match literally. Group 1 is the linked
        // page, which must carry the same title.
        const QRegularExpression entry(QString(R"re(<a href="([^"]+)">%1</a>)re").arg(QRegularExpression::escape(title)));
        const QRegularExpressionMatch match = entry.match(contents);
        ASSERT_TRUE(match.hasMatch()) << title;
        EXPECT_TRUE(PageText(match.captured(1)).contains(QString("<title>%1</title>").arg(title))) << title;
    }
}

// What the help tells of the desktop's keys and commands, each where a reader looks for it.
TEST(HelpWindow, ThePagesTellTheKeysAndCommandsOfTheirTopics) {
    HelpWindow help;
    // Phrases are looked for in the HTML source, so each must stand there unbroken by tags, and a
    // tag may itself be part of a phrase.
    const std::vector<std::pair<QString, QStringList>> told = {
        {"navigation.html", {"F12", "Ctrl+click", "Shift+F12", "Alt+Left", "F3", "Line numbers", "Syntax colours"}},
        {"exports.html", {"Check project", "Export as HTML", "Save findings as"}},
        {"topic9.html", {"F3"}},
        {"topic5.html", {"<title>CodeLinker</title>"}},
    };
    for (const auto& [page, phrases] : told)
        for (const QString& phrase : phrases)
            EXPECT_TRUE(PageText(page).contains(phrase)) << page.toStdString() << ": " << phrase.toStdString();
}
