/*
 * Checks how start-up reads the command line and the locale name. ParseOptions answers with a
 * variant that holds either the Options or an int status, and puts its words in the two streams it
 * is handed. The fixture keeps both streams, so a test can judge an answer together with the text
 * that came with it.
 */
#include "platform/desktop/Locale.h"
#include "platform/desktop/Options.h"

#include <gmock/gmock.h>

#include <sstream>

namespace quorvex {
namespace {

using namespace testing;

struct CommandLine : Test {
    // Puts a program name in front, as the cases list only what follows it, and empties both
    // streams so that each call's words are judged alone.
    std::variant<Options, int> Parse(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "quorvex");
        out.str({});
        errors.str({});
        return ParseOptions(arguments, out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(CommandLine, GivesTheOptions) {
    const auto options = std::get<Options>(Parse({"--window", "540x1080", "--fullscreen", "--data-dir", "saves"}));
    EXPECT_EQ(options.window, (PixelSize{540, 1080}));
    EXPECT_TRUE(options.fullScreen);
    EXPECT_EQ(options.dataFolder, std::filesystem::current_path() / "saves");
}

TEST_F(CommandLine, AnswersHelpAndVersion) {
    EXPECT_THAT(Parse({"--help"}), VariantWith<int>(0));
    EXPECT_THAT(out.str(), HasSubstr("--window WxH"));
    EXPECT_THAT(Parse({"--version"}), VariantWith<int>(0));
    EXPECT_THAT(out.str(), MatchesRegex("Quorvex [0-9.]+\n"));
}

TEST_F(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    const std::vector<std::vector<const char*>> cases{{"--sideways"},
                                                      {"stray"},
                                                      {"--window"},
                                                      {"--window", "540"},
                                                      {"--window", "0x1080"},
                                                      {"--window", "540x1080x2"},
                                                      {"--window", "99999999999x1080"},
                                                      {"--data-dir", ""}};
    for (const auto& arguments : cases) {
        EXPECT_THAT(Parse(arguments), VariantWith<int>(2)) << arguments.back();
        // The pattern has to match the whole text and lets no line break into the message, so a
        // second line would fail here.
        EXPECT_THAT(errors.str(), MatchesRegex("quorvex: [^\n]+\n"));
        EXPECT_EQ(out.str(), "");
    }
}

TEST(Locale, TellsTheLanguageAndTheRegionApart) {
    using enum SystemLanguage;
    using enum Consent::Region;
    // An encoding or a modifier after the region must not hide it, and "sk" without one still
    // gives Slovak but leaves the region Undetermined.
    const std::vector<std::tuple<const char*, SystemLanguage, Consent::Region>> cases{
        {"sk_SK.UTF-8", Slovak, InEea}, {"en_IE@euro", English, InEea},      {"is_IS", Icelandic, InEea},
        {"de_CH", German, OutsideEea},  {"en_GB.utf8", English, OutsideEea}, {"ja_JP", Unknown, OutsideEea},
        {"sk", Slovak, Undetermined},   {"C.UTF-8", Unknown, Undetermined},  {"", Unknown, Undetermined}};
    for (const auto& [name, language, region] : cases)
        EXPECT_THAT(Locale::Named(name), FieldsAre(language, region, _)) << name;
}

} // namespace
} // namespace quorvex
