/*
 * Checks the guess of one East Asian code page for a group of source texts. UTF-8 samples written
 * like VB code are converted to their legacy code page by Encoded, and the guess has to name that
 * page again or give nothing.
 */
#include "base/CodePageConverter.h"
#include "base/CodePageGuess.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using quillbox::text::CodePageConverter;
using quillbox::text::GuessEastAsianCodePage;

// UTF-8 text as the code page writes it.
std::string Encoded(const std::string& utf8, const char* codePage) {
    auto opened = CodePageConverter::Open("UTF-8", codePage);
    EXPECT_TRUE(std::holds_alternative<CodePageConverter>(opened)) << codePage;
    return std::get<CodePageConverter>(opened).convertWhole(utf8).value_or("");
}

const std::string kJapanese =
    "' 売上伝票の明細を読み込み、合計金額を計算して画面に表示します。\r\n"
    "' 得意先コードが見つからない場合は、エラーメッセージを表示して処理を中止します。\r\n"
    "MsgBox \"データベースに接続できませんでした。設定を確認してください。\"\r\n";
const std::string kChinese =
    "' 读取销售单据的明细，计算合计金额并显示在画面上。\r\n"
    "' 如果找不到客户代码，则显示错误信息并停止处理。\r\n"
    "MsgBox \"无法连接到数据库，请检查设置后再试一次。\"\r\n";
const std::string kTraditional =
    "' 讀取銷售單據的明細，計算合計金額並顯示在畫面上。\r\n"
    "MsgBox \"無法連線到資料庫，請檢查設定後再試一次。\"\r\n";
const std::string kKorean =
    "' 판매 전표의 명세를 읽어 합계 금액을 계산하고 화면에 표시합니다.\r\n"
    "' 거래처 코드를 찾을 수 없으면 오류 메시지를 표시하고 처리를 중지합니다.\r\n"
    "MsgBox \"데이터베이스에 연결할 수 없습니다. 설정을 확인하십시오.\"\r\n";

TEST(CodePageGuess, NamesTheEastAsianCodePageOfTheTextsTogether) {
    const std::string japanese = Encoded(kJapanese, "CP932"), chinese = Encoded(kChinese, "GBK"),
                      korean = Encoded(kKorean, "EUC-KR"),
                      traditional = Encoded(kTraditional, "BIG5");
    const std::string ascii = "Option Explicit\r\nDim x As Integer\r\n";
    // The last byte, a line feed, is replaced by 0x82, a Shift_JIS lead byte with no second byte
    // after it. The text then ends inside a character, and that alone stops the guess for the
    // group, although the other text is whole.
    const std::string cutShort = japanese.substr(0, japanese.size() - 1) + "\x82";
    // Plain ASCII says nothing about the code page: it does not disturb the Japanese text beside
    // it, but alone it gives no guess. The French literal is split after some escapes because a
    // following e or a would be read as another hex digit. The views point into strings that
    // outlive the loop.
    const struct {
        std::vector<std::string_view> texts;
        std::optional<std::string> codePage;
    } cases[] = {
        {{ascii, japanese}, "Shift_JIS"},
        {{chinese}, "GBK"},
        {{korean, ascii}, "EUC-KR"},
        {{traditional}, "Big5"},
        {{ascii}, std::nullopt},
        {{kJapanese}, std::nullopt},  // already UTF-8
        {{"' Caf\xe9 cr\xe8me br\xfbl\xe9" "e, na\xefve fa\xe7" "ade\r\n"}, std::nullopt},
        {{japanese, cutShort}, std::nullopt},  // a cut character
        {{}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GuessEastAsianCodePage(c.texts), c.codePage) << c.texts.size();
}

}  // namespace
