/*
 * Checks the JSON writer: how bytes are escaped, where commas go, and that output handed out in
 * pieces equals output kept whole.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

using namespace quillbox::base;

TEST(Json, BytesBecomeLatin1CodePointsInValidJson) {
    EXPECT_EQ(JsonString("a\"b\\c\r\n\t\x01\x7f"), "\"a\\\"b\\\\c\\r\\n\\t\\u0001\\u007f\"");
    // By default each byte from 0x80 up is taken as a code point of its own: E9 becomes U+00E9,
    // written as C3 A9.
    EXPECT_EQ(JsonString("\xe9\xff\x80"), "\"\xc3\xa9\xc3\xbf\xc2\x80\"");
}

TEST(Json, WriterPlacesCommas) {
    JsonWriter json;
    json.beginObject();
    json.key("a");
    json.beginArray();
    json.value(std::int64_t{1});
    json.value("x");
    json.null();
    json.endArray();
    json.key("b");
    json.beginObject();
    json.endObject();
    json.endObject();
    EXPECT_EQ(json.text(), "{\"a\":[1,\"x\",null],\"b\":{}}");
}

// Handed out after every element, the pieces join into the document made whole.
TEST(Json, AWriterFlushedOnTheWayGivesTheSameDocumentInPieces) {
    quillbox::StringSink pieces;
    JsonWriter flushed(JsonWriter::Style::Spaced), whole(JsonWriter::Style::Spaced);
    for (JsonWriter* json : {&flushed, &whole}) {
        json->beginObject();
        json->key("items");
        json->beginArray();
    }
    for (std::int64_t i = 0; i < 5; ++i) {
        for (JsonWriter* json : {&flushed, &whole}) json->value(i);
        // The comma before the next element must still appear when the text before it has already
        // been handed out. At 3 the second argument is 1000 instead of 0, so both values are
        // tried.
        flushed.flushTo(pieces, i == 3 ? 1000 : 0);
    }
    for (JsonWriter* json : {&flushed, &whole}) json->endArray(), json->endObject();
    // The last call hands out what remains, the closing brackets included, and leaves the writer's
    // text empty.
    flushed.flushTo(pieces);
    EXPECT_EQ(pieces.text(), whole.text());
    EXPECT_EQ(flushed.text(), "");
}
