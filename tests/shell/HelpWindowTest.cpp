#include "shell/HelpWindow.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include <gtest/gtest.h>

using quillbox::shell::HelpWindow;

namespace {

QString Page(const QTextBrowser& browser) { return browser.source().fileName(); }

}  // namespace

TEST(HelpWindow, TopicsOpenTheirPagesAndUnknownTopicsTheContents) {
    HelpWindow help;
    for (int topic : {3, 4, 9, 10, 12, 18, 20}) {
        help.showTopic(topic);
        EXPECT_EQ(Page(help.browser()), QString("topic%1.html").arg(topic));
        EXPECT_FALSE(help.browser().document()->toPlainText().trimmed().isEmpty()) << topic;
    }
    help.showTopic(7);
    EXPECT_EQ(Page(help.browser()), "contents.html");
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.browser().document()->toPlainText().contains("QuillBox Help"));
}

TEST(HelpWindow, EveryLinkOfEveryPageLeadsToABundledPage) {
    HelpWindow help;  // registers the resources
    const QRegularExpression link(R"(href="([^"#]+))");
    for (const char* page : {"contents", "topic3", "topic4", "topic9", "topic10", "topic12", "topic18", "topic20"}) {
        QFile file(QString(":/help/%1.html").arg(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : link.globalMatch(html))
            EXPECT_TRUE(QFile::exists(":/help/" + match.captured(1))) << page << " -> " << match.captured(1).toStdString();
    }
}
