#include "engine/platform/Json.h"

namespace Ruridid {
namespace {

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
    EXPECT_EQ(Json::Write(Sample{-8584947444854775807, Mood::Glad, 0.1f, false, {INT32_MIN, "ёж \"\n"}, {{}}}), text);
    EXPECT_EQ(Json::Write(Json::Read<Sample>(text)), text);
}

TEST(Json, ReadingOverwritesOnlyWhatIsPresentAndReplacesLists) {
    Sample sample{.zeta = 5, .inner = {9, "kept"}, .list = {{1, "a"}, {2, "b"}}};
    Json::ReadOver("", sample);
    Json::ReadOver(R"({"unknown":[1],"zeta":null,"inner":{"count":4},"list":[{"name":"c"}]})", sample);
    EXPECT_EQ(Json::Write(sample), Json::Write(Sample{.zeta = 5, .inner = {4, "kept"}, .list = {{3, "c"}}}));
}

TEST(Json, ABadTextChangesNothingAndIsNotQuoted) {
    const std::string deep = R"({"zeta":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string text :
         {"secret", "null", "[]", R"({"zeta":1,"inner":{"name":"secret)", R"({"zeta":1,"flag":"secret"})",
          R"({"zeta":1,"inner":{"count":2147483648}})", R"({"zeta":9223372036854775808})", R"({"zeta":1.5})",
          R"({"list":{}})", deep.c_str()}) {
        Sample sample;
        EXPECT_THAT([&] { Json::ReadOver(text, sample); },
                    testing::ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))))
            << text.substr(0, 60);
        EXPECT_EQ(sample.zeta, 0);
    }
}

} // namespace
} // namespace Ruridid
