/*
 * Tests turning described structs into JSON text and back. Writing is compared with exact texts
 * and with what the nlohmann library writes for the same tree; reading is checked for what it
 * changes, what it keeps and what it refuses. The sample types cover integer limits, floats,
 * enums, optional values, pairs, nesting and lists.
 */
#include "engine/platform/Json.h"

#include <nlohmann/json.hpp>

namespace Ruridid {
namespace {

// The gap in the values shows that an enum is stored as its number, 7, and not as its position.
enum class Mood { Sad, Glad = 7 };

struct Inner {
    int count = 3;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (count, name))

struct Sample {
    int64_t zeta = 0;
    Mood mood = Mood::Sad;
    float part = 0;
    bool flag = true;
    Inner inner;
    std::vector<Inner> list;
};
BOOST_DESCRIBE_STRUCT(Sample, (), (zeta, mood, part, flag, inner, list))

TEST(Json, WritesFieldsInOrderAndReadsThemBackExactly) {
    const std::string text = R"({"zeta":-8584947444854775807,"mood":7,"part":0.1,"flag":false,)"
                             R"("inner":{"count":-2147483648,"name":"ёж \"\n"},"list":[{"count":3,"name":""}]})";
    // The value for zeta has more digits than a double can hold, and 0.1f must be written as 0.1,
    // not as its nearest double. The inner braces make a list of one default Inner, hence count 3.
    EXPECT_EQ(Json::Write(Sample{-8584947444854775807, Mood::Glad, 0.1f, false, {INT32_MIN, "ёж \"\n"}, {{}}}), text);
    EXPECT_EQ(Json::Write(Json::Read<Sample>(text)), text);
}

struct Odd {
    std::string text;
    float small = 0, large = 0, whole = 0, nan = 0;
    double wide = 0;
    std::optional<int> none, some;
    std::vector<std::pair<std::string, uint64_t>> counts;
    Vec2 at;
    std::vector<int> empty;
};
BOOST_DESCRIBE_STRUCT(Odd, (), (text, small, large, whole, nan, wide, none, some, counts, at, empty))

TEST(Json, WritesWhatTheLibraryWouldWriteForTheSameTree) {
    const Odd odd{.text = "\x01\t\"\\ ёж \xff end",
                  .small = 1e-7f,
                  .large = 3e20f,
                  .whole = 3,
                  .nan = std::nanf(""),
                  .wide = 0.1 + 0.2,
                  .some = -5,
                  .counts = {{"a\"b", UINT64_MAX}, {"ёж", 0}},
                  .at = {1.5f, -0.25f}};
    const std::string text = Json::Write(odd);
    // Parsing and dumping again must give the same bytes; the ordered variant keeps the fields in
    // their written order.
    EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(-1, ' ', false));
    EXPECT_THAT(text, testing::HasSubstr(R"("whole":3.0,"nan":null,)"));
    EXPECT_THAT(text, testing::HasSubstr(R"("none":null,"some":-5,"counts":{"a\"b":18446744073709551615,"ёж":0},)"
                                         R"("at":{"x":1.5,"y":-0.25},"empty":[]})"));
    // A byte that is not UTF-8 becomes the replacement character.
    EXPECT_THAT(text, testing::HasSubstr(R"("text":"\u0001\t\"\\ ёж )"
                                         "\uFFFD"
                                         R"( end")"));
}

TEST(Json, ReadingOverwritesOnlyWhatIsPresentAndReplacesLists) {
    Sample sample{.zeta = 5, .inner = {9, "kept"}, .list = {{1, "a"}, {2, "b"}}};
    // An empty text is no error and changes nothing.
    Json::ReadOver("", sample);
    Json::ReadOver(R"({"unknown":[1],"zeta":null,"inner":{"count":4},"list":[{"name":"c"}]})", sample);
    // The null leaves zeta at 5 and the unknown field is passed over. The nested struct is merged,
    // so its name stays; the list is replaced, and its new item starts from the defaults: count 3,
    // not the 1 of the old first item.
    EXPECT_EQ(Json::Write(sample), Json::Write(Sample{.zeta = 5, .inner = {4, "kept"}, .list = {{3, "c"}}}));
}

TEST(Json, ABadTextChangesNothingAndIsNotQuoted) {
    // Nesting this deep must end in a JsonError and not use up the stack.
    const std::string deep = R"({"zeta":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The numbers just pass the limits of 32 and 64 bits. All items are C strings because the list
    // needs one type, hence c_str.
    for (const std::string text :
         {"secret", "null", "[]", R"({"zeta":1,"inner":{"name":"secret)", R"({"zeta":1,"flag":"secret"})",
          R"({"zeta":1,"inner":{"count":2147483648}})", R"({"zeta":9223372036854775808})", R"({"zeta":1.5})",
          R"({"list":{}})", deep.c_str()}) {
        Sample sample;
        EXPECT_THAT([&] { Json::ReadOver(text, sample); },
                    testing::ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))))
            << text.substr(0, 60);
        // Several texts give a good zeta before the bad part, so a value of 1 here would mean a
        // reading applied half way.
        EXPECT_EQ(sample.zeta, 0);
    }
}

} // namespace
} // namespace Ruridid
