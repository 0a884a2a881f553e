#include "platform/json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

TEST(Json, ConvertsStrictly) {
    const JsonValue json = JsonValue::Parse(R"({"int": 7, "real": 7.0, "exp": 1e2, "big": 4294967296, "text": "7",
                                               "flag": true, "none": null, "list": [1]})");
    EXPECT_EQ(json["int"].AsInt(), 7);
    EXPECT_THROW(json["int"].AsDouble(), JsonError);
    EXPECT_THROW(json["int"].AsFloat(), JsonError);
    EXPECT_EQ(json["real"].AsDouble(), 7.0);
    EXPECT_THROW(json["real"].AsInt(), JsonError);
    EXPECT_EQ(json["exp"].AsDouble(), 100.0);
    EXPECT_EQ(json["int"].AsNumber(), 7.0);
    EXPECT_EQ(json["real"].AsNumber(), 7.0);
    EXPECT_THROW(json["text"].AsNumber(), JsonError);
    EXPECT_THROW(json["big"].AsInt(), JsonError);
    EXPECT_EQ(json["big"].AsInt64(), 4294967296);
    EXPECT_THROW(json["text"].AsInt(), JsonError);
    EXPECT_THROW(json["int"].AsString(), JsonError);
    EXPECT_THROW(json["int"].AsBool(), JsonError);
    EXPECT_TRUE(json["flag"].AsBool());
    EXPECT_TRUE(json["none"].IsNull());
    EXPECT_THROW(json["none"].AsString(), JsonError);
    EXPECT_THROW(json["absent"], JsonError);
    EXPECT_EQ(json.Find("absent"), nullptr);
    EXPECT_THROW(json["list"][1], JsonError);
    EXPECT_THROW(json["list"]["key"], JsonError);
    EXPECT_THROW(json["list"].Members(), JsonError);
    EXPECT_THROW(JsonValue::Parse("1e39").AsFloat(), JsonError);
    EXPECT_THROW(JsonValue(3).Add(4), JsonError);
}

TEST(Json, RefusesTextThatIsNoJson) {
    using namespace std::string_view_literals;
    for (const std::string_view text :
         {""sv, " "sv, "{"sv, "[1,]"sv, "{\"a\":1,}"sv, "{'a':1}"sv, "nul"sv, "1 2"sv, "01"sv, "NaN"sv, "\"\\x\""sv,
          "\"\xff\""sv, "\"a\nb\""sv, "[1]\0[2]"sv, "{\"a\" 1}"sv, "/* */ 1"sv}) {
        EXPECT_THROW(JsonValue::Parse(text), JsonError) << text;
    }
}

TEST(Json, ASyntaxErrorDoesNotQuoteTheText) {
    try {
        JsonValue::Parse(R"({"token": "s3cret-token" oops})");
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), Not(HasSubstr("s3cret")));
        EXPECT_THAT(error.what(), HasSubstr("byte"));
    }
}

TEST(Json, NestsAtMostSixtyFourLevels) {
    for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"a\":", "}"}}) {
        const auto nested = [&](int levels) {
            std::string text = "1";
            for (int level = 0; level < levels; ++level) text = open + text + close;
            return text;
        };
        EXPECT_EQ(JsonValue::Parse(nested(64)).Count(), 1) << open;
        EXPECT_THROW(JsonValue::Parse(nested(65)), JsonError) << open;
    }
    EXPECT_THROW(JsonValue::Parse(std::string(1'000'000, '[')), JsonError);
}

TEST(Json, WritesWhatItReadsBack) {
    const JsonValue original = JsonValue::Object({
        {"zeta", 1},
        {"alpha", JsonValue::Array({-9223372036854775807LL - 1, 9223372036854775807LL, 0})},
        {"reals", JsonValue::Array({3.0, 0.1, -2.5e-300, 1e300})},
        {"text", "quote \" backslash \\ tab \t line \n zero-width \u200b 日本 \x01"},
        {"nested", JsonValue::Object({{"flag", false}, {"none", nullptr}, {"empty", JsonValue::Array()}})},
    });
    const std::string text = original.ToJson();
    EXPECT_EQ(JsonValue::Parse(text), original) << text;
    EXPECT_EQ(JsonValue::Parse(text).ToJson(), text);
    EXPECT_TRUE(text.starts_with(R"({"zeta":1,"alpha":)")) << text;  // Members keep their order.
    EXPECT_THAT(text, HasSubstr("3.0"));                             // A real stays a real.

    EXPECT_EQ(JsonValue(0.1f).ToJson(), "0.1");
    EXPECT_EQ(JsonValue(std::nan("")).ToJson(), "null");
    EXPECT_EQ(JsonValue(std::numeric_limits<double>::infinity()).ToJson(), "null");
    EXPECT_EQ(JsonValue::Parse(R"({"a":1,"b":2,"a":3})").ToJson(), R"({"a":3,"b":2})");
}

}  // namespace
